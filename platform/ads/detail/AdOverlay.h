// Draws the simulated network's advertisements with user-interface objects of the active scene,
// on canvases above everything else: a full-screen advertisement (backdrop, title, generated
// picture, a "Test Ad" badge, its countdown and a close button that appears when the close is
// offered) and the banner strip. Tapping the picture or the banner clicks through; the close
// button closes. Objects are made when something comes on screen and destroyed when it leaves;
// a frame in which nothing changes touches only the countdown.
#pragma once

#include <memory>

#include "platform/ads/AdPresenter.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace engine::ads {

class AdNetwork;

class AdOverlay : public AdPresenter {
 public:
  // Above any canvas of a game.
  static constexpr int kFullScreenSortingOrder = 32000;
  static constexpr int kBannerSortingOrder = 31999;

  explicit AdOverlay(AdNetwork& network) : network_(network) {}
  ~AdOverlay() override;

  void present(const FullScreenAd* fullScreen, const std::shared_ptr<SimulatedAd>& banner) override;

 private:
  void openFullScreen(const FullScreenAd& ad);
  void refreshCountdown(const FullScreenAd& ad);
  void openBanner(const std::shared_ptr<SimulatedAd>& banner);
  static void remove(Ref<SceneObject>& root);

  AdNetwork& network_;
  std::weak_ptr<SimulatedAd> fullScreenAd_, bannerAd_;  // what the objects below show
  Ref<SceneObject> fullScreenRoot_, bannerRoot_;
  Ref<ui::Text> countdown_;
  Ref<SceneObject> closeButton_;
  int shownCountdown_ = -1;
};

}  // namespace engine::ads
