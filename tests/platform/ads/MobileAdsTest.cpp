/*
 * Checks how work from other threads reaches the main thread, and how long the queue and the ad
 * network live. Callbacks go through MobileAdsEventExecutor, which holds them until a frame runs,
 * so the tests queue work, run a frame and then look at the result. Queue and network both end
 * with their engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "platform/ads/MobileAds.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "tests/platform/ads/AdTestKit.h"

using namespace engine;
using namespace engine::ads;
using ad_test::AdsFixture;
using Events = std::vector<std::string>;

namespace {

TEST(MobileAds, InitialisationReportsOnAnotherThreadAndItsHandedWorkRunsOnTheMainThreadNextFrame) {
  AdsFixture a;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::thread::id reportedOn, ranOn;
  bool ready = false;
  std::uint64_t ranInFrame = 0;
  MobileAds::initialize([&](const InitializationStatus& status) {
    // Only this thread writes these two until the frame has waited for it.
    reportedOn = std::this_thread::get_id();
    ready = status.ready;
    MobileAdsEventExecutor::executeInUpdate([&] {
      ranOn = std::this_thread::get_id();
      ranInFrame = Time::frameCount();
    });
  });
  // Reading this here is free of a race, since the queued action writes it on the main thread and
  // no frame has run yet.
  EXPECT_EQ(ranInFrame, 0u);
  a.frames(1);
  EXPECT_NE(reportedOn, mainThread);
  EXPECT_TRUE(ready);
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_EQ(ranInFrame, 1u);
}

TEST(MobileAdsEventExecutor, WorkFromAnyThreadRunsInTheNextFrameAndWorkQueuedMeanwhileInTheOneAfter) {
  AdsFixture a;
  Events ran;
  std::thread worker([&] {
    MobileAdsEventExecutor::executeInUpdate([&] {
      ran.push_back("from the worker");
      MobileAdsEventExecutor::executeInUpdate([&] { ran.push_back("queued while running"); });
    });
  });
  worker.join();
  // The exception is logged and goes no further, so the action queued after it still runs in the
  // same frame.
  MobileAdsEventExecutor::executeInUpdate([] { throw std::runtime_error("out of coins"); });
  MobileAdsEventExecutor::executeInUpdate([&] { ran.push_back("from the main thread"); });
  EXPECT_TRUE(ran.empty());
  a.frames(1);
  EXPECT_EQ(ran, (Events{"from the worker", "from the main thread"}));
  EXPECT_TRUE(a.f.log().contains("An action handed to the main thread failed: out of coins"));
  a.frames(1);
  EXPECT_EQ(ran, (Events{"from the worker", "from the main thread", "queued while running"}));
}

TEST(MobileAdsEventExecutor, WorkLeftWhenTheEngineStopsIsDropped) {
  bool ran = false;
  {
    // The inner scope ends this engine before any frame runs, and the frame of the next engine
    // must not find the action.
    AdsFixture a;
    MobileAdsEventExecutor::executeInUpdate([&] { ran = true; });
  }
  AdsFixture next;
  next.frames(1);
  EXPECT_FALSE(ran);
}

TEST(MobileAds, EachEngineGetsItsOwnNetworkMadeFromTheSettingsFile) {
  {
    // A bare engine is used because AdsFixture would install a network itself. Here the first
    // MobileAds call has to create it.
    testing_support::EngineFixture f;
    f.load([](Scene&) {});
    EXPECT_EQ(AdNetwork::installed(), nullptr);
    MobileAds::setIosAppPauseOnBackground(true);
    ASSERT_NE(AdNetwork::installed(), nullptr);
    EXPECT_EQ(AdNetwork::current().settings().advertisers, adsSettings().network.advertisers);
  }
  EXPECT_EQ(AdNetwork::installed(), nullptr);
}

}  // namespace
