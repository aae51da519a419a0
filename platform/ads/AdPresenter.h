// What puts the simulated network's advertisements on the screen. The network calls it once per
// frame with what is showing; the presenter changes the screen only when that changes.
#pragma once

#include <memory>

namespace engine::ads {

class FullScreenAd;
struct SimulatedAd;

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  // `fullScreen`: the open full-screen advertisement, or nothing; `banner`: the banner on
  // screen, or nothing.
  virtual void present(const FullScreenAd* fullScreen, const std::shared_ptr<SimulatedAd>& banner) = 0;
};

}  // namespace engine::ads
