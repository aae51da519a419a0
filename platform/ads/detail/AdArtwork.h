// The generated picture of a simulated advertisement: a sky in the creative's colour over a
// ground band, with discs laid out from the creative's seed, so that every creative looks
// different and one seed always looks the same.
#pragma once

#include <cstdint>

#include "platform/ads/SimulatedAd.h"
#include "platform/ui/MeshGraphic.h"

namespace engine::ads {

class AdArtwork : public ui::MeshGraphic {
 public:
  void setCreative(const Creative& creative);

 protected:
  void populateMesh(ui::UIMesh& mesh) override;

 private:
  std::uint32_t seed_ = 0;
  Color background_ = Color::black();
};

}  // namespace engine::ads
