/*
 * Ads begin in onStart when AllowAds is set: the SDK is initialised, and its completion report
 * leads to the first rewarded and interstitial requests. A request picks an identifier, puts a new
 * ad object in the pointer for its format, connects the handlers and then starts loading. The show
 * methods either show a loaded ad or start a load, so a caller that finds none ready has to ask
 * again later.
 */
#include "game/AdsController.h"

#include "platform/ads/AdSize.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Registry.h"

using namespace engine;
using namespace engine::ads;

namespace rebound {

Ref<AdsController> AdsController::instance;

// The last controller created replaces any earlier one here. Users such as GameController::ShowAd
// test the reference before calling through it.
void AdsController::onCreate() { instance = this; }

void AdsController::onStart() {
  if (AllowAds) InitAds();
}

// AllowAds is tested in onStart, not here, so a call through the name registered in describe
// initialises the SDK whatever that field holds.
void AdsController::InitAds() {
  MobileAds::setIosAppPauseOnBackground(true);
  // The report may come on another thread: it only hands the work to the main thread.
  Ref<AdsController> self(this);
  MobileAds::initialize([self](const InitializationStatus&) {
    // The queued work may run after this component is gone, so the reference is captured and
    // tested again on the main thread. No banner is requested here; that waits for a call to
    // RequestBannerAd.
    MobileAdsEventExecutor::executeInUpdate([self] {
      if (!self) return;
      log("Initialization complete");
      self->RequestAndLoadRewardedAd();
      self->RequestAndLoadInterstitialAd();
    });
  });
}

// Built afresh for every load and the same for all three formats; they differ in the identifier
// alone.
AdRequest AdsController::CreateAdRequest() const {
  const AdsSettings& settings = adsSettings();
  return AdRequest::Builder()
      .addTestDevice(std::string(AdRequest::kTestDeviceSimulator))
      .addTestDevice(settings.testDevice)
      .addKeyword(settings.keyword)
      .tagForChildDirectedTreatment(false)
      .addExtra("color_bg", "9B30FF")
      .build();
}

// Returns a reference to one of its arguments, so these must outlive the result; the callers pass
// member strings. Test mode wins over the platform. Otherwise everything but Android gets `other`,
// which means that a desktop run uses the Ios fields.
const std::string& AdsController::chooseAdUnitId(const std::string& android, const std::string& other,
                                                 const std::string& test) const {
  if (isTestAds) return test;
  return Engine::current().platform() == RuntimePlatform::Android ? android : other;
}

// The handlers hold a plain `this`; the ad objects they are connected to belong to this
// controller's own pointers. Failure details are dropped because the scene events carry no
// arguments. Leaving the application is connected by the banner and interstitial requests
// themselves, and the rewarded request does not connect it.
void AdsController::forwardEvents(NetworkAd& ad) {
  ad.onAdLoaded.connect([this] { OnAdLoadedEvent.invoke(); });
  ad.onAdFailedToLoad.connect([this](const AdFailedToLoadEventArgs&) { OnAdFailedToLoadEvent.invoke(); });
  ad.onAdOpening.connect([this] { OnAdOpeningEvent.invoke(); });
  ad.onAdClosed.connect([this] { OnAdClosedEvent.invoke(); });
}

void AdsController::RequestBannerAd() {
  log("Requesting Banner Ad.");
  const std::string& adUnitId = chooseAdUnitId(AndroidBannerAdsId, IosBannerAdsId, TestBannerAdsId);
  // The new object is built before the assignment deletes the old one, so this call is what ends
  // the old banner ahead of its successor.
  if (bannerView) bannerView->destroy();
  bannerView = std::make_unique<BannerView>(adUnitId, AdSize::kBanner, AdPosition::Bottom);
  forwardEvents(*bannerView);
  bannerView->onAdLeavingApplication.connect([this] { OnAdLeavingApplicationEvent.invoke(); });
  // Loading comes last, so that the handlers are in place before the load can report anything.
  bannerView->loadAd(CreateAdRequest());
}

void AdsController::HideBannerAD() {
  if (bannerView) bannerView->hide();
}

// The pointer is kept after destroy and stays non-null until the next request replaces it. Without
// a banner, the log line has nothing appended.
void AdsController::DestroyBannerAd() {
  log("DestroyBannerAd" + (bannerView ? bannerView->toString() : std::string()));
  if (bannerView) bannerView->destroy();
}

void AdsController::RequestAndLoadInterstitialAd() {
  log("Requesting Interstitial Ad.");
  const std::string& adUnitId =
      chooseAdUnitId(AndroidInterstitialAdsId, IosInterstitialAdsId, TestInterstitialAdsId);
  if (interstitialAd) interstitialAd->destroy();
  interstitialAd = std::make_unique<InterstitialAd>(adUnitId);
  forwardEvents(*interstitialAd);
  interstitialAd->onAdLeavingApplication.connect([this] { OnAdLeavingApplicationEvent.invoke(); });
  interstitialAd->loadAd(CreateAdRequest());
}

// Showing does not request a successor. When nothing is ready, this call starts a load and shows
// nothing, and the ad does not appear by itself once loaded.
void AdsController::ShowInterstitialAd() {
  if (interstitialAd && interstitialAd->isLoaded()) {
    interstitialAd->show();
    return;
  }
  RequestAndLoadInterstitialAd();
  log("Interstitial ad is not ready yet");
}

void AdsController::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->destroy();
}

// Replacing the pointer is all that releases the former ad here. Two handlers go beyond the shared
// ones: failure to show and the earned reward, whose details are not passed on.
void AdsController::RequestAndLoadRewardedAd() {
  log("Requesting Rewarded Ad.");
  const std::string& adUnitId =
      chooseAdUnitId(AndroidRewardedVideoAdsId, IosRewardedVideoAdsId, TestRewardedVideoAdsId);
  rewardedAd = std::make_unique<RewardedAd>(adUnitId);
  forwardEvents(*rewardedAd);
  rewardedAd->onAdFailedToShow.connect([this](const AdErrorEventArgs&) { OnAdFailedToShowEvent.invoke(); });
  rewardedAd->onUserEarnedReward.connect([this](const Reward&) { OnUserEarnedRewardEvent.invoke(); });
  rewardedAd->loadAd(CreateAdRequest());
}

void AdsController::ShowRewardedAd() {
  if (rewardedAd && rewardedAd->isLoaded()) {
    rewardedAd->show();
    return;
  }
  RequestAndLoadRewardedAd();
  log("Reward based video ad is not ready yet.");
}

// The strings are the names scene files use, so renaming one means changing the scenes that
// mention it. Private fields can be listed because this is a member function.
void AdsController::describe(engine::scene::TypeBuilder<AdsController>& t) {
  t.field("AllowAds", &AdsController::AllowAds);
  t.field("isTestAds", &AdsController::isTestAds);
  t.field("AndroidBannerAdsId", &AdsController::AndroidBannerAdsId);
  t.field("IosBannerAdsId", &AdsController::IosBannerAdsId);
  t.field("TestBannerAdsId", &AdsController::TestBannerAdsId);
  t.field("AndroidInterstitialAdsId", &AdsController::AndroidInterstitialAdsId);
  t.field("IosInterstitialAdsId", &AdsController::IosInterstitialAdsId);
  t.field("TestInterstitialAdsId", &AdsController::TestInterstitialAdsId);
  t.field("AndroidRewardedVideoAdsId", &AdsController::AndroidRewardedVideoAdsId);
  t.field("IosRewardedVideoAdsId", &AdsController::IosRewardedVideoAdsId);
  t.field("TestRewardedVideoAdsId", &AdsController::TestRewardedVideoAdsId);
  t.field("OnAdLoadedEvent", &AdsController::OnAdLoadedEvent);
  t.field("OnAdFailedToLoadEvent", &AdsController::OnAdFailedToLoadEvent);
  t.field("OnAdOpeningEvent", &AdsController::OnAdOpeningEvent);
  t.field("OnAdFailedToShowEvent", &AdsController::OnAdFailedToShowEvent);
  t.field("OnUserEarnedRewardEvent", &AdsController::OnUserEarnedRewardEvent);
  t.field("OnAdClosedEvent", &AdsController::OnAdClosedEvent);
  t.field("OnAdLeavingApplicationEvent", &AdsController::OnAdLeavingApplicationEvent);
  t.method("InitAds", &AdsController::InitAds);
  t.method("RequestBannerAd", &AdsController::RequestBannerAd);
  t.method("HideBannerAD", &AdsController::HideBannerAD);
  t.method("DestroyBannerAd", &AdsController::DestroyBannerAd);
  t.method("RequestAndLoadInterstitialAd", &AdsController::RequestAndLoadInterstitialAd);
  t.method("ShowInterstitialAd", &AdsController::ShowInterstitialAd);
  t.method("DestroyInterstitialAd", &AdsController::DestroyInterstitialAd);
  t.method("RequestAndLoadRewardedAd", &AdsController::RequestAndLoadRewardedAd);
  t.method("ShowRewardedAd", &AdsController::ShowRewardedAd);
}

}  // namespace rebound
