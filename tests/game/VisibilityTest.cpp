// Enemies and boundaries stand out from the background whatever their random tint: along every
// line that crosses a silhouette's edge, the first pixels of the sprite contrast with what lies
// behind them by at least 3:1 (the contrast ratio of accessibility guidelines).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/render/Bitmap.h"
#include "platform/ui/Image.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Contrast.h"
#include "tests/support/NoFault.h"

using namespace engine;
using game_testing::GameScene;
using game_testing::ScreenBox;
using game_testing::screenBoxOf;

namespace {

constexpr float kMinimumContrast = 3;
// How far inside the first changed pixel the contrasting edge may lie: the soft fringe of a glow.
constexpr int kEdgeDepth = 10;

// Two pictures of the same frame, with and without the object under test.
struct Renders {
  Bitmap with, without;
};

Bitmap render(GameScene& g) {
  auto file = std::filesystem::temp_directory_path() / ("rebound-visibility-" + std::to_string(::getpid()) + ".png");
  EXPECT_TRUE(testing_support::noFault(g.harness.screenshot(file)));
  auto picture = loadBitmap(file);
  std::filesystem::remove(file);
  return picture ? *picture : Bitmap{};
}

Renders renderWithAndWithout(GameScene& g, SceneObject& object) {
  Renders r;
  object.setActive(true);
  r.with = render(g);
  object.setActive(false);
  r.without = render(g);
  object.setActive(true);
  return r;
}

// Walks from `from` to `to` (screen pixels, y up) until the sprite first changes the picture,
// then returns the strongest contrast against the background within the edge's depth; 0 when
// the line never meets the sprite.
float edgeContrast(const Renders& r, Vec2 from, Vec2 to) {
  Vec2 step = to - from;
  int count = static_cast<int>(std::ceil(std::max(std::fabs(step.x), std::fabs(step.y))));
  step = step * (1.0f / static_cast<float>(count));
  int met = -1;
  float best = 0;
  for (int i = 0; i <= count && (met < 0 || i <= met + kEdgeDepth); ++i) {
    Vec2 p = from + step * static_cast<float>(i);
    int x = static_cast<int>(p.x), y = r.with.height - 1 - static_cast<int>(p.y);
    if (x < 0 || y < 0 || x >= r.with.width || y >= r.with.height) continue;
    float c = testing_support::contrastRatio(r.with.pixel(x, y), r.without.pixel(x, y));
    if (met < 0 && c > 1.15f) met = i;
    if (met >= 0) best = std::max(best, c);
  }
  return best;
}

// The darkest and the lightest colours that the random tints can take.
struct Tint {
  const char* name;
  Color color;
};
constexpr Tint kEnemyTints[] = {{"darkest", {0.01f, 0, 0, 1}}, {"lightest", {0.99f, 0.99f, 0.99f, 1}}};
constexpr Tint kBoundaryTints[] = {{"darkest", {0, 0, 0, 1}}, {"lightest", {0.99f, 0.99f, 0.99f, 1}}};

GameScene& runningGame(GameScene& g) {
  EXPECT_TRUE(g.loaded);
  g.game->StartGame();
  g.harness.steps(2);
  return g;
}

TEST(Visibility, EveryEnemyStandsOutFromTheBackgroundAtTheDarkestAndLightestTints) {
  GameScene g;
  runningGame(g);
  SceneObject* canvas = g.player->object().parent();
  ASSERT_NE(canvas, nullptr);
  for (const auto& model : g.game->enemies) {
    SceneObject& enemy = g.harness.scene().instantiate(*model, canvas);
    enemy.rectTransform()->setAnchoredPosition({250, -200});  // clear of the craft and the labels
    enemy.getComponent<EnemyController>()->setEnabled(false);  // it stays where it is put
    for (const Tint& tint : kEnemyTints) {
      enemy.getComponent<ui::Image>()->setColor(tint.color);
      Renders r = renderWithAndWithout(g, enemy);
      ASSERT_GT(r.with.width, 0);
      ScreenBox box = screenBoxOf(enemy);
      Vec2 centre = box.centre();
      float reach = (box.hi.x - box.lo.x) * 0.75f;
      int weak = 0;
      float weakest = 100;
      constexpr int kRays = 48;
      for (int i = 0; i < kRays; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / kRays;
        float c = edgeContrast(r, centre + Vec2{std::cos(a), std::sin(a)} * reach, centre);
        weakest = std::min(weakest, c);
        weak += c < kMinimumContrast;
      }
      EXPECT_EQ(weak, 0) << model->name() << " at the " << tint.name << " tint: " << weak << " of " << kRays
                         << " edges below 3:1, the weakest " << weakest << ":1";
    }
    g.harness.scene().destroy(enemy);
    g.harness.step();
  }
}

TEST(Visibility, BothBoundariesStandOutFromTheBackgroundAtTheDarkestAndLightestTints) {
  GameScene g;
  runningGame(g);
  for (auto* boundary : {&g.player->upperboundry, &g.player->lowerBoundry}) {
    SceneObject& bar = (*boundary)->object();
    for (const Tint& tint : kBoundaryTints) {
      (*boundary)->setColor(tint.color);
      Renders r = renderWithAndWithout(g, bar);
      ScreenBox box = screenBoxOf(bar);
      float height = box.hi.y - box.lo.y;
      int weak = 0;
      for (int i = 1; i < 20; ++i) {
        float x = box.lo.x + (box.hi.x - box.lo.x) * static_cast<float>(i) / 20;
        float above = edgeContrast(r, {x, box.hi.y + height}, {x, box.centre().y});
        float below = edgeContrast(r, {x, box.lo.y - height}, {x, box.centre().y});
        weak += (above < kMinimumContrast) + (below < kMinimumContrast);
      }
      EXPECT_EQ(weak, 0) << bar.name() << " at the " << tint.name << " tint: " << weak << " of 38 edges below 3:1";
    }
  }
}

}  // namespace
