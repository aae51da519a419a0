/*
 * Checks the gauges that show a number as the fill of an image: plain and eased dials, a dial with
 * a text label, and an easer that is told its target directly. Each test builds a fresh gauge,
 * sets a value and then counts frames of 0.01 s to compare the fill with a point computed on the
 * tween's curve. The frame counts are one short of the share of time they stand for, because a
 * tween takes its first step inside the call that starts it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui/Image.h"
#include "tests/ui/text/TextFixture.h"
#include "ui/text/Dial.h"
#include "ui/text/ImageFillEaser.h"
#include "ui/text/TextDial.h"

using namespace text_test;
using DeziDUzadu::Dial;
using DeziDUzadu::ImageFillEaser;
using DeziDUzadu::TextDial;

namespace {

class DialTest : public TextFixture {
 protected:
  // An empty gauge with a component C pointed at it.
  template <class C>
  C& gauge(const std::string& fields = "{}") {
    C* component = nullptr;
    // The components wake when this builder returns, so the image reference and the fields have to
    // be set inside it for the start to see them.
    load([&](Scene&) {
      image = &box("Gauge", {0, 0, 200, 200}).addComponent<Image>();
      image->setFillAmount(0);
      label("Label", "");
      component = &image->object().addComponent<C>();
      setSceneFields(*component, R"({"image": "/Canvas/Gauge"})");
      setSceneFields(*component, fields);
    });
    frames(1);  // so that a tween's first step, inside the call that starts it, advances a frame
    return *component;
  }

  Image* image = nullptr;
};

// QuarticIn from `from` to `to` after the share `t` of the time.
float quarticIn(float from, float to, float t) { return from + (to - from) * std::pow(t, 4.0f); }

TEST_F(DialTest, ValuesAreClampedIntoTheBoundsAndShownAtOnce) {
  Dial& dial = gauge<Dial>(R"({"minValue": -1, "maxValue": 3})");
  // The fill is the kept value's share of the range from -1 to 3: 1.5 gives (1.5 + 1) / 4 = 0.625,
  // and 0 gives 1 / 4.
  const struct {
    float set, kept, fill;
  } cases[] = {{1.5f, 1.5f, 0.625f}, {7, 3, 1}, {-4, -1, 0}, {0, 0, 0.25f}};
  for (const auto& c : cases) {
    dial.Value(c.set);
    EXPECT_FLOAT_EQ(dial.Value(), c.kept) << c.set;
    EXPECT_FLOAT_EQ(image->fillAmount(), c.fill) << c.set;
  }
}

TEST_F(DialTest, AScenesValueOutsideTheBoundsIsClampedAtTheStart) {
  Dial& dial = gauge<Dial>(R"({"value": 1.5})");
  EXPECT_FLOAT_EQ(dial.value, 1);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(DialTest, AnEasedDialEasesTheFillFromItsCurrentAmountWithQuarticIn) {
  Dial& dial = gauge<Dial>(R"({"eased": true})");
  dial.Value(1.5f);
  EXPECT_FLOAT_EQ(dial.Value(), 1);
  // The first step runs inside the call, one frame of the 0.2 s each.
  EXPECT_NEAR(image->fillAmount(), quarticIn(0, 1, 0.05f), 1e-5);
  // With the step inside the call this makes 10 of 20 steps, half the time, where the curve has
  // reached only 0.5^4 = 0.0625.
  frames(9);
  EXPECT_NEAR(image->fillAmount(), quarticIn(0, 1, 0.5f), 1e-4);
  frames(10);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(DialTest, ANewValueStopsTheRunningFillTweenAndEasesOnFromWhereTheFillStands) {
  Dial& dial = gauge<Dial>(R"({"eased": true})");
  dial.Value(1);
  frames(9);
  const float partly = image->fillAmount();
  ASSERT_NEAR(partly, quarticIn(0, 1, 0.5f), 1e-4);
  setSceneFields(dial, R"({"animationLength": 0.05})");  // so that the first tween would outlast the second
  dial.Value(0);
  // The step inside the call and these two make 3 of the 5 frames in 0.05 s, hence the share 0.6.
  frames(2);
  EXPECT_NEAR(image->fillAmount(), quarticIn(partly, 0, 0.6f), 1e-4);
  // The first tween had ten frames left and the second has two, so a first tween still running
  // would write last and leave the fill at 1.
  frames(30);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

TEST_F(DialTest, ATextDialShowsTheValueWithItsDecimalsAndSuffix) {
  TextDial& dial = gauge<TextDial>(R"({"text": "/Canvas/Label", "maxValue": 100})");
  Text& text = *scene->find("Canvas/Label")->getComponent<Text>();
  EXPECT_EQ(text.text(), "0.000%");
  dial.Value(42.5f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.425f);
  EXPECT_EQ(text.text(), "42.500%");
}

TEST_F(DialTest, ATextDialClampsTheScenesValueAndTakesItsOwnFormat) {
  gauge<TextDial>(R"({"text": "/Canvas/Label", "maxValue": 100, "value": 150, "numbersBehindComma": 0,
                      "append": " km/h"})");
  EXPECT_EQ(scene->find("Canvas/Label")->getComponent<Text>()->text(), "100 km/h");
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(DialTest, AFillEaserClampsItsTargetAndTakesTheWholeLength) {
  ImageFillEaser& easer = gauge<ImageFillEaser>();
  // The target is clamped before the tween starts: easing towards 1.7 would stand at 0.85 after
  // half the time, not at 0.5.
  easer.animateFill(1.7f, 0.5f);
  frames(24);
  EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4);  // linear, to 1 over the whole half second
  frames(30);
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
}

TEST_F(DialTest, AFillEaserRestartsFromWhereTheFillStands) {
  ImageFillEaser& easer = gauge<ImageFillEaser>();
  easer.animateFill(1, 0.5f);
  frames(24);
  easer.animateFill(-3, 0.1f);
  frames(4);
  EXPECT_NEAR(image->fillAmount(), 0.25f, 1e-4);  // halfway from 0.5 to 0
  frames(30);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

TEST_F(DialTest, WithoutAnImageTheySaySoOnce) {
  load([&](Scene& s) {
    s.createObject("Dial").addComponent<Dial>();
    s.createObject("Easer").addComponent<ImageFillEaser>();
  });
  scene->find("Dial")->getComponent<Dial>()->Value(0.5f);
  scene->find("Easer")->getComponent<ImageFillEaser>()->animateFill(0.5f, 1);
  // The whole log is compared, so using the components without an image must not add a second line
  // for either.
  EXPECT_EQ(f.log().lines(), (std::vector<std::string>{"Dial on 'Dial': no image set, so the gauge shows nothing",
                                                       "ImageFillEaser on 'Easer': no image set, so nothing fills"}));
}

}  // namespace
