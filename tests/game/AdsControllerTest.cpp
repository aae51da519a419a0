/*
 * Drives an AdsController against a simulated advertising network in quarter-second frames, and
 * checks which ad units it requests, what it logs and which of its events it raises. Controller
 * builds a one-object scene from JSON, with the network installed before the scene loads, and then
 * hangs a counter on the controller's events. A test calls the controller's operations, lets time
 * pass with frames and plays the viewer through the network, by tapping or closing what is shown.
 * Order matters throughout: a load needs four frames before its ad can be shown, and a full-screen
 * ad has to be closed before the next one can open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "game/AdsController.h"
#include "platform/ads/AdNetwork.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SceneTextFixture.h"

using namespace engine;
using namespace rebound;
using namespace engine::ads;

namespace {

// Quarter-second frames; loads take a second and fill unless told otherwise; interstitials
// can be closed after two seconds and rewards come after three; nobody acts on their own.
constexpr double kFrame = 0.25;

// Both ends of the latency are one second, so a load finishes after exactly four frames of 0.25 s.
// A fill rate of 0 makes the load fail instead, which is how the failure case below gets its
// event.
AdNetworkSettings quickNetwork(float fillRate = 1) {
  AdNetworkSettings s;
  s.loadLatency = {1, 1};
  s.fillRate = fillRate;
  s.interstitialCloseDelay = 2;
  s.rewardDuration = 3;
  s.advertisers = {"Orbit Racers"};
  s.user = {UserBehaviour::None, 0.5f};
  return s;
}

// The platform matters when the controller is not testing, because it then decides between the
// Android identifiers and the others.
EngineSettings on(RuntimePlatform platform) {
  EngineSettings s;
  s.platform = platform;
  return s;
}

// The names stand in the same order as the events array in Controller's constructor. The shared
// index is the one link between an event and its name, so a change to either list has to be made
// in both.
const char* const kEvents[] = {"OnAdLoadedEvent",         "OnAdFailedToLoadEvent", "OnAdOpeningEvent",
                               "OnAdFailedToShowEvent",   "OnUserEarnedRewardEvent", "OnAdClosedEvent",
                               "OnAdLeavingApplicationEvent"};

// A scene with one AdsController whose fields are `fields` (JSON members), and a count of every
// event it raises.
class Controller {
 public:
  // `fields` is pasted into the JSON after a comma, so it has to hold at least one member and no
  // enclosing braces. The default switches ads off, which leaves the log empty and the requests to
  // the test. The network goes in through the initialiser list, before the body loads the scene,
  // so the controller meets it from the start.
  explicit Controller(std::string fields = R"("AllowAds": false)", RuntimePlatform platform = RuntimePlatform::Linux,
                      float fillRate = 1)
      : f(on(platform)), network(installAdNetwork(f.engine(), quickNetwork(fillRate))) {
    std::string text = R"({"objects": [{"name": "Ads", "components": [{"type": "AdsController", )" + fields + "}]}]}";
    fault = testing_support::loadText(f, text, "ads-test.json");
    // Without a controller the constructor stops with `ads` null and keeps the fault for the test
    // to report.
    ads = AdsController::instance.get();
    if (!ads) return;
    // Listeners are added after the load, so an event raised while the scene loads would not be
    // counted.
    SceneEvent<>* events[] = {&ads->OnAdLoadedEvent,         &ads->OnAdFailedToLoadEvent, &ads->OnAdOpeningEvent,
                              &ads->OnAdFailedToShowEvent,   &ads->OnUserEarnedRewardEvent, &ads->OnAdClosedEvent,
                              &ads->OnAdLeavingApplicationEvent};
    // An event that never fires leaves no key in `counts`, which lets tests compare whole maps or
    // ask for an empty one. Reading with [] inserts a zero, so it should not come before such a
    // comparison. The listener keeps `this`, so a Controller has to stay where it was built.
    for (std::size_t i = 0; i < std::size(events); ++i) events[i]->addListener([this, i] { ++counts[kEvents[i]]; });
  }

  // With quarter-second frames, 4 is the second a load takes, 8 the two seconds before an
  // interstitial can be closed and 12 the three seconds before a reward.
  void frames(int n) { f.frames(n, kFrame); }
  // Where `line` stands in the log; -1 when it is not there.
  long logIndex(const std::string& line) {
    // The first equal line wins, and the whole line has to match. The index also lets tests check
    // the order of messages.
    const auto& lines = f.log().lines();
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : it - lines.begin();
  }

  // The fixture is declared before the network because members are initialised in this order and
  // the network is installed into the fixture's engine.
  testing_support::EngineFixture f;
  AdNetwork& network;
  engine::Fault fault;
  AdsController* ads = nullptr;
  std::map<std::string, int> counts;
};

// Each case names the expected identifier as a pointer to member, so one row checks the banner,
// the interstitial and the rewarded ad alike. The test flag wins over the platform; without it
// Android has its own identifiers, while iPhone and Linux share `other`.
TEST(AdsController, ChoosesTheTestIdentifiersWhenTestingElseThoseOfThePlatform) {
  struct Case {
    RuntimePlatform platform;
    bool testAds;
    std::string AdUnitIds::*expected;
  };
  const Case cases[] = {{RuntimePlatform::Android, true, &AdUnitIds::test},
                        {RuntimePlatform::IPhonePlayer, true, &AdUnitIds::test},
                        {RuntimePlatform::Android, false, &AdUnitIds::android},
                        {RuntimePlatform::IPhonePlayer, false, &AdUnitIds::other},
                        {RuntimePlatform::Linux, false, &AdUnitIds::other}};
  const AdsSettings& settings = adsSettings();
  for (const Case& c : cases) {
    // Doubling the platform and adding the flag gives each case a different number in a failure
    // message.
    SCOPED_TRACE(static_cast<int>(c.platform) * 2 + c.testAds);
    Controller t(std::string(R"("AllowAds": false, "isTestAds": )") + (c.testAds ? "true" : "false"), c.platform);
    ASSERT_FALSE(t.fault) << t.fault.message();
    t.ads->RequestBannerAd();
    t.ads->RequestAndLoadInterstitialAd();
    t.ads->RequestAndLoadRewardedAd();
    // The three requests were made in the same frame, so one second loads them all.
    t.frames(4);
    ASSERT_NE(t.network.banner(), nullptr);
    EXPECT_EQ(t.network.banner()->adUnitId, settings.banner.*c.expected);
    t.ads->ShowInterstitialAd();
    ASSERT_NE(t.network.fullScreen(), nullptr);
    EXPECT_EQ(t.network.fullScreen()->ad().adUnitId, settings.interstitial.*c.expected);
    // Two seconds pass so that the interstitial can be closed; while it is open the rewarded ad
    // could not be shown.
    t.frames(8);
    t.network.closeFullScreen();
    t.ads->ShowRewardedAd();
    ASSERT_NE(t.network.fullScreen(), nullptr);
    EXPECT_EQ(t.network.fullScreen()->ad().adUnitId, settings.rewarded.*c.expected);
  }
}

// The request is read back from the ad on show, so this checks what reached the network rather
// than what the controller meant to send. The vectors compare in order, with "SIMULATOR" ahead of
// the configured device.
TEST(AdsController, EveryRequestCarriesTheTestDevicesKeywordChildTagAndBackgroundColour) {
  Controller t;
  t.ads->RequestAndLoadInterstitialAd();
  t.frames(4);
  t.ads->ShowInterstitialAd();
  ASSERT_NE(t.network.fullScreen(), nullptr);
  const AdRequest& request = t.network.fullScreen()->ad().request;
  EXPECT_EQ(request.testDevices(), (std::vector<std::string>{"SIMULATOR", adsSettings().testDevice}));
  EXPECT_EQ(request.keywords(), std::vector<std::string>{adsSettings().keyword});
  EXPECT_EQ(request.childDirectedTreatment(), false);
  EXPECT_EQ(request.extras(), (std::vector<std::pair<std::string, std::string>>{{"color_bg", "9B30FF"}}));
}

TEST(AdsController, InitialisationHandsItsWorkToTheMainThreadAndPreloadsBothFullScreenFormats) {
  Controller t(R"("AllowAds": true)");
  ASSERT_FALSE(t.fault) << t.fault.message();
  // Nothing is logged straight after loading: the completion work waits for the next frame.
  EXPECT_EQ(t.logIndex("Initialization complete"), -1);
  t.frames(1);
  long complete = t.logIndex("Initialization complete");
  ASSERT_NE(complete, -1);
  // The neighbouring indexes fix the order: completion, then the rewarded request, then the
  // interstitial one, with no message in between.
  EXPECT_EQ(t.logIndex("Requesting Rewarded Ad."), complete + 1);
  EXPECT_EQ(t.logIndex("Requesting Interstitial Ad."), complete + 2);
  t.frames(4);
  EXPECT_EQ(t.counts["OnAdLoadedEvent"], 2);
  t.ads->ShowInterstitialAd();
  EXPECT_NE(t.network.fullScreen(), nullptr);
  EXPECT_EQ(t.logIndex("Interstitial ad is not ready yet"), -1);
}

TEST(AdsController, WithoutAdsNothingIsRequestedAtStart) {
  Controller t(R"("AllowAds": false)");
  // Three seconds is three times the load latency, so a request made at the start would have
  // raised its event by now.
  t.frames(12);
  EXPECT_TRUE(t.counts.empty());
  EXPECT_EQ(t.f.log().count("Requesting"), 0u);
  EXPECT_EQ(t.logIndex("Initialization complete"), -1);
}

TEST(AdsController, ShowingAFormatThatIsNotReadyLoadsOneAndShowsItOnTheNextRequest) {
  Controller t;
  t.ads->ShowInterstitialAd();
  // The request is logged before the refusal, so a failed show already has its replacement
  // loading. That is why the second call, four frames later, succeeds without a separate request.
  EXPECT_EQ(t.logIndex("Requesting Interstitial Ad."), 0);
  EXPECT_EQ(t.logIndex("Interstitial ad is not ready yet"), 1);
  EXPECT_EQ(t.network.fullScreen(), nullptr);
  t.frames(4);
  t.ads->ShowInterstitialAd();
  ASSERT_NE(t.network.fullScreen(), nullptr);
  EXPECT_EQ(t.counts["OnAdOpeningEvent"], 1);
  t.frames(8);
  t.network.closeFullScreen();
  // Clearing the log restarts the indexes, so the same pair of messages is expected at 0 and 1
  // again.
  t.f.log().clear();
  t.ads->ShowInterstitialAd();  // a shown interstitial is used up
  EXPECT_EQ(t.logIndex("Interstitial ad is not ready yet"), 1);

  // The log is not cleared here, so the rewarded pair follows the interstitial's at 2 and 3.
  t.ads->ShowRewardedAd();
  EXPECT_EQ(t.logIndex("Requesting Rewarded Ad."), 2);
  EXPECT_EQ(t.logIndex("Reward based video ad is not ready yet."), 3);
}

TEST(AdsController, RequestingABannerTwiceLeavesOneBanner) {
  Controller t;
  // No frame runs between the two requests, so the first load is still pending when the second
  // replaces it. Both requests are logged, but one load event arrives.
  t.ads->RequestBannerAd();
  t.ads->RequestBannerAd();
  t.frames(4);
  EXPECT_EQ(t.f.log().count("Requesting Banner Ad."), 2u);
  EXPECT_EQ(t.counts["OnAdLoadedEvent"], 1);  // the first was destroyed before it loaded
  EXPECT_NE(t.network.banner(), nullptr);
}

TEST(AdsController, TheBannerHidesAndIsDestroyedWithItsTextFormInTheLog) {
  Controller t;
  // With no banner yet, hiding logs nothing and destroying logs its bare name, hence index 0.
  t.ads->HideBannerAD();
  t.ads->DestroyBannerAd();
  EXPECT_EQ(t.logIndex("DestroyBannerAd"), 0);
  t.ads->RequestBannerAd();
  t.frames(4);
  t.ads->HideBannerAD();
  // After hiding, the network reports no banner at all, so the test requests a new one before
  // trying the destruction.
  EXPECT_EQ(t.network.banner(), nullptr);
  t.ads->RequestBannerAd();
  t.frames(4);
  ASSERT_NE(t.network.banner(), nullptr);
  t.ads->DestroyBannerAd();
  EXPECT_EQ(t.network.banner(), nullptr);
  // The banner's text form follows the name with no separator. The platform is Linux and testing
  // is not switched on, so the identifier is `other`.
  EXPECT_NE(t.logIndex("DestroyBannerAdBannerView(" + adsSettings().banner.other + ", 320x50, Bottom)"), -1);
}

// Each case gets a fresh controller, drives one course of events and compares the whole map of
// counts, so an unexpected extra event fails as surely as a missing one.
TEST(AdsController, EverySdkEventReachesItsControllerEvent) {
  using Counts = std::map<std::string, int>;
  struct Case {
    std::string what;
    float fillRate;
    std::function<void(Controller&)> drive;
    Counts expected;
  };
  auto showInterstitial = [](Controller& t) {
    t.ads->RequestAndLoadInterstitialAd();
    t.frames(4);
    t.ads->ShowInterstitialAd();
  };
  // In the case that cannot be shown, the rewarded and the interstitial ad load during the same
  // four frames, giving two load events. The interstitial then holds the screen, so showing the
  // rewarded ad raises the failure and no second opening.
  const Case cases[] = {
      {"a load fails", 0, [](Controller& t) { t.ads->RequestAndLoadRewardedAd(); t.frames(4); },
       Counts{{"OnAdFailedToLoadEvent", 1}}},
      {"an interstitial is shown and closed", 1,
       [&](Controller& t) { showInterstitial(t); t.frames(8); t.network.closeFullScreen(); },
       Counts{{"OnAdLoadedEvent", 1}, {"OnAdOpeningEvent", 1}, {"OnAdClosedEvent", 1}}},
      {"an interstitial is tapped", 1, [&](Controller& t) { showInterstitial(t); t.network.clickFullScreen(); },
       Counts{{"OnAdLoadedEvent", 1}, {"OnAdOpeningEvent", 1}, {"OnAdLeavingApplicationEvent", 1}}},
      {"a rewarded advertisement is watched", 1,
       [](Controller& t) {
         t.ads->RequestAndLoadRewardedAd();
         t.frames(4);
         t.ads->ShowRewardedAd();
         // Twelve frames make the three seconds after which the reward is earned; closing comes
         // afterwards, so both events are counted.
         t.frames(12);
         t.network.closeFullScreen();
       },
       Counts{{"OnAdLoadedEvent", 1}, {"OnAdOpeningEvent", 1}, {"OnUserEarnedRewardEvent", 1}, {"OnAdClosedEvent", 1}}},
      {"a rewarded advertisement cannot be shown", 1,
       [&](Controller& t) { t.ads->RequestAndLoadRewardedAd(); showInterstitial(t); t.ads->ShowRewardedAd(); },
       Counts{{"OnAdLoadedEvent", 2}, {"OnAdOpeningEvent", 1}, {"OnAdFailedToShowEvent", 1}}},
      {"a banner is tapped and the viewer returns", 1,
       [](Controller& t) {
         t.ads->RequestBannerAd();
         t.frames(4);
         t.network.clickBanner();
         // The tap raises the opening and leaving events; the viewer's return within these two
         // frames raises the closing one.
         t.frames(2);
       },
       Counts{{"OnAdLoadedEvent", 1}, {"OnAdOpeningEvent", 1}, {"OnAdLeavingApplicationEvent", 1},
              {"OnAdClosedEvent", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Controller t(R"("AllowAds": false)", RuntimePlatform::Android, c.fillRate);
    c.drive(t);
    EXPECT_EQ(t.counts, c.expected);
  }
}

// The test never calls ShowInterstitialAd itself. The load event reaches the listener named in the
// JSON, which shows the ad, so a full-screen ad proves the scene's listener ran. Its identifier
// proves that the scene field replaced the one from the settings.
TEST(AdsController, SceneFieldsOverrideTheSettingsFileAndSceneListenersReachItsOperations) {
  Controller t(R"("AllowAds": false, "isTestAds": true,
                  "TestInterstitialAdsId": "ca-app-pub-1111111111111111/2222222222",
                  "OnAdLoadedEvent": [{"target": "/Ads", "method": "ShowInterstitialAd"}])");
  ASSERT_FALSE(t.fault) << t.fault.message();
  t.ads->RequestAndLoadInterstitialAd();
  t.frames(4);
  ASSERT_NE(t.network.fullScreen(), nullptr);
  EXPECT_EQ(t.network.fullScreen()->ad().adUnitId, "ca-app-pub-1111111111111111/2222222222");
}

TEST(AdsController, TheInstanceIsTheControllerCreatedLast) {
  Controller t;
  AdsController& second = t.f.scene().createObject("More Ads").addComponent<AdsController>();
  EXPECT_EQ(AdsController::instance.get(), &second);
  t.f.scene().destroy(second.object());
  // The instance is checked after a frame has passed since the destruction. It then points
  // nowhere: the first controller still exists but does not take the place back.
  t.frames(1);
  EXPECT_FALSE(AdsController::instance);
}

}  // namespace
