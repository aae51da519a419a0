/*
 * Exercises the game scene end to end through a stepped harness, plus one test that launches the
 * built program as a child process. Long-run health is judged from the bot's summary, object
 * counts and the log, while persistence is judged from the store file that two launches share. The
 * background check projects rock bounds through its own copy of the camera's view, so no frames
 * are stepped while the view turns. The last test builds a bare scene by hand instead of loading
 * the game's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <unistd.h>

#include "game/AutoplayBot.h"
#include "platform/core/Camera.h"
#include "platform/core/Object.h"
#include "platform/core/store/KeyValueStore.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/CameraView.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using namespace rebound;
using game_testing::GameScene;

namespace {

TEST(GameScene, TheBotPlaysRunsThatEndAndScoreWhileNothingPilesUp) {
  GameScene g;
  ASSERT_TRUE(g.loaded);
  AutoplayBot bot(7, true);
  std::size_t peakObjects = 0, peakLive = 0;
  for (int frame = 0; frame < 60 * 240; ++frame) {
    // The bot acts before the step so that its input belongs to the frame about to run.
    bot.beforeFrame(g.harness.engine());
    g.harness.step();
    // Frames 0 to 600 are left out, so the peaks describe settled play and not the start-up.
    if (frame > 600) {
      peakObjects = std::max(peakObjects, g.harness.scene().objectCount());
      peakLive = std::max(peakLive, ObjectTable::liveCount());
    }
  }
  const auto& summary = bot.summary();
  EXPECT_GE(summary.runScores.size(), 1u);
  EXPECT_GT(summary.bestScore, 0);
  for (int score : summary.runScores) EXPECT_GT(score, 0);
  EXPECT_LT(peakObjects, 250u) << "spawned objects leave again";
  EXPECT_LT(peakLive, 2500u);
  EXPECT_FALSE(g.harness.logContains("failed"));
}

TEST(GameScene, TheBestScoreSurvivesTheProgramAndASecondOne) {
  auto folder = std::filesystem::temp_directory_path() / ("rebound-best-" + std::to_string(::getpid()));
  // A leftover folder from an earlier process with the same id would hand the first run a stored
  // best.
  std::filesystem::remove_all(folder);
  std::string program = std::string(REBOUND_TEST_BINARY_DIR) + "/apps/rebound";
  auto run = [&](int seed) {
    std::string command = program + " --headless --frames 2400 --seed " + std::to_string(seed) + " --data-dir " +
                          folder.string() + " >/dev/null 2>&1";
    return std::system(command.c_str());
  };
  ASSERT_EQ(run(3), 0);
  int first = KeyValueStore::open(folder / "store.db").getInt("Best");
  EXPECT_GT(first, 0);
  ASSERT_EQ(run(4), 0);
  int second = KeyValueStore::open(folder / "store.db").getInt("Best");
  // Equality is allowed because seed 4 need not beat seed 3's score; a lower value would mean the
  // stored best was overwritten.
  EXPECT_GE(second, first) << "the second program started from the stored best";
  std::filesystem::remove_all(folder);
}

// Undoes the sRGB curve per channel before weighting, since the contrast ratio is defined on
// linear light.
float luminance(Color c) {
  auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// The rocks of the turning background cross the screen from side to side, dim against the sky,
// and never touch a boundary (nor stand cut off by the screen's top or bottom edge) at any turn
// of the camera on a screen of any shape: only enemies read as enemies.
TEST(GameScene, TheBackgroundsRocksStayDimAndClearOfTheBoundariesOnEveryScreen) {
  for (Vec2 window : {Vec2{360, 640}, Vec2{390, 844}, Vec2{360, 840}, Vec2{768, 1024}}) {
    SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y));
    GameScene g;
    g.harness.setWindow(window);
    // Loaded again after the window is set, so the layout and camera checked below belong to this
    // shape.
    ASSERT_TRUE(g.harness.load("Game"));
    g.harness.steps(2);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    std::vector<MeshRenderer*> rocks;
    g.harness.scene().findObjectsByType<MeshRenderer>(rocks);
    ASSERT_FALSE(rocks.empty());
    for (MeshRenderer* rock : rocks) {
      float a = luminance(rock->color), b = luminance(camera->background);
      // Larger over smaller, so a rock may be lighter or darker than the sky. Luminances 0.05 and
      // 0.02 give 0.10 / 0.07, about 1.43, which passes; 0.20 and 0.05 give 2.5, which fails.
      EXPECT_LT((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f), 2.0f) << rock->object().name() << " is not dim";
    }
    auto bar = [&](const char* name) {
      // These world heights are later compared directly with projected pixels, which relies on the
      // canvas's world units being screen pixels.
      auto c = g.harness.scene().find(std::string("Canvas/Playfield/") + name)->rectTransform()->worldCorners();
      return std::pair{std::min(c[0].y, c[1].y), std::max(c[0].y, c[1].y)};
    };
    const auto bars = {bar("UpperBoundary"), bar("LowerBoundary")};
    CameraView view;
    view.position = camera->transform().position();
    view.fieldOfView = camera->fieldOfView;
    view.nearPlane = camera->nearClip;
    view.farPlane = camera->farClip;
    view.screenSize = g.harness.engine().screenSize();
    Vec2 screen = view.screenSize;
    std::set<std::string> seen;
    for (int yaw = 0; yaw < 360; ++yaw) {
      // The tilt is fixed here and not read from the camera, so a different tilt in the scene
      // would not reach this check.
      view.rotation = Quat::euler({-45, static_cast<float>(yaw), 0});
      for (MeshRenderer* rock : rocks) {
        Bounds b = rock->worldBounds();
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        bool behind = false;
        for (int corner = 0; corner < 8; ++corner) {
          // Each bit of the index picks max or min on one axis: corner 5 (binary 101) is max x,
          // min y, max z.
          Vec3 p{corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y, corner & 4 ? b.max().z : b.min().z};
          Vec3 s = view.worldToScreen(p);
          behind = behind || s.z < view.nearPlane;
          lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
          hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
        // One corner nearer than the near plane makes the projected box unreliable, so the rock is
        // skipped for this turn.
        if (behind || hi.x < 0 || lo.x > screen.x || hi.y < 0 || lo.y > screen.y) continue;
        seen.insert(rock->object().name());
        // On a screen 640 high, a box from 630 to 650 straddles the top edge.
        bool straddles = (lo.y < 0 && hi.y > 0) || (lo.y < screen.y && hi.y > screen.y);
        EXPECT_FALSE(straddles) << rock->object().name() << " at the camera's turn of " << yaw << " degrees spans "
                                << lo.y << " to " << hi.y;
        for (auto [bottom, top] : bars)
          EXPECT_FALSE(lo.y < top && hi.y > bottom) << rock->object().name() << " at the camera's turn of " << yaw
                                                    << " degrees crosses a boundary (" << lo.y << " to " << hi.y << ")";
      }
    }
    // Names are collected in a set, so this also requires the rocks' names to be distinct.
    EXPECT_EQ(seen.size(), rocks.size()) << "every rock shows the turning";
  }
}

TEST(GameScene, ContactsWithoutAGameControllerDoNotFail) {
  engine::Harness h;
  PlayerController* player = nullptr;
  h.build([&](Scene& s) {
    auto& craft = s.createObject("Craft");
    craft.makeRect();
    player = &craft.addComponent<PlayerController>();
  });
  h.step();
  auto& enemy = h.scene().createObject("Enemy");
  enemy.setTag("ENEMY");
  auto& collider = enemy.addComponent<BoxCollider2D>();
  // The handler is called directly, without relying on physics to produce the contacts.
  for (int i = 0; i < 3; ++i) player->onTriggerEnter2D(collider);
  h.steps(3);
  // Three contacts must leave exactly one message: neither silence nor a repeat per contact
  // passes.
  EXPECT_EQ(h.logCount("the scene has no GameController"), 1u);
}

}  // namespace
