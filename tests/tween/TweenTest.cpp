/*
 * Checks what a Tween holds right after construction, and how its setters, clocks and from/to swap
 * behave, without running one over time. Each value constructor is picked by the parameter type of
 * its setter lambda, fills the from and to fields of that kind and leaves the other kinds at their
 * defaults. Writing a value goes to that setter, and a write of another kind throws
 * std::logic_error.
 */
#include "tween/Tween.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/Engine.h"

namespace DeziDUzadu {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using TweenType = Tween::TweenType;
using TweenRepeat = Tween::TweenRepeat;

TEST(Tween, AFloatTweenWithOnlyTheRequiredArgumentsTakesTheDefaults) {
  std::vector<float> written;
  // The arguments are the setter, from, to and the duration. The duration 2 lands in both resttime
  // and originaltime.
  Tween t([&](float v) { written.push_back(v); }, 0, 10, 2);
  EXPECT_EQ(t.easeFunc, &Easing::Linear);
  EXPECT_EQ(t.time, Tween::timeFunc(false));
  EXPECT_EQ(t.repeat, TweenRepeat::Once);
  EXPECT_FALSE(t.OnComplete);
  EXPECT_EQ(t.resttime, 2);
  EXPECT_EQ(t.originaltime, 2);
  EXPECT_EQ(t.progress, 0);
  EXPECT_EQ(t.type, TweenType::f);
  EXPECT_EQ(t.from, 0);
  EXPECT_EQ(t.to, 10);
  t.Value(4);
  EXPECT_EQ(written, (std::vector<float>{4}));
}

TEST(Tween, EachValueConstructorFillsTheFieldsOfItsKindOnly) {
  int completed = 0;
  Tween v2([](Vec2) {}, Vec2(1, 2), Vec2(3, 4), 1, EasingTypes::BackOut, true, TweenRepeat::PingPong,
           [&] { ++completed; });
  EXPECT_EQ(v2.type, TweenType::v2);
  EXPECT_EQ(v2.fromV2, Vec2(1, 2));
  EXPECT_EQ(v2.toV2, Vec2(3, 4));
  EXPECT_EQ(v2.easeFunc, &Easing::BackOut);
  EXPECT_EQ(v2.time, Tween::timeFunc(true));
  EXPECT_EQ(v2.repeat, TweenRepeat::PingPong);
  v2.OnComplete();
  EXPECT_EQ(completed, 1);
  // Fields of the other kinds stay at their zero defaults, for the colour with alpha 0 as well.
  EXPECT_EQ(v2.fromV3, Vec3());
  EXPECT_EQ(v2.toC, Color(0, 0, 0, 0));

  Tween v3([](Vec3) {}, Vec3(1, 2, 3), Vec3(4, 5, 6), 3, EasingTypes::CubicIn, false, TweenRepeat::Loop);
  EXPECT_EQ(v3.type, TweenType::v3);
  EXPECT_EQ(v3.fromV3, Vec3(1, 2, 3));
  EXPECT_EQ(v3.toV3, Vec3(4, 5, 6));
  EXPECT_EQ(v3.repeat, TweenRepeat::Loop);
  EXPECT_EQ(v3.fromV2, Vec2());

  Tween c([](Color) {}, Color::white(), Color::black(), 0.5f, EasingTypes::SinusoidalIn);
  EXPECT_EQ(c.type, TweenType::c);
  EXPECT_EQ(c.fromC, Color::white());
  EXPECT_EQ(c.toC, Color::black());
  EXPECT_EQ(c.resttime, 0.5f);
  EXPECT_EQ(c.from, 0);
}

TEST(Tween, TheClocksAreSharedAndReadTheScaledAndTheUnscaledFrameTime) {
  EXPECT_EQ(Tween::timeFunc(true), Tween::timeFunc(true));
  EXPECT_EQ(Tween::timeFunc(false), Tween::timeFunc(false));
  EXPECT_NE(Tween::timeFunc(true), Tween::timeFunc(false));

  engine::Engine engine;
  engine::Time::setTimeScale(0.5f);
  // A step of 0.25 s at scale 0.5 gives 0.25 * 0.5 = 0.125 s of scaled time. Both values are exact
  // in binary, so the floats can be compared for equality.
  engine.step(0.25);
  EXPECT_EQ(Tween::timeFunc(false)(), 0.125f);
  EXPECT_EQ(Tween::timeFunc(true)(), 0.25f);
}

TEST(Tween, SwitchTargetsExchangesEveryPairWhateverTheKind) {
  Tween t([](Vec3) {}, Vec3(0, 0, 0), Vec3(1, 2, 3), 1);
  // The constructor filled only the Vec3 pair, so the other pairs get distinct values by hand;
  // otherwise their exchange could not be seen.
  t.from = 5;
  t.to = 6;
  t.fromV2 = Vec2(1, 1);
  t.toV2 = Vec2(2, 2);
  t.fromC = Color::white();
  t.toC = Color::clear();
  t.SwitchTargets();
  EXPECT_EQ(t.fromV3, Vec3(1, 2, 3));
  EXPECT_EQ(t.toV3, Vec3(0, 0, 0));
  EXPECT_EQ(t.from, 6);
  EXPECT_EQ(t.to, 5);
  EXPECT_EQ(t.fromV2, Vec2(2, 2));
  EXPECT_EQ(t.toV2, Vec2(1, 1));
  EXPECT_EQ(t.fromC, Color::clear());
  EXPECT_EQ(t.toC, Color::white());

  int a = 1, b = 2;
  Tween::swap(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST(Tween, APauseHasALengthAndNothingElse) {
  Tween pause(1.5f);
  EXPECT_EQ(pause.originaltime, 1.5f);
  // Unlike a value tween, where both times start equal, a pause begins with nothing in resttime.
  EXPECT_EQ(pause.resttime, 0);
  EXPECT_EQ(pause.type, TweenType::delay);
  EXPECT_EQ(pause.repeat, TweenRepeat::Once);
  EXPECT_EQ(pause.time, nullptr);
  EXPECT_EQ(pause.easeFunc, nullptr);
  EXPECT_FALSE(pause.OnComplete);
  EXPECT_THROW(pause.Value(1), std::logic_error);
}

TEST(Tween, AssigningAValueCallsTheSetterOfThatKindOnce) {
  std::vector<Color> written;
  Tween t([&](Color c) { written.push_back(c); }, Color::white(), Color::black(), 1);
  t.ValueC(Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(written, (std::vector<Color>{Color(0.1f, 0.2f, 0.3f, 0.4f)}));
  EXPECT_THROW(t.Value(1), std::logic_error);
  EXPECT_THROW(t.ValueV2(Vec2()), std::logic_error);
  EXPECT_THROW(t.ValueV3(Vec3()), std::logic_error);
}

TEST(Tween, AnEasingOutsideTheCurvesFailsTheConstruction) {
  // The two numbers lie just below and just above the values that have a curve. The exception
  // comes out of the constructor, so no Tween with such an easing ever exists.
  for (int bad : {-1, 31})
    EXPECT_THROW(Tween([](float) {}, 0, 1, 1, static_cast<EasingTypes>(bad)), std::out_of_range) << bad;
}

}  // namespace
}  // namespace DeziDUzadu
