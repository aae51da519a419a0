/*
 * Runs MockLoader in a scene made from text, with a filled bar, a message and a list of steps, and
 * checks what the player sees at chosen frames. The menu it opens at the end is replaced by an
 * empty scene, so no scene file is needed. Lists of three, one and no steps are covered.
 */
#include "examples/MockLoader.h"

#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/ui/Image.h"
#include "tests/examples/ExampleHarness.h"

namespace examples_test {
namespace {

// steps is a whole JSON array. The bar starts empty and is driven through its ImageFillEaser,
// which the loader refers to instead of the image.
std::string loaderScene(const std::string& steps) {
  return R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Bar", "rect": {}, "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0},
                                               {"type": "ImageFillEaser", "image": "/Canvas/Bar:Image"}]},
    {"name": "Message", "rect": {}, "components": [{"type": "Text"}]},
    {"name": "Loader", "components": [{"type": "MockLoader", "loadingImage": "/Canvas/Bar:ImageFillEaser",
      "loadingText": "/Canvas/Message:Text",
      "steps": )" + steps + "}]}]}]}";
}

// The main menu stands in as an empty scene.
void listTheMenu(Harness& h) {
  // The name must be the one the loader asks for, since the test recognises the opened scene by
  // it.
  h.engine().scenes().setBuildList({{0, "MainMenue", ""}});
  h.engine().scenes().setBuilder([](Scene&, const BuildEntry&) { return true; });
}

TEST(MockLoader, ShowsEachStepTwoSecondsApartWithTheBarFillingThenOpensTheMainMenu) {
  Harness h;
  listTheMenu(h);
  buildFromText(h, loaderScene(R"([{"loadMessage": "one"}, {"loadMessage": "two"}, {"loadMessage": "three"}])"));
  const std::string loader = h.scene().name();
  auto fill = [&] { return component<ui::Image>(h, "Canvas/Bar").fillAmount(); };
  auto message = [&] { return textOf(h, "Canvas/Message"); };

  struct Moment {
    int frame;  // 60 a second
    const char* message;
    float fill;
  };
  // The fill aims at the step's number over the count, 1/3, 2/3 and 1. Steps change near frames
  // 120 and 240, so 115 and 235 lie just before a change, and the others leave the bar time to
  // settle.
  const Moment moments[] = {{0, "one", 0}, {30, "one", 1 / 3.0f},     {115, "one", 1 / 3.0f},
                            {150, "two", 2 / 3.0f}, {235, "two", 2 / 3.0f}, {265, "three", 1}};
  int frame = 0;
  for (const Moment& m : moments) {
    // Frames in the table are absolute, so only the difference is stepped: from 30 to 115 that is
    // 85.
    h.steps(m.frame - frame);
    frame = m.frame;
    EXPECT_EQ(message(), m.message) << "frame " << frame;
    EXPECT_NEAR(fill(), m.fill, 1e-4) << "frame " << frame;
  }
  EXPECT_EQ(h.scene().name(), loader) << "half a second after the last step";
  h.steps(10);
  EXPECT_EQ(h.scene().name(), "MainMenue");
  EXPECT_TRUE(h.logLines().empty());
}

TEST(MockLoader, StaysOnItsOnlyStepAndWithoutStepsSaysSo) {
  Harness one;
  listTheMenu(one);
  buildFromText(one, loaderScene(R"([{"loadMessage": "one"}])"));
  const std::string loader = one.scene().name();
  // Ten seconds are far longer than the three-step list needs to reach the menu, so a change of
  // scene would show.
  one.steps(600);
  EXPECT_EQ(textOf(one, "Canvas/Message"), "one");
  EXPECT_FLOAT_EQ(component<ui::Image>(one, "Canvas/Bar").fillAmount(), 1);
  EXPECT_EQ(one.scene().name(), loader);

  // No menu is listed and no frame is stepped here, as the message is expected as soon as the
  // scene is built.
  Harness none;
  buildFromText(none, loaderScene("[]"));
  EXPECT_TRUE(none.logContains("MockLoader on 'Loader': no loading steps, so nothing loads"));
}

}  // namespace
}  // namespace examples_test
