/*
 * Fits a cube inside a canvas rectangle and checks the scale and position the element gives it.
 * Each scene is built with the mesh already below the element, so creating the element performs
 * the first fit; later fits come from changing the rectangle's height and running a frame for the
 * layout to report it. With easing off the result can be read immediately, while the easing test
 * samples the scale between frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/render/MeshRenderer.h"
#include "tests/ui/text/TextFixture.h"
#include "tween/TweenManager.h"
#include "ui/text/CanvasElement3D.h"

using namespace text_test;
using DeziDUzadu::CanvasElement3D;
using DeziDUzadu::TweenManager;

namespace {

// Keeps the rectangle and the mesh transform of the scene loaded last; loading another scene
// through element() replaces both.
class CanvasElement3DTest : public TextFixture {
 protected:
  // An element of `area` on the canvas with a cube of `meshSize` in a child, placed off centre.
  CanvasElement3D& element(Vec3 meshSize, const std::string& fields = "{}", Vec2 area = {300, 400}) {
    CanvasElement3D* e = nullptr;
    load([&](Scene& s) {
      SceneObject& o = box("Element", {100, 100, area.x, area.y});
      rect = o.rectTransform();
      SceneObject& model = s.createObject("Model", &o);
      // Off centre on purpose, so a test can tell whether the element moved the mesh.
      model.transform().setLocalPosition({50, 50, 0});
      model.addComponent<MeshRenderer>().size = meshSize;
      mesh = &model.transform();
      // Added after the model, because an element created without a mesh below it does nothing
      // until it is initialised again.
      e = &o.addComponent<CanvasElement3D>();
      setSceneFields(*e, fields);
    });
    frames(1);  // the layout measures the rectangle once before it reports changes
    return *e;
  }
  // Changes the rectangle's height and lets the layout report it.
  void resizeTo(float height) {
    rect->setSizeDelta({rect->sizeDelta().x, height});
    frames(1);
  }

  RectTransform* rect = nullptr;
  Transform* mesh = nullptr;
};

TEST_F(CanvasElement3DTest, FitsTheMeshByHeightByWidthOrByTheSmallerRatio) {
  // The rectangle is 300 × 400. A mesh of 100 × 200 gives 300 / 100 = 3 by width and 400 / 200 = 2
  // by height, and best takes the smaller, 2. For 200 × 100 the ratios are 1.5 and 4, so best
  // gives 1.5.
  const struct {
    const char* fit;
    Vec3 meshSize;
    float scale;
  } cases[] = {
      {"height", {100, 200, 100}, 2},   {"width", {100, 200, 100}, 3}, {"best", {100, 200, 100}, 2},
      {"best", {200, 100, 100}, 1.5f},  {"width", {0, 200, 100}, 1},   // no width: the scale stays
      {"height", {100, 0, 100}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fit);
    element(c.meshSize, std::string(R"({"eased": false, "fitHeightOrWidth": ")") + c.fit + "\"}");
    EXPECT_EQ(mesh->localScale(), Vec3(c.scale, c.scale, c.scale));
  }
}

TEST_F(CanvasElement3DTest, ARectangleAndMeshWithoutWidthKeepTheScale) {
  // Both widths are zero, so the plain ratio would be 0 / 0, which is not a number; the factor has
  // to come out as 1.
  CanvasElement3D& e = element({0, 200, 100}, R"({"eased": false, "fitHeightOrWidth": "width"})", {0, 400});
  EXPECT_FLOAT_EQ(e.fittingScaleFactor(), 1);
  EXPECT_EQ(mesh->localScale(), Vec3(1, 1, 1));
}

TEST_F(CanvasElement3DTest, TheMeshStandsAtTheOffsetBeforeEveryFit) {
  element({100, 200, 100}, R"({"eased": false, "offset": [0, 0, -1]})");
  EXPECT_EQ(mesh->localPosition(), Vec3(0, 0, -1));
  // Moves the mesh away by hand, so the check after the resize proves that a refit places it again
  // and not just the creation.
  mesh->setLocalPosition({30, 30, 30});
  resizeTo(800);
  EXPECT_EQ(mesh->localPosition(), Vec3(0, 0, -1));

  element({100, 200, 100}, R"({"eased": false, "centerMesh": false})");
  EXPECT_EQ(mesh->localPosition(), Vec3(50, 50, 0));
}

TEST_F(CanvasElement3DTest, WithoutEasingEveryDimensionChangeRescalesAtOnce) {
  element({100, 200, 100}, R"({"eased": false})");
  // The mesh is 200 high, so 800 gives 4 and 100 gives 0.5; each factor comes from the mesh's own
  // size and not from the scale before.
  resizeTo(800);
  EXPECT_EQ(mesh->localScale(), Vec3(4, 4, 4));
  resizeTo(100);
  EXPECT_EQ(mesh->localScale(), Vec3(0.5f, 0.5f, 0.5f));
}

TEST_F(CanvasElement3DTest, WithoutAutoUpdateOnlyTheCreationFits) {
  element({100, 200, 100}, R"({"eased": false, "autoUpdate": false})");
  resizeTo(800);
  // Still 400 / 200 = 2 from the creation; a refit would have given 4.
  EXPECT_EQ(mesh->localScale(), Vec3(2, 2, 2));
}

TEST_F(CanvasElement3DTest, AnEasedRefitStopsTheRunningOneAndOnlyTheLastClearsScaling) {
  CanvasElement3D& e = element({100, 200, 100});
  ASSERT_TRUE(e.isScaling());
  frames(48);  // half of the first second-long fit
  // Only a scale strictly between the start of 1 and the target of 2 shows that the fit is under
  // way.
  const float partly = mesh->localScale().y;
  EXPECT_GT(partly, 1);
  EXPECT_LT(partly, 2);
  resizeTo(800);  // aims at 4 from the partly grown mesh
  frames(60);     // past the end of the first fit
  // Had the first fit been left running, its end would have cleared the flag while the second was
  // still growing the mesh.
  EXPECT_TRUE(e.isScaling());
  EXPECT_GT(mesh->localScale().y, 2);
  EXPECT_LT(mesh->localScale().y, 4);
  frames(50);
  EXPECT_FALSE(e.isScaling());
  EXPECT_FLOAT_EQ(mesh->localScale().y, 4);
  EXPECT_FLOAT_EQ(mesh->localScale().x, 4);
}

TEST_F(CanvasElement3DTest, WithoutAMeshNothingHappensUntilItIsInitialisedAgain) {
  load([&](Scene&) {
    SceneObject& o = box("Element", {100, 100, 300, 400});
    rect = o.rectTransform();
    setSceneFields(o.addComponent<CanvasElement3D>(), R"({"eased": false})");
  });
  frames(1);
  resizeTo(800);
  // Neither the creation nor the resize got as far as asking for the tween manager, which the last
  // line of the test shows a real fit does.
  EXPECT_FALSE(TweenManager::HasInstance());
  EXPECT_TRUE(f.log().lines().empty());

  SceneObject& model = scene->createObject("Model", scene->find("Canvas/Element"));
  model.addComponent<MeshRenderer>().size = {100, 200, 100};
  // Adding a mesh later is not noticed by itself, so the element is initialised by hand. The
  // rectangle is 800 high by now, hence 800 / 200 = 4.
  scene->find("Canvas/Element")->getComponent<CanvasElement3D>()->initialize();
  EXPECT_EQ(model.transform().localScale(), Vec3(4, 4, 4));
  EXPECT_TRUE(TweenManager::HasInstance());
}

}  // namespace
