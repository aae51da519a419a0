/*
 * Drives interstitial, rewarded and banner ads through a simulated network and checks which events
 * they raise, in what order and at which frame. A test builds an AdsFixture before its ads,
 * connects an EventRecord where events matter, and then moves time on through a.frames, a quarter
 * second per frame. Under the quick settings a load needs four frames, so show has to wait for
 * them. The network's fullScreen and banner tell what is on screen, and are null when nothing is.
 */
#include <gtest/gtest.h>

#include "platform/ads/AdNetwork.h"
#include "tests/platform/ads/AdTestKit.h"

using namespace engine;
using namespace engine::ads;
using ad_test::AdsFixture;
using ad_test::EventRecord;
using ad_test::plainRequest;
using Events = std::vector<std::string>;

namespace {

AdNetworkSettings withUser(UserBehaviour behaviour) {
  AdNetworkSettings s = ad_test::quickNetwork();
  s.user.behaviour = behaviour;
  return s;
}

TEST(AdNetwork, LoadsCompleteAfterTheirLatencyOnTheUnscaledClock) {
  AdsFixture a;
  InterstitialAd ad(ad_test::interstitialUnit());
  EventRecord record;
  record.watch(ad);
  Time::setTimeScale(0);  // a paused game does not hold advertisements up
  ad.loadAd(plainRequest());
  // Three frames make 0.75 s, short of the 1 s latency. The fourth reaches it exactly, because
  // quarter seconds add up without rounding.
  a.frames(3);
  EXPECT_FALSE(ad.isLoaded());
  EXPECT_TRUE(record.events.empty());
  a.frames(1);
  EXPECT_TRUE(ad.isLoaded());
  EXPECT_EQ(record.events, Events{"loaded"});
}

TEST(AdNetwork, FailedLoadsGiveTheirReason) {
  struct Case {
    float fillRate;
    std::string adUnitId;
    std::string expected;
  };
  // The second case keeps the fill rate at 1, so the empty identifier is its sole cause of
  // failure.
  for (const Case& c : {Case{0, ad_test::interstitialUnit(), "failed to load: No fill."},
                        Case{1, "", "failed to load: Invalid request: no ad unit id."}}) {
    AdNetworkSettings s = ad_test::quickNetwork();
    s.fillRate = c.fillRate;
    AdsFixture a(s);
    InterstitialAd ad(c.adUnitId);
    EventRecord record;
    record.watch(ad);
    ad.loadAd(plainRequest());
    a.frames(4);
    EXPECT_FALSE(ad.isLoaded());
    EXPECT_EQ(record.events, Events{c.expected});
  }
}

TEST(AdNetwork, TheFillRateIsTheShareOfLoadsThatFill) {
  AdNetworkSettings s = ad_test::quickNetwork();
  s.fillRate = 0.25f;
  s.loadLatency = {0, 0};
  AdsFixture a(s);
  int filled = 0;
  for (int i = 0; i < 400; ++i) {
    InterstitialAd ad(ad_test::interstitialUnit());
    ad.loadAd(plainRequest());
    a.frames(1);
    filled += ad.isLoaded() ? 1 : 0;
  }
  // On average 100 of the 400 loads fill, with a standard deviation of about 8.7 (the root of 400
  // x 0.25 x 0.75). The limits lie some three and a half deviations away, which leaves room for
  // chance.
  EXPECT_GT(filled, 70);
  EXPECT_LT(filled, 130);
}

// Frames of a quarter second: interstitials offer their close button after 2 s, rewards come
// after 3 s, the simulated user reacts after 0.5 s.
TEST(AdNetwork, TheSimulatedUserDrivesEveryOutcomeOfAFullScreenAdvertisement) {
  struct Case {
    AdFormat format;
    UserBehaviour behaviour;
    Events events;
    int closedAtFrame;
  };
  // Interstitials close at frame 10 whatever the user does: 8 frames until the button is offered
  // and 2 to react. A rewarded ad can be left at frame 2 without its reward, or runs 12 frames to
  // the reward and 2 more to close. Its click shows no "leaving" because EventRecord does not
  // connect that event for a RewardedAd.
  const Case cases[] = {
      {AdFormat::Interstitial, UserBehaviour::Watch, {"opening", "closed"}, 10},
      {AdFormat::Interstitial, UserBehaviour::CloseEarly, {"opening", "closed"}, 10},
      {AdFormat::Interstitial, UserBehaviour::ClickThrough, {"opening", "leaving", "closed"}, 10},
      {AdFormat::Rewarded, UserBehaviour::Watch, {"opening", "reward coins 5", "closed"}, 14},
      {AdFormat::Rewarded, UserBehaviour::CloseEarly, {"opening", "closed"}, 2},
      {AdFormat::Rewarded, UserBehaviour::ClickThrough, {"opening", "reward coins 5", "closed"}, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.behaviour) + 10 * static_cast<int>(c.format));
    AdsFixture a(withUser(c.behaviour));
    EventRecord record;
    InterstitialAd interstitial(ad_test::interstitialUnit());
    RewardedAd rewarded(ad_test::rewardedUnit());
    // Generic because record.watch picks its overload by the static type of the ad, and the
    // overload decides which events are connected.
    auto run = [&](auto& ad) {
      record.watch(ad);
      ad.loadAd(plainRequest());
      a.frames(4);
      record.events.clear();
      ad.show();
      EXPECT_FALSE(ad.isLoaded());
      int frame = 0;
      // The limit of 100 frames turns an ad that stays open into a wrong frame count instead of an
      // endless loop.
      while (a.network.fullScreen() && frame < 100) {
        a.frames(1);
        ++frame;
      }
      EXPECT_EQ(frame, c.closedAtFrame);
      EXPECT_EQ(record.events, c.events);
    };
    if (c.format == AdFormat::Interstitial) run(interstitial);
    else run(rewarded);
  }
}

TEST(AdNetwork, APersonClosesAnInterstitialOnlyOnceItsCloseButtonIsOffered) {
  AdsFixture a;
  InterstitialAd ad(ad_test::interstitialUnit());
  EventRecord record;
  record.watch(ad);
  ad.loadAd(plainRequest());
  a.frames(4);
  ad.show();
  // After 1.75 s the close request has no effect, and the remaining 0.25 s is rounded up to a
  // countdown of 1. The eighth frame completes the 2 s, so the same call then closes the ad.
  a.frames(7);
  a.network.closeFullScreen();
  ASSERT_NE(a.network.fullScreen(), nullptr);
  EXPECT_EQ(a.network.fullScreen()->countdown(), 1);
  a.frames(1);
  EXPECT_EQ(a.network.fullScreen()->countdown(), 0);
  a.network.closeFullScreen();
  EXPECT_EQ(a.network.fullScreen(), nullptr);
  EXPECT_EQ(record.events, (Events{"loaded", "opening", "closed"}));
}

TEST(AdNetwork, ShowingWhatCannotBeShownIsAFailureToShow) {
  AdsFixture a;
  RewardedAd first(ad_test::rewardedUnit());
  RewardedAd second(ad_test::rewardedUnit());
  EventRecord record;
  record.watch(second);
  second.show();
  first.loadAd(plainRequest());
  second.loadAd(plainRequest());
  a.frames(4);
  first.show();
  // Both ads are loaded by now, but first holds the screen. The refusal does not use up the load,
  // so second is still loaded at the end.
  second.show();
  EXPECT_EQ(record.events, (Events{"failed to show: The advertisement is not loaded.", "loaded",
                                   "failed to show: Another advertisement is on screen."}));
  EXPECT_TRUE(second.isLoaded());
}

TEST(AdNetwork, AnAdvertisementDestroyedOnTheWayIsHeardNoMore) {
  AdsFixture a;
  auto loading = std::make_unique<InterstitialAd>(ad_test::interstitialUnit());
  InterstitialAd showing(ad_test::interstitialUnit());
  EventRecord record;
  record.watch(*loading);
  record.watch(showing);
  showing.loadAd(plainRequest());
  a.frames(4);
  showing.show();
  loading->loadAd(plainRequest());
  loading.reset();
  // Destroying an ad on screen clears the screen without raising "closed". The one "loaded" in the
  // record is from showing, as the other ad was gone before its load could complete.
  showing.destroy();
  a.frames(4);
  EXPECT_EQ(a.network.fullScreen(), nullptr);
  EXPECT_EQ(record.events, (Events{"loaded", "opening"}));
}

TEST(AdNetwork, ALoadedBannerStandsOnScreenUntilHiddenOrDestroyed) {
  AdsFixture a;
  BannerView banner(ad_test::bannerUnit(), AdSize::kBanner, AdPosition::Bottom);
  banner.loadAd(plainRequest());
  a.frames(3);
  EXPECT_EQ(a.network.banner(), nullptr);
  a.frames(1);
  ASSERT_NE(a.network.banner(), nullptr);
  EXPECT_EQ(a.network.banner()->adUnitId, ad_test::bannerUnit());
  // Hiding takes the banner off the screen but keeps what was loaded: show brings it back at once,
  // with no new loadAd and no frame.
  banner.hide();
  EXPECT_EQ(a.network.banner(), nullptr);
  banner.show();
  EXPECT_NE(a.network.banner(), nullptr);
  banner.destroy();
  EXPECT_EQ(a.network.banner(), nullptr);
  EXPECT_EQ(banner.toString(), "BannerView(" + ad_test::bannerUnit() + ", 320x50, Bottom)");
}

TEST(AdNetwork, ATappedBannerOpensLeavesTheApplicationAndClosesWhenTheViewerReturns) {
  AdsFixture a(withUser(UserBehaviour::ClickThrough));
  BannerView banner(ad_test::bannerUnit(), AdSize::kBanner, AdPosition::Bottom);
  EventRecord record;
  record.watch(banner);
  banner.loadAd(plainRequest());
  a.frames(4);
  EXPECT_EQ(record.events, Events{"loaded"});
  a.frames(2);  // the user reacts after half a second
  EXPECT_EQ(record.events, (Events{"loaded", "opening", "leaving"}));
  a.frames(2);
  EXPECT_EQ(record.events, (Events{"loaded", "opening", "leaving", "closed"}));
  a.frames(20);
  EXPECT_EQ(record.events.size(), 4u);  // once per banner
}

TEST(AdNetwork, OnThePhoneThatPausesInTheBackgroundAFullScreenAdvertisementStopsTheGameClock) {
  for (RuntimePlatform platform : {RuntimePlatform::IPhonePlayer, RuntimePlatform::Android}) {
    EngineSettings engineSettings;
    engineSettings.platform = platform;
    AdsFixture a(withUser(UserBehaviour::Watch), engineSettings);
    a.network.setPauseOnBackground(true);
    InterstitialAd ad(ad_test::interstitialUnit());
    ad.loadAd(plainRequest());
    a.frames(4);
    // Set to a value other than 1 so that the last check can tell restoring the earlier scale from
    // resetting it. The ad still closes after its 10 frames while the iPhone's scale is 0, since
    // it runs on unscaled time.
    Time::setTimeScale(0.5f);
    ad.show();
    EXPECT_EQ(Time::timeScale(), platform == RuntimePlatform::IPhonePlayer ? 0.0f : 0.5f);
    a.frames(10);
    EXPECT_EQ(a.network.fullScreen(), nullptr);
    EXPECT_EQ(Time::timeScale(), 0.5f);
  }
}

TEST(AdNetwork, TheRequestsColourAndTestDevicesShapeTheCreative) {
  AdsFixture a;
  InterstitialAd ad(ad_test::interstitialUnit());
  // The extra is read as hexadecimal RGB, so 9B, 30 and FF each become a channel divided by 255.
  // The simulator test device marks the creative as a test.
  ad.loadAd(AdRequest::Builder()
                .addTestDevice(std::string(AdRequest::kTestDeviceSimulator))
                .addExtra("color_bg", "9B30FF")
                .build());
  a.frames(4);
  ad.show();
  const Creative& creative = a.network.fullScreen()->ad().creative;
  EXPECT_EQ(creative.title, "Orbit Racers");
  EXPECT_TRUE(creative.test);
  EXPECT_EQ(creative.background, Color(0x9B / 255.0f, 0x30 / 255.0f, 0xFF / 255.0f));
}

}  // namespace
