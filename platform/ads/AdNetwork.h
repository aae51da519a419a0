// The simulated ad network behind the SDK interfaces. Loads complete after a latency drawn from
// the settings, and fill at the settings' rate (the rest fail with "No fill."); the SDK's
// initialisation reports on a thread of its own where there are threads; a full-screen
// advertisement stays on screen until it is closed, by a person through the overlay's close
// button or by the simulated user;
// a loaded banner stands at the bottom of the screen. Everything runs on the engine's unscaled
// clock, so advertisements go on while the game is paused.
//
// One network per engine: installAdNetwork() makes it, and AdNetwork::current() makes one from
// the settings file when none is installed yet. Main thread only, except where noted.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdsSettings.h"
#include "platform/ads/FullScreenAd.h"
#include "platform/ads/InitializationStatus.h"
#include "platform/ads/RewardedVideoService.h"
#include "platform/ads/SimulatedAd.h"
#include "platform/core/Random.h"

namespace engine {
class Engine;
}

namespace engine::ads {

class AdNetwork {
 public:
  AdNetwork(Engine& engine, AdNetworkSettings settings);
  // Waits for the initialisation thread and drops the actions queued for the main thread.
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // The network of the current engine; one made from adsSettings() when none is installed.
  [[nodiscard]] static AdNetwork& current();
  // The current engine's network, or nothing.
  [[nodiscard]] static AdNetwork* installed();

  const AdNetworkSettings& settings() const { return settings_; }
  Engine& engine() const { return engine_; }
  // A person at the screen sets UserBehaviour::None, so that only the overlay's buttons act.
  void setUser(SimulatedUser user) { settings_.user = user; }
  // The overlay draws by default; without a presenter nothing is drawn and all else runs the same.
  void setPresenter(std::unique_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }

  // Calls `onComplete` on a thread of its own (in a build without threads, at the start of the next
  // frame). The next frame waits for that thread, so that the report lands in the same frame on
  // every run.
  void initialize(std::function<void(const InitializationStatus&)> onComplete);
  // On the phone platform that pauses in the background, a full-screen advertisement then
  // stops the game clock while it is open.
  void setPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }

  void load(const std::shared_ptr<SimulatedAd>& ad, const AdRequest& request);
  // Opens a loaded full-screen advertisement; anything else is reported as a failure to show.
  void show(const std::shared_ptr<SimulatedAd>& ad);

  // What the viewer does: the overlay's buttons and the simulated user come here.
  void closeFullScreen();
  void clickFullScreen();
  void clickBanner();

  const FullScreenAd* fullScreen() const { return fullScreen_ ? &*fullScreen_ : nullptr; }
  // The banner on screen: the latest loaded one that is not hidden.
  const SimulatedAd* banner() const { return visibleBanner().get(); }

  RewardedVideoService& videoService() { return video_; }

  // Once per frame, in the engine's event phase.
  void update();

 private:
  std::shared_ptr<SimulatedAd> visibleBanner() const;
  void settleLoads(double now);
  void fill(SimulatedAd& ad);
  void advanceFullScreen(double dt);
  void advanceBanner(double dt);
  void dismiss();

  Engine& engine_;
  AdNetworkSettings settings_;
  RandomGenerator random_;
  std::unique_ptr<AdPresenter> presenter_;
  RewardedVideoService video_;
  std::thread initThread_;
  std::function<void()> pendingReport_;  // the initialisation's report, where there is no thread
  bool pauseOnBackground_ = false;
  std::optional<double> pausedTimeScale_;  // the game's, while an advertisement pauses it
  std::vector<std::shared_ptr<SimulatedAd>> loading_;
  std::vector<std::shared_ptr<SimulatedAd>> banners_;
  std::optional<FullScreenAd> fullScreen_;
  std::shared_ptr<SimulatedAd> shownBanner_;  // the banner the two below belong to
  double bannerShownFor_ = 0;
  bool bannerTapped_ = false;
  // The viewer who tapped a banner comes back (and the banner reports closing) after a while.
  struct Away {
    std::shared_ptr<SimulatedAd> banner;
    double returnIn = 0;
  } away_;
};

// Makes the network for `engine` (replacing an earlier one) and runs it every frame.
AdNetwork& installAdNetwork(Engine& engine, AdNetworkSettings settings);

}  // namespace engine::ads
