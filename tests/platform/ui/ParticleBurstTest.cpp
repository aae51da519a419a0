#include <gtest/gtest.h>

#include "platform/ui/ParticleBurst.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

struct Burst {
  Burst() {
    ui.load([&](Scene&) {
      burst = &ui.box("Burst", nullptr, {500, 500, 20, 20}).addComponent<ParticleBurst>();
      burst->capacity = 24;
      burst->lifetime = 0.5f;
      burst->speedMin = burst->speedMax = 600;
    });
  }
  // How far the pieces stand from the centre, at the least and at the most.
  std::pair<float, float> reach() {
    float nearest = 1e9f, farthest = 0;
    const UIMesh& mesh = burst->mesh();
    Vec2 centre = burst->rectTransform()->rect().center();
    for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
      Vec2 middle = (mesh.vertices[i].position + mesh.vertices[i + 2].position) * 0.5f;
      float d = (middle - centre).length();
      nearest = std::min(nearest, d);
      farthest = std::max(farthest, d);
    }
    return {nearest, farthest};
  }
  UiFixture ui;
  ParticleBurst* burst = nullptr;
};

// Pieces fly out at their speed, fade and are gone after their lifetime, leaving no mesh; a
// full pool lets the oldest go; the game's random numbers are not drawn.
TEST(ParticleBurst, ThrowsPiecesOutThatFadeAndAreGoneAfterTheirLifetime) {
  Burst b;
  b.ui.frame();
  std::uint32_t gameDraw = RandomGenerator(b.ui.f.engine().random()).next();
  b.burst->emit(10);
  EXPECT_EQ(b.burst->alive(), 10);
  EXPECT_EQ(b.burst->mesh().vertices.size(), 40u);
  b.ui.frames(6, 1.0 / 60);  // a tenth of a second
  auto [nearest, farthest] = b.reach();
  EXPECT_GT(nearest, 50);
  EXPECT_LT(farthest, 62);
  float alpha = b.burst->mesh().vertices[0].color.a;
  EXPECT_LT(alpha, 1);
  EXPECT_GT(alpha, 0.5f);
  b.burst->emit(20);
  EXPECT_EQ(b.burst->alive(), 24) << "the pool holds its capacity";
  b.ui.frames(40, 1.0 / 60);
  EXPECT_EQ(b.burst->alive(), 0);
  EXPECT_TRUE(b.burst->mesh().vertices.empty());
  EXPECT_EQ(b.ui.f.engine().random().next(), gameDraw) << "the game's sequence is left alone";
}

}  // namespace
