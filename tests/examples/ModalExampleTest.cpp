// The modal scene: ModalTest's dialog and the feedback of its three buttons.
#include "examples/ModalTest.h"

#include <gtest/gtest.h>

#include "ui/dialogs/ModalManager.h"
#include "tests/examples/ExampleHarness.h"

namespace examples_test {
namespace {

using DeziDUzadu::ModalManager;

// button is the object's name under the dialog window and is appended to its path; feedback is the
// exact text expected after that button is clicked.
struct AnswerCase {
  const char* button;
  const char* feedback;
};

class ModalScene : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ModalScene, EachAnswerIsReportedAndClosesTheDialog) {
  Harness h;
  ASSERT_TRUE(h.load("assets/scenes/Modals.json"));
  h.step();
  const std::string window = "Canvas/Modals/Dialog/Content/Window/";
  // Read before Open is clicked, so the body text must be in place from start-up and not from the
  // opening.
  EXPECT_NE(textOf(h, window + "Body").find("template"), std::string::npos) << "set up when the scene started";

  h.click(part(h, "Canvas/Open"));
  h.steps(20);
  ASSERT_NE(ModalManager::instance().ActiveModal(), nullptr);
  ASSERT_TRUE(part(h, "Canvas/Modals/Dialog/Content").activeSelf()) << "the dialog shows";

  h.click(part(h, window + GetParam().button));
  // The answer and the manager's empty slot are checked right after the click, with no extra
  // frames. Only the content object's switching off gets 30 more frames, so the dialog counts as
  // closed before it is gone from view.
  EXPECT_EQ(textOf(h, "Canvas/Answers/Feedback/Text"), GetParam().feedback);
  EXPECT_EQ(ModalManager::instance().ActiveModal(), nullptr);
  h.steps(30);
  EXPECT_FALSE(part(h, "Canvas/Modals/Dialog/Content").activeSelf()) << "the dialog has closed";
  EXPECT_TRUE(h.logLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ModalScene,
                         ::testing::Values(AnswerCase{"Accept", "Accepted"}, AnswerCase{"Refuse", "Refused"},
                                           AnswerCase{"Cancel", "Canceled"}));

}  // namespace
}  // namespace examples_test
