// What the player sees of each event of a run: the crash's moment before the card takes taps, a
// coin's "+5" where it was, a bounce's flash and sparks, the power ring's warning, the craft's
// heading and the title free of the run's top bar. None of it changes the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/CraftHeading.h"
#include "game/Drifter.h"
#include "game/GameOverCard.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleBurst.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using namespace rebound;
using game_testing::GameScene;
using game_testing::ScreenBox;
using game_testing::screenBoxOf;

namespace {

// Loads the game's scene, starts a run and plays five frames. A failed load leaves the game
// pointer null, so the constructor stops early and each test asserts `loaded` before touching
// anything else.
struct Running {
  Running() {
    if (!g.loaded) return;
    g.game->StartGame();
    g.harness.steps(5);
  }
  // A copy of the template placed on the craft, where the next frame's physics finds the contact.
  SceneObject& onTheCraft(const std::string& templateName) {
    // Templates are found under their name with a "$" in front. The copy gets the craft's parent,
    // so it lives in the same part of the scene as the craft.
    Scene& s = g.harness.scene();
    SceneObject& copy = s.instantiate(*s.find("$" + templateName), g.player->object().parent());
    copy.transform().setPosition(g.player->transform().position());
    // A drifting copy would move off before the contact is found, so its speed is set to zero.
    if (auto* drift = copy.getComponent<Drifter>()) drift->speed = 0;
    return copy;
  }
  // The result is dereferenced unchecked, so the path has to exist in the scene.
  SceneObject& find(const std::string& path) { return *g.find(path); }
  GameScene g;
};

int aliveIn(Running& r, const char* burst) { return r.find(std::string("Canvas/Playfield/") + burst).getComponent<ui::ParticleBurst>()->alive(); }

// Follows one crash from the contact to the resumed run, with the same button tapped before and
// after the card has arrived.
TEST(Feedback, TheCrashHasItsMomentAndTheCardTakesNoTapUntilItHasArrived) {
  Running r;
  ASSERT_TRUE(r.g.loaded);
  SceneObject& field = r.find("Canvas/Playfield");
  r.onTheCraft("Enemy1");
  // One frame is enough for the contact to be found and the run to end.
  r.g.harness.step();
  ASSERT_FALSE(r.g.game->GameStarted);
  EXPECT_TRUE(r.g.game->gameoverScreen->activeSelf()) << "the screen is up at the game over";
  EXPECT_GT(aliveIn(r, "CrashDebris"), 0);
  EXPECT_GT(aliveIn(r, "CrashSparks"), 0);
  r.g.harness.steps(3);
  EXPECT_NE(field.rectTransform()->anchoredPosition(), Vec2{}) << "the playfield shakes";
  SceneObject& resume = r.find("Canvas/GameOverScreen/Content/Panel/ResumeButton");
  auto* card = r.g.harness.scene().findFirstObjectByType<GameOverCard>();
  // A click takes two frames, so eight taps cover up to sixteen frames of the card's arrival. The
  // loop ends early once the card has arrived, because from then on a tap is meant to work.
  for (int tap = 0; tap < 8 && !card->arrived(); ++tap) {
    r.g.harness.click(resume);
    EXPECT_FALSE(r.g.game->GameStarted) << "a tap " << tap * 2 << " frames into the crash reached RESUME";
  }
  ASSERT_TRUE(r.g.harness.stepUntil([&] { return card->arrived(); }, 60));
  EXPECT_EQ(field.rectTransform()->anchoredPosition(), Vec2{}) << "and rests again";
  EXPECT_NEAR(r.find("Canvas/GameOverScreen/Content/Panel").transform().localPosition().y, 0, 0.5f);
  r.g.harness.click(resume);
  EXPECT_TRUE(r.g.game->GameStarted) << "arrived, the card takes the tap";
}

TEST(Feedback, ACoinPopsItsPointsWhereItWasTaken) {
  Running r;
  ASSERT_TRUE(r.g.loaded);
  SceneObject& pop = r.find("Canvas/Playfield/CoinPop");
  SceneObject& coin = r.onTheCraft("ScorePickup");
  // The position is copied before the step in which the coin is taken, so the checks below do not
  // depend on the coin still being there.
  Vec3 at = coin.transform().position();
  r.g.harness.step();
  // The score rises to 5 at once, while the label goes on showing 0 until a bounce; the two are
  // checked separately.
  ASSERT_EQ(r.g.game->score, 5);
  ASSERT_TRUE(pop.activeSelf());
  EXPECT_EQ(pop.getComponent<ui::Text>()->text(), "+5");
  EXPECT_LT((pop.transform().position() - at).length(), 40);
  r.g.harness.steps(20);
  EXPECT_GT(pop.transform().position().y, at.y + 50) << "it drifts up";
  EXPECT_EQ(r.g.game->ScoreText->text(), "0") << "the score label still waits for the next bounce";
  // With the 20 frames above, this makes a full second after the pop, by which time it has
  // switched itself off.
  r.g.harness.steps(40);
  EXPECT_FALSE(pop.activeSelf());
}

TEST(Feedback, ABounceFlashesTheBarItHitAndThrowsSparksOffIt) {
  Running r;
  ASSERT_TRUE(r.g.loaded);
  // A flash is read as the alpha of the bar's overlay image: near 1 just after a hit, 0 at rest.
  auto flash = [&](const char* bar) {
    return r.find(std::string("Canvas/Playfield/") + bar + "/Flash").getComponent<ui::Image>()->color().a;
  };
  // The first point comes from the first bounce, so a score of 1 marks the frame in which the
  // flash and the sparks begin.
  ASSERT_TRUE(r.g.harness.stepUntil([&] { return r.g.game->score == 1; }, 120));
  EXPECT_GT(flash("LowerBoundary"), 0.8f) << "the craft starts towards the lower boundary";
  EXPECT_EQ(flash("UpperBoundary"), 0);
  EXPECT_GT(aliveIn(r, "Sparks"), 0);
  r.g.harness.steps(30);
  EXPECT_EQ(flash("LowerBoundary"), 0);
  EXPECT_EQ(aliveIn(r, "Sparks"), 0);
}

TEST(Feedback, ThePowerRingBlinksThroughItsLastTwoSeconds) {
  Running r;
  ASSERT_TRUE(r.g.loaded);
  // The routine is started directly, with no pickup, so the ten seconds count from here.
  r.g.player->startRoutine(r.g.player->PowerUpPlayer());
  auto& ring = *r.g.player->PowerOuter->getComponent<ui::Image>();
  float lowestEarly = 1, lowestLate = 1;
  // Runs 595 of the 600 frames, stopping short of the end so that the ring is still on when
  // measured.
  for (int frame = 0; frame < 60 * 10 - 5; ++frame) {
    r.g.harness.step();
    // Frames 0 to 478 count as early and 479 onwards as late. The split lies one frame before
    // eight full seconds, so a blink starting right at the boundary is not taken for an early one.
    float& lowest = frame < 60 * 8 - 1 ? lowestEarly : lowestLate;
    lowest = std::min(lowest, ring.color().a);
  }
  EXPECT_EQ(lowestEarly, 1) << "steady for eight seconds";
  EXPECT_LT(lowestLate, 0.4f) << "blinking in the last two";
  // Ten more frames make 605, past the ten seconds, so the ring has to be off.
  r.g.harness.steps(10);
  EXPECT_FALSE(r.g.player->PowerOuter->activeSelf());
}

TEST(Feedback, TheCraftPointsTheWayItFlies) {
  Running r;
  ASSERT_TRUE(r.g.loaded);
  auto* heading = r.g.player->getComponent<CraftHeading>();
  auto& image = *r.g.player->getComponent<ui::Image>();
  EXPECT_GT(r.g.player->speedMain, 0);
  EXPECT_TRUE(image.sprite() == heading->forward);
  ASSERT_TRUE(r.g.harness.stepUntil([&] { return r.g.player->speedMain < 0; }, 120));
  // The extra frame gives the heading time to follow the change of sign in the speed.
  r.g.harness.step();
  EXPECT_TRUE(image.sprite() == heading->turned);
}

// The "+8" of a burst at the craft stands clear of the craft, even grown while held.
TEST(Feedback, TheBurstsPointsStandClearOfTheCraft) {
  Running r;
  ASSERT_TRUE(r.g.loaded);
  // The craft is enlarged to 1.7 times its size for the hardest case, and powered up so that
  // meeting the enemy sets off a burst.
  r.g.player->transform().setLocalScale({1.7f, 1.7f, 1});
  r.g.player->startRoutine(r.g.player->PowerUpPlayer());
  r.onTheCraft("Enemy1");
  r.g.harness.steps(20);
  SceneObject& text = r.find("Canvas/Playfield/Blast/BlastText");
  ASSERT_TRUE(text.activeInHierarchy());
  ScreenBox craft = screenBoxOf(r.g.player->object());
  ScreenBox points = screenBoxOf(text, {0.3f, 0.2f}, {0.7f, 0.8f});  // the digits, in the middle of the label
  EXPECT_FALSE(points.overlaps(craft)) << points << " covers the craft " << craft;
}

TEST(Feedback, TheTitleShowsNoneOfTheRunsTopBarUntilPlay) {
  // Uses GameScene rather than Running, whose constructor would already have started the run.
  GameScene g;
  ASSERT_TRUE(g.loaded);
  auto& bar = *g.find("Canvas/Playfield/GameScreen/TopBar")->getComponent<ui::CanvasGroup>();
  g.harness.steps(120);
  EXPECT_EQ(bar.alpha(), 0);
  g.game->StartGame();
  g.harness.steps(30);
  EXPECT_EQ(bar.alpha(), 1);
}

}  // namespace
