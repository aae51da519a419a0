/*
 * Runs the simulated advertisements of an engine from one update per frame. load() only queues a
 * record with its outcome and due time; settleLoads() later reports it, show() opens a loaded
 * full-screen one, and the advance methods move the open advertisement and the banner on and let
 * the simulated user act. Listeners are called in the middle of this work and may call back in, so
 * state is changed before a report and checked again after it where it matters. The presenter
 * comes last in the frame and draws the state that results.
 */
#include "platform/ads/AdNetwork.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/ads/MobileAdsEventExecutor.h"
#include "platform/ads/detail/AdOverlay.h"
#include "platform/ads/detail/UserActions.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine::ads {
namespace {

// A build without threads (the browser's) reports at the start of the next frame, the frame in
// which a thread's report lands too.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kReportOnThread = false;
#else
constexpr bool kReportOnThread = true;
#endif

// An engine's network, in its context. A replaced one is kept until the engine goes, as what it
// started may still name it, but no longer runs or draws.
struct EngineAdNetwork {
  explicit EngineAdNetwork(Engine& engine) {
    // The handler looks up the slot's network each frame, so a replacement is run without
    // registering another handler.
    engine.addPhaseHandler(FramePhase::Events, [this] {
      if (network) network->update();
    });
  }
  std::unique_ptr<AdNetwork> network;
  std::vector<std::unique_ptr<AdNetwork>> replaced;
};

// "9B30FF" as a colour; nothing for anything else.
std::optional<Color> parseHexColour(const std::string& text) {
  // This check leaves stoul nothing but six hexadecimal digits; by itself it would also take
  // signs, leading spaces or a "0x" prefix, and would throw on text without digits. "9B30FF"
  // splits into 155, 48 and 255, which become about 0.61, 0.19 and 1.
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
  unsigned long rgb = std::stoul(text, nullptr, 16);
  return Color((rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f);
}

}  // namespace

AdNetwork::AdNetwork(Engine& engine, AdNetworkSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      random_(settings_.seed),
      presenter_(std::make_unique<AdOverlay>(*this)),
      video_(*this) {}

AdNetwork::~AdNetwork() {
  // The join comes before the clear, so that whatever the thread queues at the last moment is
  // dropped too. Destroying a thread that is still joinable would end the program.
  if (initThread_.joinable()) initThread_.join();
  MobileAdsEventExecutor::clear();
}

AdNetwork* AdNetwork::installed() {
  if (!Engine::exists()) return nullptr;
  EngineAdNetwork* slot = Engine::current().findContext<EngineAdNetwork>();
  return slot ? slot->network.get() : nullptr;
}

AdNetwork& AdNetwork::current() {
  if (AdNetwork* network = installed()) return *network;
  return installAdNetwork(Engine::current(), adsSettings().network);
}

void AdNetwork::initialize(std::function<void(const InitializationStatus&)> onComplete) {
  // Assigning to a thread that is still joinable ends the program, so an earlier initialisation is
  // waited for first.
  if (initThread_.joinable()) initThread_.join();
  InitializationStatus status{true, "Simulated ad network ready"};
  // The report owns its copy of the callback and the status, as it runs after this call has
  // returned or beside it. An exception that left a thread's function would end the program, hence
  // the catch.
  auto report = [onComplete = std::move(onComplete), status] {
    try {
      onComplete(status);
    } catch (const std::exception& e) {
      // The log belongs to the main thread.
      MobileAdsEventExecutor::executeInUpdate(
          [message = std::string("The initialisation callback failed: ") + e.what()] { log(message); });
    }
  };
  if constexpr (kReportOnThread) {
    initThread_ = std::thread(std::move(report));
  } else {
    pendingReport_ = std::move(report);
  }
}

void AdNetwork::load(const std::shared_ptr<SimulatedAd>& ad, const AdRequest& request) {
  if (ad->state == AdState::Destroyed) return;
  if (ad->state == AdState::Showing) {
    log("Cannot load an advertisement while it is on screen");
    return;
  }
  // Asking again for an advertisement that is loaded or still loading starts it over: it counts as
  // loading until the new due time, and the checks below keep it from entering a list twice.
  ad->request = request;
  ad->state = AdState::Loading;
  // The outcome is settled here and only reported when the load falls due. An empty unit id fails
  // without using up a random draw.
  ad->fills = !ad->adUnitId.empty() && random_.value01() < settings_.fillRate;
  // With a latency of 0.5 to 1.5 seconds, a load asked for at time 10 falls due between 10.5 and
  // 11.5.
  ad->loadDue = engine_.clock().unscaledTime + random_.range(settings_.loadLatency.min, settings_.loadLatency.max);
  if (std::find(loading_.begin(), loading_.end(), ad) == loading_.end()) loading_.push_back(ad);
  if (ad->format == AdFormat::Banner && std::find(banners_.begin(), banners_.end(), ad) == banners_.end())
    banners_.push_back(ad);
}

void AdNetwork::fill(SimulatedAd& ad) {
  const auto& titles = settings_.advertisers;
  ad.creative.title = titles.empty() ? std::string() : titles[random_.range(0, static_cast<int>(titles.size()))];
  ad.creative.pictureSeed = random_.next();
  const std::string* background = ad.request.extra("color_bg");
  std::optional<Color> colour = background ? parseHexColour(*background) : std::nullopt;
  // The argument of value_or is evaluated even when the request names a colour, so the three draws
  // happen either way and later random results do not depend on it.
  ad.creative.background = colour.value_or(Color(random_.value01(), random_.value01(), random_.value01()));
  ad.creative.test = ad.testMode || ad.request.hasTestDevice(AdRequest::kTestDeviceSimulator);
}

void AdNetwork::settleLoads(double now) {
  // Listeners may ask for new loads while they hear of these; those join the list and wait for
  // the next frame.
  for (std::size_t i = 0, count = loading_.size(); i < count; ++i) {
    // This is a copy because a listener that calls load() can make the vector move its storage.
    std::shared_ptr<SimulatedAd> ad = loading_[i];
    if (ad->state != AdState::Loading || ad->loadDue > now) continue;
    if (ad->fills) {
      fill(*ad);
      ad->state = AdState::Loaded;
      if (ad->listener) ad->listener->adLoaded();
    } else {
      ad->state = AdState::FailedToLoad;
      const char* reason = ad->adUnitId.empty() ? "Invalid request: no ad unit id." : "No fill.";
      if (ad->listener) ad->listener->adFailedToLoad(reason);
    }
  }
  // A listener that reloads the same advertisement from its callback has put it back to Loading,
  // so it survives this sweep and is settled in a later frame.
  std::erase_if(loading_, [](const auto& ad) { return ad->state != AdState::Loading; });
}

void AdNetwork::show(const std::shared_ptr<SimulatedAd>& ad) {
  auto refuse = [&](const std::string& reason) {
    if (ad->listener) ad->listener->adFailedToShow(reason);
  };
  if (!ad->fullScreen()) return;
  if (!ad->loaded()) return refuse("The advertisement is not loaded.");
  if (fullScreen_) return refuse("Another advertisement is on screen.");
  bool rewarded = ad->rewarded();
  // A rewarded advertisement runs on the reward duration with no close delay; any other
  // full-screen one has the close delay and no reward time.
  fullScreen_.emplace(ad, rewarded ? 0 : settings_.interstitialCloseDelay, rewarded ? settings_.rewardDuration : 0);
  ad->state = AdState::Showing;
  if (pauseOnBackground_ && engine_.platform() == RuntimePlatform::IPhonePlayer) {
    // The game's own scale is kept, so that a game running at 0.5 goes back to 0.5 in dismiss()
    // and not to 1.
    pausedTimeScale_ = engine_.clock().timeScale;
    engine_.clock().timeScale = 0;
  }
  if (ad->listener) ad->listener->adOpening();
}

void AdNetwork::dismiss() {
  if (pausedTimeScale_) engine_.clock().timeScale = *pausedTimeScale_;
  pausedTimeScale_.reset();
  fullScreen_.reset();
}

void AdNetwork::closeFullScreen() {
  if (!fullScreen_ || !fullScreen_->closeOffered()) return;
  // Holding the record keeps it alive once dismiss() has emptied fullScreen_. The listener hears
  // of the closing last, when the place is free, so it can show another advertisement from
  // adClosed().
  std::shared_ptr<SimulatedAd> ad = fullScreen_->record();
  ad->state = AdState::Used;
  dismiss();
  if (ad->listener) ad->listener->adClosed();
}

void AdNetwork::clickFullScreen() {
  if (!fullScreen_ || fullScreen_->clicked()) return;
  fullScreen_->markClicked();
  SimulatedAd& ad = fullScreen_->ad();
  if (ad.listener) ad.listener->adLeavingApplication();
}

std::shared_ptr<SimulatedAd> AdNetwork::visibleBanner() const {
  // banners_ is in the order of first requests, and a reload does not move a banner to the back.
  // The search from the back therefore prefers the one requested last.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
    if ((*it)->loaded() && !(*it)->hidden) return *it;
  return nullptr;
}

void AdNetwork::clickBanner() {
  if (!shownBanner_ || bannerTapped_) return;
  // Set before the listener hears anything, so one showing of a banner counts a single tap. The
  // flag is cleared when a different banner, or none, takes its place.
  bannerTapped_ = true;
  away_ = {shownBanner_, settings_.user.reactionTime};
  std::shared_ptr<SimulatedAd> ad = shownBanner_;
  if (ad->listener) ad->listener->adOpening();
  if (ad->listener) ad->listener->adLeavingApplication();
}

void AdNetwork::advanceFullScreen(double dt) {
  if (!fullScreen_) return;
  std::shared_ptr<SimulatedAd> ad = fullScreen_->record();
  // An advertisement destroyed while open leaves the screen without an adClosed() report, but the
  // game's time scale is still restored.
  if (ad->state == AdState::Destroyed) return dismiss();
  // advance() stands first in the condition so that time passes even when there is no listener.
  // The listener may close the advertisement while it is told of the reward, so fullScreen_ is
  // tested again below.
  if (fullScreen_->advance(dt) && ad->listener) ad->listener->userEarnedReward(settings_.reward);
  if (!fullScreen_) return;
  switch (chooseAction(settings_.user, *fullScreen_)) {
    case UserAction::Click: return clickFullScreen();
    case UserAction::Close: return closeFullScreen();
    case UserAction::None: return;
  }
}

void AdNetwork::advanceBanner(double dt) {
  std::erase_if(banners_, [](const auto& ad) { return ad->state == AdState::Destroyed; });
  // The small tolerance absorbs rounding: 1.0 less ten frames of 0.1 leaves about 1.4e-16, which a
  // test against zero would carry into another frame.
  if (away_.banner && (away_.returnIn -= dt) <= 1e-6) {
    // Moving the record out empties away_.banner before the report, so the return is reported
    // once.
    std::shared_ptr<SimulatedAd> ad = std::move(away_.banner);
    if (ad->listener) ad->listener->adClosed();
  }
  std::shared_ptr<SimulatedAd> onScreen = visibleBanner();
  // A change of banner restarts the count, and the frame of the change adds no time to it.
  if (onScreen != shownBanner_) {
    shownBanner_ = std::move(onScreen);
    bannerShownFor_ = 0;
    bannerTapped_ = false;
    return;
  }
  if (!shownBanner_) return;
  bannerShownFor_ += dt;
  if (!bannerTapped_ && tapsBanner(settings_.user, bannerShownFor_)) clickBanner();
}

void AdNetwork::update() {
  // Joining before runQueued() makes sure that everything the initialisation callback queued is
  // run in this same frame.
  if (initThread_.joinable()) initThread_.join();
  // The member is emptied before the call, so a callback that calls initialize() again leaves a
  // new report for the next frame.
  if (pendingReport_) std::exchange(pendingReport_, nullptr)();
  MobileAdsEventExecutor::runQueued();
  const Clock& clock = engine_.clock();
  settleLoads(clock.unscaledTime);
  advanceFullScreen(clock.unscaledDeltaTime);
  advanceBanner(clock.unscaledDeltaTime);
  if (presenter_) presenter_->present(fullScreen(), shownBanner_);
}

AdNetwork& installAdNetwork(Engine& engine, AdNetworkSettings settings) {
  EngineAdNetwork& slot = engine.context<EngineAdNetwork>();
  if (slot.network) {
    slot.network->setPresenter(nullptr);  // it must not leave its drawing behind
    slot.replaced.push_back(std::move(slot.network));
  }
  slot.network = std::make_unique<AdNetwork>(engine, std::move(settings));
  return *slot.network;
}

}  // namespace engine::ads
