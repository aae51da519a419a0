// A burst of particles drawn by the user interface: each emit throws `count` pieces of the sprite
// out from the rectangle's centre, in directions within `spread` degrees around `direction`, at
// speeds between `speedMin` and `speedMax`; they fall with `gravity`, shrink or grow from
// `startSize` to `endSize` and fade from `startColor` to `endColor` over `lifetime` seconds of
// game time. Pieces live in a fixed pool of `capacity`: a steady burst does not allocate, and a
// burst with nothing alive costs nothing but a check. Its own random numbers leave the game's
// sequence alone.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Describe.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/Sprite.h"

namespace engine::ui {

class ParticleBurst : public MeshGraphic {
 public:
  static void describe(engine::scene::TypeBuilder<ParticleBurst>& t);
  Sprite sprite;
  int count = 16;
  int capacity = 64;
  float direction = 90;  // degrees from the right, counter-clockwise
  float spread = 360;
  float speedMin = 300, speedMax = 700;  // units per second
  float gravity = 0;                     // units per second², downwards
  float lifetime = 0.6f;
  float startSize = 40, endSize = 0;
  Color startColor = Color::white();
  Color endColor = Color::white().withAlpha(0);
  std::uint64_t seed = 1;

  ParticleBurst() { setRaycastTarget(false); }

  // Throws `count` pieces from the centre.
  void emit() { emit(count); }
  void emit(int pieces);
  int alive() const { return static_cast<int>(particles_.size()); }

  void onCreate() override;
  void onUpdate() override;

 protected:
  void populateMesh(UIMesh& mesh) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0;
  };

  std::vector<Particle> particles_;
  RandomGenerator random_;
};

}  // namespace engine::ui
