// Drives the mobile advertising SDK: initialises it, keeps one interstitial and one rewarded
// advertisement loaded, shows them on request (loading a new one when none is ready), manages
// a banner at the bottom of the screen, and forwards every SDK event to one of seven scene
// events shared by the three formats.
//
// The scene-set fields start from the advertising settings (assets/settings/ads.json, see
// platform/ads/AdsSettings.h); a scene that sets a field overrides the file. The test device
// and the keyword of every request come from the same file.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdRequest.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/scene/Describe.h"

namespace rebound {

class AdsController : public engine::Component {
 public:
  static void describe(engine::scene::TypeBuilder<AdsController>& t);
  // The controller created last.
  static engine::Ref<AdsController> instance;

 private:
  bool AllowAds = engine::ads::adsSettings().allowAds;
  bool isTestAds = engine::ads::adsSettings().testAds;
  std::string AndroidBannerAdsId = engine::ads::adsSettings().banner.android;
  std::string IosBannerAdsId = engine::ads::adsSettings().banner.other;
  std::string TestBannerAdsId = engine::ads::adsSettings().banner.test;
  std::string AndroidInterstitialAdsId = engine::ads::adsSettings().interstitial.android;
  std::string IosInterstitialAdsId = engine::ads::adsSettings().interstitial.other;
  std::string TestInterstitialAdsId = engine::ads::adsSettings().interstitial.test;
  std::string AndroidRewardedVideoAdsId = engine::ads::adsSettings().rewarded.android;
  std::string IosRewardedVideoAdsId = engine::ads::adsSettings().rewarded.other;
  std::string TestRewardedVideoAdsId = engine::ads::adsSettings().rewarded.test;
  std::unique_ptr<engine::ads::BannerView> bannerView;
  std::unique_ptr<engine::ads::InterstitialAd> interstitialAd;
  std::unique_ptr<engine::ads::RewardedAd> rewardedAd;

 public:
  engine::SceneEvent<> OnAdLoadedEvent;
  engine::SceneEvent<> OnAdFailedToLoadEvent;
  engine::SceneEvent<> OnAdOpeningEvent;
  engine::SceneEvent<> OnAdFailedToShowEvent;
  engine::SceneEvent<> OnUserEarnedRewardEvent;
  engine::SceneEvent<> OnAdClosedEvent;
  engine::SceneEvent<> OnAdLeavingApplicationEvent;

  void onCreate() override;
  void onStart() override;

  void InitAds();
  void RequestBannerAd();
  void HideBannerAD();
  void DestroyBannerAd();
  void RequestAndLoadInterstitialAd();
  void ShowInterstitialAd();
  void DestroyInterstitialAd();
  void RequestAndLoadRewardedAd();
  void ShowRewardedAd();

 private:

  [[nodiscard]] engine::ads::AdRequest CreateAdRequest() const;
  // The test identifier when testing, else the one for the platform the game runs on.
  const std::string& chooseAdUnitId(const std::string& android, const std::string& other,
                                    const std::string& test) const;
  // Connects the events that every format has.
  void forwardEvents(engine::ads::NetworkAd& ad);
};

}  // namespace rebound
