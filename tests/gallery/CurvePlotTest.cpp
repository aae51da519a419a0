/*
 * Checks the mesh that CurvePlot makes and how it takes an easing number, on a plot of 200 by 100
 * units. Tests change a property and then fetch the mesh again, so they see the vertices that
 * belong to the new setting. Positions are measured from the centre, which puts the edges at -100
 * and 100 across and at -50 and 50 upwards.
 */
#include "examples/CurvePlot.h"

#include <gtest/gtest.h>

#include "platform/app/Harness.h"
#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"

using namespace engine;
using DeziDUzadu::CurvePlot;
using DeziDUzadu::EasingTypes;

namespace {

class CurvePlotTest : public testing::Test {
 protected:
  void SetUp() override {
    h.build([this](Scene& s) {
      SceneObject& o = s.createObject("Plot");
      o.makeRect();
      o.rectTransform()->setSizeDelta({200, 100});
      plot = &o.addComponent<CurvePlot>();
    });
  }
  // The middle of the strip across the curve at sample `i` (after the two guide lines).
  Vec2 curveAt(int i) {
    // The two guide lines take the first eight vertices, and a sample adds a pair on opposite
    // sides of the curve. Sample 3 is therefore vertices 14 and 15, and their average lies on the
    // curve.
    const auto& v = plot->mesh().vertices;
    return (v[8 + 2 * i].position + v[8 + 2 * i + 1].position) * 0.5f;
  }

  Harness h;
  // Borrowed from the scene inside h, which owns the component.
  CurvePlot* plot = nullptr;
};

TEST_F(CurvePlotTest, TheLinearCurveRunsCornerToCornerInsideTheLineWidth) {
  plot->setLineWidth(5);
  // The curve is inset by the line width: -100 + 5 = -95 and -50 + 5 = -45.
  EXPECT_NEAR(curveAt(0).x, -95, 1e-3);
  EXPECT_NEAR(curveAt(0).y, -45, 1e-3);
  EXPECT_NEAR(curveAt(plot->samples() - 1).x, 95, 1e-3);
  EXPECT_NEAR(curveAt(plot->samples() - 1).y, 45, 1e-3);
}

TEST_F(CurvePlotTest, EveryCurveFitsItsRectangleOvershootIncluded) {
  for (int e = 0; e <= 30; ++e) {
    plot->setEasing(static_cast<EasingTypes>(e));
    float low = 1e9f, high = -1e9f;
    for (const auto& v : plot->mesh().vertices) {
      EXPECT_LE(std::abs(v.position.x), 100) << "curve " << e;
      low = std::min(low, v.position.y);
      high = std::max(high, v.position.y);
    }
    EXPECT_GE(low, -50) << "curve " << e;
    EXPECT_LE(high, 50) << "curve " << e;
  }
}

TEST_F(CurvePlotTest, ACurveThatOvershootsIsScaledSoThatItsEndsMoveInwards) {
  plot->setEasing(EasingTypes::ElasticOut);
  const float end = curveAt(plot->samples() - 1).y;
  EXPECT_LT(end, 45) << "the value 1 lies below the overshoot";
  EXPECT_GT(curveAt(0).y, -45 - 1e-3);
}

TEST_F(CurvePlotTest, ANumberThatNamesNoCurveIsRefusedWithALogLine) {
  // A known curve goes first, so the test can tell that a refused number leaves the earlier choice
  // standing.
  plot->setEasing(EasingTypes::BounceOut);
  plot->setEasing(static_cast<EasingTypes>(99));
  EXPECT_EQ(plot->easing(), EasingTypes::BounceOut);
  EXPECT_TRUE(h.logContains("CurvePlot on 'Plot': no easing curve has the number 99"));
}

}  // namespace
