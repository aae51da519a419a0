/*
 * Checks the scene objects that stand for an ad on screen: their text, their place, and how taps
 * on them reach the ad. The network decides what is shown, and the objects under "Advertisement"
 * and "Banner" follow it when a frame runs. For that reason the tests run at least one frame after
 * a show, a hide or a scene change before they look for the new state.
 */
#include <gtest/gtest.h>

#include "platform/ads/detail/AdOverlay.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ads/AdTestKit.h"

using namespace engine;
using namespace engine::ads;
using ad_test::AdsFixture;
using ad_test::EventRecord;
using Events = std::vector<std::string>;

namespace {

AdRequest testRequest() {
  return AdRequest::Builder().addTestDevice(std::string(AdRequest::kTestDeviceSimulator)).build();
}

class Overlay : public ::testing::Test {
 protected:
  Overlay() { ui::installUi(a.f.engine()); }

  SceneObject* find(const char* path) { return a.f.scene().find(path); }
  // The path must name an existing object with a Text, as neither lookup is checked for null.
  std::string text(const char* path) { return find(path)->getComponent<ui::Text>()->text(); }
  // Presses and releases the mouse over the middle of the object's rectangle.
  void tap(const char* path) {
    auto corners = find(path)->rectTransform()->worldCorners();
    Vec2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    InputState& input = a.f.engine().input();
    input.moveMouse(middle);
    // Press and release fall in separate frames, so a tap costs 0.5 s of the ad's countdown.
    input.pressMouse(0);
    a.frames(1);
    input.releaseMouse(0);
    a.frames(1);
  }
  // The ad has been on screen for one frame, 0.25 s, when this returns. The countdowns expected in
  // the tests include that frame.
  template <class Ad>
  void loadAndShow(Ad& ad) {
    record.watch(ad);
    ad.loadAd(testRequest());
    a.frames(4);
    ad.show();
    a.frames(1);
  }

  // The handlers that watch connects keep the address of record. Ads are locals of a test body, so
  // they are destroyed before these members.
  AdsFixture a;
  EventRecord record;
};

TEST_F(Overlay, AnInterstitialCoversTheGameAndOffersItsCloseButtonWhenItsCountdownEnds) {
  InterstitialAd ad(ad_test::interstitialUnit());
  loadAndShow(ad);
  ASSERT_NE(find("Advertisement"), nullptr);
  EXPECT_EQ(find("Advertisement")->getComponent<ui::Canvas>()->sortingOrder(), AdOverlay::kFullScreenSortingOrder);
  EXPECT_EQ(text("Advertisement/Title"), "Orbit Racers");
  auto inside = [](std::array<Vec3, 4> inner, std::array<Vec3, 4> outer) {
    return inner[0].x > outer[0].x && inner[0].y > outer[0].y && inner[2].x < outer[2].x && inner[2].y < outer[2].y;
  };
  for (const char* part : {"Advertisement/Picture", "Advertisement/Title", "Advertisement/Countdown"})
    EXPECT_TRUE(inside(find(part)->rectTransform()->worldCorners(), find("Advertisement/Card")->rectTransform()->worldCorners()))
        << part << " stays inside the card";
  EXPECT_TRUE(find("Advertisement/Badge")->activeSelf());
  // Remaining time is rounded up: 1.75 s reads as 2, and three frames later exactly 1 s reads as
  // 1. The tap on the picture takes two frames and the next two complete the 2 s, when the text
  // empties and the button appears.
  EXPECT_EQ(text("Advertisement/Countdown"), "Close in 2");
  EXPECT_FALSE(find("Advertisement/Close")->activeSelf());
  a.frames(3);
  EXPECT_EQ(text("Advertisement/Countdown"), "Close in 1");
  tap("Advertisement/Picture");
  EXPECT_EQ(record.events, (Events{"loaded", "opening", "leaving"}));
  a.frames(2);
  EXPECT_EQ(text("Advertisement/Countdown"), "");
  ASSERT_TRUE(find("Advertisement/Close")->activeSelf());
  tap("Advertisement/Close");
  a.frames(1);
  EXPECT_EQ(record.events, (Events{"loaded", "opening", "leaving", "closed"}));
  EXPECT_EQ(find("Advertisement"), nullptr);
}

TEST_F(Overlay, ARewardedAdvertisementCountsDownToItsReward) {
  RewardedAd ad(ad_test::rewardedUnit());
  loadAndShow(ad);
  EXPECT_EQ(text("Advertisement/Countdown"), "Reward in 3");
  // Unlike an interstitial, a rewarded ad offers its close button from the start. Eleven more
  // frames make 12 in all, the 3 s that earn the reward.
  EXPECT_TRUE(find("Advertisement/Close")->activeSelf());
  a.frames(11);
  EXPECT_EQ(text("Advertisement/Countdown"), "Reward earned");
  EXPECT_EQ(record.events, (Events{"loaded", "opening", "reward coins 5"}));
}

TEST_F(Overlay, TheBannerStandsAtTheBottomAndClicksThroughWhenTapped) {
  BannerView banner(ad_test::bannerUnit(), AdSize::kBanner, AdPosition::Bottom);
  record.watch(banner);
  banner.loadAd(testRequest());
  a.frames(4);
  ASSERT_NE(find("Banner/Strip"), nullptr);
  auto corners = find("Banner/Strip")->rectTransform()->worldCorners();
  Vec2 screen = a.f.engine().screenSize();
  // The layout is 360 units wide, so the 320x50 banner grows with the screen. Left and right edges
  // that add up to the screen width mean it is centred.
  float scale = screen.x / 360;
  EXPECT_FLOAT_EQ(corners[0].y, 0);
  EXPECT_FLOAT_EQ(corners[2].y, 50 * scale);
  EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 320 * scale);
  EXPECT_FLOAT_EQ(corners[0].x + corners[2].x, screen.x);
  tap("Banner/Strip");
  EXPECT_EQ(record.events, (Events{"loaded", "opening", "leaving"}));
  banner.hide();
  a.frames(1);
  EXPECT_EQ(find("Banner"), nullptr);
}

TEST_F(Overlay, AnAdvertisementOnScreenFollowsTheGameIntoANewScene) {
  InterstitialAd ad(ad_test::interstitialUnit());
  loadAndShow(ad);
  // The overlay's objects go with the old scene while the network keeps the ad, so the next frame
  // can build them again in the new one.
  a.f.load([](Scene&) {}, "Next");
  EXPECT_EQ(find("Advertisement"), nullptr);
  a.frames(1);
  EXPECT_NE(find("Advertisement"), nullptr);
}

}  // namespace
