// The toast scene: ToastTest reads the typed title and number of seconds.
#include "examples/ToastTest.h"

#include <gtest/gtest.h>

#include "platform/ui/InputField.h"
#include "ui/dialogs/AnimatorToast.h"
#include "tests/examples/ExampleHarness.h"

namespace examples_test {
namespace {

using DeziDUzadu::AnimatorToast;
using DeziDUzadu::ToastTest;

struct SecondsCase {
  const char* typedSeconds;
  int seconds;
};

class ToastScene : public ::testing::TestWithParam<SecondsCase> {};

TEST_P(ToastScene, ShowsTheTitleForTheTypedSecondsOrTwo) {
  Harness h;
  ASSERT_TRUE(h.load("assets/scenes/Toasts.json"));
  h.step();
  component<ui::InputField>(h, "Canvas/Form/Title").setText("Saved");
  component<ui::InputField>(h, "Canvas/Form/Seconds").setText(GetParam().typedSeconds);
  h.click(part(h, "Canvas/Form/Show"));

  SceneObject& notifications = part(h, "Canvas/Notifications");
  ASSERT_EQ(notifications.childCount(), 1u);
  SceneObject& toast = *notifications.child(0);
  const int seconds = GetParam().seconds;
  EXPECT_EQ(textOf(h, "Canvas/Notifications/" + toast.name() + "/Card/Header"), "Saved");
  EXPECT_EQ(textOf(h, "Canvas/Notifications/" + toast.name() + "/Card/Body"),
            "This Notification will disappear in " + std::to_string(seconds) + " seconds.");
  auto& shown = *toast.getComponent<AnimatorToast>();
  // The click's release was one frame ago.
  h.steps(seconds * 60 - 2);
  EXPECT_TRUE(shown.IsShowing());
  h.steps(2);
  EXPECT_FALSE(shown.IsShowing());
  EXPECT_TRUE(h.logLines().empty());
}

// Three notifications stacked, all gone, then two more: the second of those stands right below
// the first, as if the hidden copies between them were not there.
TEST(ToastStack, HiddenCopiesTakeNoSpace) {
  Harness h;
  ASSERT_TRUE(h.load("assets/scenes/Toasts.json"));
  h.step();
  component<ui::InputField>(h, "Canvas/Form/Seconds").setText("1");
  SceneObject& show = part(h, "Canvas/Form/Show");
  for (int i = 0; i < 3; ++i) h.click(show);
  h.steps(120);
  h.click(show);
  h.click(show);
  h.steps(30);  // dropped in
  SceneObject& notifications = part(h, "Canvas/Notifications");
  ASSERT_EQ(notifications.childCount(), 4u) << "the registered toast and three copies";
  const SceneObject& first = *notifications.child(0);
  const SceneObject& newest = *notifications.child(3);
  ASSERT_TRUE(first.getComponent<AnimatorToast>()->IsShowing());
  ASSERT_TRUE(newest.getComponent<AnimatorToast>()->IsShowing());
  EXPECT_FLOAT_EQ(newest.rectTransform()->worldCorners()[1].y, first.rectTransform()->worldCorners()[0].y);
}

INSTANTIATE_TEST_SUITE_P(TypedSeconds, ToastScene,
                         ::testing::Values(SecondsCase{"5", 5}, SecondsCase{"abc", 2}, SecondsCase{"", 2}, SecondsCase{"3.5", 2}, SecondsCase{" 3 ", 3}));

}  // namespace
}  // namespace examples_test
