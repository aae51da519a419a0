/*
 * Checks the video service, which loads named placements, shows them and reports how each show
 * ended. The order is initialize, frames until a placement is ready, then show. Without a name,
 * isReady asks about the default placement, "rewardedVideo" in the quick settings.
 */
#include <gtest/gtest.h>

#include "platform/ads/Advertisement.h"
#include "tests/platform/ads/AdTestKit.h"

using namespace engine;
using namespace engine::ads;
using ad_test::AdsFixture;

namespace {


TEST(Advertisement, PlacementsAreReadyOnceLoadedAndEachShowEndsWithItsResult) {
  for (auto [behaviour, expected] : {std::pair{UserBehaviour::Watch, ShowResult::Finished},
                                     std::pair{UserBehaviour::CloseEarly, ShowResult::Skipped}}) {
    AdNetworkSettings s = ad_test::quickNetwork();
    s.user.behaviour = behaviour;
    AdsFixture a(s);
    Advertisement::initialize("3759142", true);
    EXPECT_TRUE(Advertisement::isInitialized());
    a.frames(3);
    EXPECT_FALSE(Advertisement::isReady());
    a.frames(1);
    EXPECT_TRUE(Advertisement::isReady());
    EXPECT_TRUE(Advertisement::isReady("video"));
    std::vector<ShowResult> results;
    Advertisement::show("rewardedVideo", {[&](ShowResult r) { results.push_back(r); }});
    ASSERT_NE(a.network.fullScreen(), nullptr);
    EXPECT_TRUE(a.network.fullScreen()->ad().creative.test);
    EXPECT_FALSE(Advertisement::isReady());
    // Twenty frames are 5 s, enough for the longer case: 3 s of watching, 0.5 s to react and 1 s
    // to load again make 4.5 s.
    a.frames(20);
    EXPECT_EQ(results, std::vector<ShowResult>{expected});
    EXPECT_TRUE(Advertisement::isReady());  // loaded again after the show
  }
}

TEST(Advertisement, AShowThatCannotHappenFailsAtOnce) {
  AdsFixture a;
  std::vector<ShowResult> results;
  ShowOptions options{[&](ShowResult r) { results.push_back(r); }};
  // Three shows fail for different reasons: no initialisation, a load still under way and an
  // unknown placement. No frame runs between them, so each result arrives during the call, and the
  // pending load still completes afterwards.
  Advertisement::show("rewardedVideo", options);
  EXPECT_TRUE(a.f.log().contains("The video service is not initialised"));
  Advertisement::initialize("3759142", false);
  Advertisement::show("rewardedVideo", options);  // still loading
  Advertisement::show("bonus", options);
  EXPECT_TRUE(a.f.log().contains("No video placement named 'bonus'"));
  EXPECT_EQ(results, std::vector<ShowResult>(3, ShowResult::Failed));
  a.frames(4);
  EXPECT_TRUE(Advertisement::isReady());
}

TEST(Advertisement, InitialisingWithoutAGameIdentifierIsRefused) {
  AdsFixture a;
  // An empty identifier leaves the service uninitialised and logs the reason.
  Advertisement::initialize("", false);
  EXPECT_FALSE(Advertisement::isInitialized());
  EXPECT_TRUE(a.f.log().contains("The video service needs a game identifier"));
}

}  // namespace
