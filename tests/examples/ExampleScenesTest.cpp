// Every example scene loads from its file and runs five seconds without a word in the log.
#include <gtest/gtest.h>

#include <string>

#include "tests/examples/ExampleHarness.h"

namespace examples_test {
namespace {

class ExampleScene : public ::testing::TestWithParam<std::string> {};

TEST_P(ExampleScene, LoadsAndRunsThreeHundredFramesQuietly) {
  Harness h;
  ASSERT_TRUE(h.load("assets/scenes/" + GetParam() + ".json")) << (h.logLines().empty() ? "" : h.logLines()[0]);
  h.steps(300);
  h.renderOffscreen();
  EXPECT_EQ(h.scene().name(), GetParam()) << "no scene change within five seconds";
  for (const std::string& line : h.logLines()) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleScene,
                         ::testing::Values("AnimationExample", "Inventory", "ColorPalette", "EasingTween", "Map",
                                           "Loading", "Modals", "Rotator", "Toasts", "Validation"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace examples_test
