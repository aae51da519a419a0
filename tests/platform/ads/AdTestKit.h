// Shared pieces of the advertising tests: an engine with a quick, predictable ad network, and a
// record of the events that SDK objects raise.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "tests/support/EngineFixture.h"

namespace ad_test {

// Loads take one second and always fill; interstitials can be closed after two seconds;
// rewards come after three; nobody acts unless a test says so.
inline engine::ads::AdNetworkSettings quickNetwork() {
  engine::ads::AdNetworkSettings s;
  s.loadLatency = {1, 1};
  s.fillRate = 1;
  s.interstitialCloseDelay = 2;
  s.rewardDuration = 3;
  s.reward = {"coins", 5};
  s.advertisers = {"Orbit Racers"};
  s.videoPlacements = {"video", "rewardedVideo"};
  s.defaultPlacement = "rewardedVideo";
  s.user = {engine::ads::UserBehaviour::None, 0.5f};
  return s;
}

inline engine::ads::AdRequest plainRequest() { return engine::ads::AdRequest::Builder().build(); }

// Ad units from the settings file.
inline const std::string& bannerUnit() { return engine::ads::adsSettings().banner.test; }
inline const std::string& interstitialUnit() { return engine::ads::adsSettings().interstitial.test; }
inline const std::string& rewardedUnit() { return engine::ads::adsSettings().rewarded.test; }

// Frames of a quarter second: sums of them are exact.
constexpr double kFrame = 0.25;

struct AdsFixture {
  explicit AdsFixture(engine::ads::AdNetworkSettings settings = quickNetwork(), engine::EngineSettings engine = {})
      : f(engine), network(install(f, std::move(settings))) {}
  static engine::ads::AdNetwork& install(testing_support::EngineFixture& f, engine::ads::AdNetworkSettings s) {
    f.load([](engine::Scene&) {});
    return engine::ads::installAdNetwork(f.engine(), std::move(s));
  }
  void frames(int count) { f.frames(count, kFrame); }

  testing_support::EngineFixture f;
  engine::ads::AdNetwork& network;
};

// The events of the SDK objects it watches, as words in the order raised.
struct EventRecord {
  std::vector<std::string> events;

  void watch(engine::ads::NetworkAd& ad) {
    ad.onAdLoaded.connect([this] { events.push_back("loaded"); });
    ad.onAdFailedToLoad.connect([this](const auto& e) { events.push_back("failed to load: " + e.message); });
    ad.onAdOpening.connect([this] { events.push_back("opening"); });
    ad.onAdClosed.connect([this] { events.push_back("closed"); });
  }
  void watch(engine::ads::BannerView& ad) {
    watch(static_cast<engine::ads::NetworkAd&>(ad));
    ad.onAdLeavingApplication.connect([this] { events.push_back("leaving"); });
  }
  void watch(engine::ads::InterstitialAd& ad) {
    watch(static_cast<engine::ads::NetworkAd&>(ad));
    ad.onAdLeavingApplication.connect([this] { events.push_back("leaving"); });
  }
  void watch(engine::ads::RewardedAd& ad) {
    watch(static_cast<engine::ads::NetworkAd&>(ad));
    ad.onAdFailedToShow.connect([this](const auto& e) { events.push_back("failed to show: " + e.message); });
    ad.onUserEarnedReward.connect([this](const auto& r) {
      events.push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
    });
  }
};

}  // namespace ad_test
