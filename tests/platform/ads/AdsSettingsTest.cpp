/*
 * Reads the advertising settings from JSON and checks both the accepted file and the message for
 * each kind of bad value. The shipped file is the base of nearly everything here: one test reads
 * it as it stands, and another damages one member at a time. A fault's message starts with the
 * name passed to readAdsSettings, followed for a bad value by the JSON pointer to it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/ads/AdsSettings.h"
#include "platform/core/Assets.h"

using namespace engine::ads;
using Json = nlohmann::json;

namespace {

// An unreadable asset becomes empty text, which is not valid JSON, so the tests then fail when
// they parse it.
std::string shippedText() {
  auto text = engine::assets::read("settings/ads.json");
  return text.value_or("");
}

TEST(AdsSettings, TheShippedFileReadsCleanlyAndIsWhatTheGameUses) {
  const engine::Result<AdsSettings> read = readAdsSettings(shippedText(), "ads.json");
  ASSERT_TRUE(read) << read.fault().message();
  const AdsSettings& s = *read;
  EXPECT_TRUE(s.allowAds);
  EXPECT_FALSE(s.testAds);
  EXPECT_NE(s.banner.android, s.banner.other);
  EXPECT_NE(s.rewarded.test, s.interstitial.test);
  EXPECT_EQ(s.network.user.behaviour, UserBehaviour::Watch);
  EXPECT_EQ(adsSettings().interstitial.android, s.interstitial.android);
  EXPECT_EQ(adsSettings().videoGameId, s.videoGameId);
}

TEST(AdsSettings, ABadValueIsOneClearMessage) {
  struct Case {
    std::string pointer;
    Json value;  // null: the member is left out
    std::string message;
  };
  // The two latency cases test separate rules. 100 breaks the range of 0 to 60 seconds, while 0.25
  // is inside it and is refused for being below the minimum in the shipped file, so that minimum
  // must stay above 0.25.
  const Case cases[] = {
      {"/banner/test", "ca-app-pub-3940256099942544-6300978111",
       "ads.json: /banner/test: expected an ad unit identifier \"ca-app-pub-<16 digits>/<10 digits>\", got "
       "\"ca-app-pub-3940256099942544-6300978111\""},
      {"/interstitial/other", nullptr,
       "ads.json: /interstitial/other: expected an ad unit identifier \"ca-app-pub-<16 digits>/<10 digits>\", "
       "but it is missing"},
      {"/testDevice", "3F8A2C91",
       "ads.json: /testDevice: expected a device identifier of 32 hexadecimal digits, got \"3F8A2C91\""},
      {"/videoGameId", "37591", "ads.json: /videoGameId: expected a game identifier of 7 digits, got \"37591\""},
      {"/allowAds", "yes", "ads.json: /allowAds: expected true or false, got \"yes\""},
      {"/network/fillRate", 1.5, "ads.json: /network/fillRate: expected a share from 0 to 1, got 1.5"},
      {"/network/loadLatency/max", 0.25,
       "ads.json: /network/loadLatency/max: expected at least the minimum latency, got 0.25"},
      {"/network/loadLatency/max", 100, "ads.json: /network/loadLatency/max: expected 0 to 60 seconds, got 100"},
      {"/network/defaultPlacement", "bonus",
       "ads.json: /network/defaultPlacement: expected one of the video placements, got \"bonus\""},
      {"/network/user/behaviour", "sleepy",
       "ads.json: /network/user/behaviour: \"sleepy\" is not a value of UserBehaviour"},
      {"/network/colour", 3, "ads.json: /network/colour: unknown field 'colour' of AdNetworkSettings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer);
    Json doc = Json::parse(shippedText());
    Json::json_pointer pointer(c.pointer);
    // A null value erases the member from its parent. Otherwise the assignment replaces the
    // member, or adds it where there is none, as /network/colour needs.
    if (c.value.is_null()) doc[pointer.parent_pointer()].erase(pointer.back());
    else doc[pointer] = c.value;
    const engine::Result<AdsSettings> read = readAdsSettings(doc.dump(), "ads.json");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.fault().message(), c.message);
  }
}

TEST(AdsSettings, BrokenJsonIsOneMessage) {
  const engine::Result<AdsSettings> read = readAdsSettings("{\"allowAds\": tru", "ads.json");
  ASSERT_FALSE(read);
  const std::string& fault = read.fault().message();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix. The
  // second check keeps the JSON library's own exception name out of the message.
  EXPECT_EQ(fault.rfind("ads.json: ", 0), 0u);
  EXPECT_EQ(fault.find("json.exception"), std::string::npos);
}

}  // namespace
