// A user interface loaded from a scene file through the component registry.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicWalk.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/support/SceneTextFixture.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// References inside this text are absolute paths with a leading slash, and ":Slider" after a path
// picks one component of the object. Some of them point forward: Volume names Music before Music
// appears, so a reference can only be resolved once the objects exist. The rows get their heights
// from minHeight, and childForceExpandHeight is false so that spare panel height does not stretch
// them; the positions checked in the test depend on both.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Canvas", "rect": {}, "components": [
     {"type": "Canvas", "sortingOrder": 3},
     {"type": "CanvasScaler", "referenceResolution": [540, 960]}],
   "children": [
     {"name": "Panel", "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [0, 0]}, "components": [
        {"type": "Image", "color": "#203040FF", "imageType": "Sliced"},
        {"type": "CanvasGroup", "alpha": 0.5},
        {"type": "VerticalLayoutGroup", "spacing": 10, "padding": {"left": 20, "right": 20, "top": 30, "bottom": 0},
         "childForceExpandHeight": false}],
      "children": [
        {"name": "Title", "rect": {}, "components": [
           {"type": "Text", "text": "Settings", "fontSize": 40, "alignment": "MiddleCenter", "fontStyle": "Bold"},
           {"type": "LayoutElement", "minHeight": 60}]},
        {"name": "Volume", "rect": {}, "components": [
           {"type": "Slider", "maxValue": 10, "value": 4, "wholeNumbers": true, "fillRect": "/Canvas/Panel/Volume/Fill",
            "colors": {"fadeDuration": 0}, "navigation": {"mode": "Explicit", "selectOnDown": "/Canvas/Panel/Music"}},
           {"type": "LayoutElement", "minHeight": 40}],
         "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Image"}]}]},
        {"name": "Music", "rect": {}, "components": [
           {"type": "Image"},
           {"type": "Toggle", "isOn": true,
            "onValueChanged": [{"target": "/Canvas/Panel/Volume:Slider", "method": "setValue", "argument": 9}]},
           {"type": "LayoutElement", "minHeight": 40}]},
        {"name": "Name", "rect": {}, "components": [
           {"type": "Image"},
           {"type": "InputField", "text": "Ada", "characterLimit": 12, "textComponent": "/Canvas/Panel/Name/Label"},
           {"type": "LayoutElement", "minHeight": 40}],
         "children": [{"name": "Label", "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [0, 0]},
                       "components": [{"type": "Text"}]}]},
        {"name": "Close", "rect": {}, "components": [
           {"type": "Image"},
           {"type": "Button", "onClick": [{"target": "/Canvas/Panel", "method": "SetActive", "argument": false}]},
           {"type": "LayoutElement", "minHeight": 80}]}]}]}]})";

// Goes from stored fields to behaviour: values read from the components first, then layout,
// inherited alpha, and last the two event listeners. The order matters, because the toggle changes
// the slider and the final click switches the whole panel off.
TEST(SceneFile, BuildsAUserInterfaceFromItsFieldsAndEvents) {
  UiFixture ui;
  // The scene is loaded through ui.f and not through ui.load, so ui.scene and ui.canvas stay null
  // here and the fixture's box and image helpers cannot be used. Objects are looked up by path
  // instead.
  const engine::Fault fault = testing_support::loadText(ui.f, kMenu, "menu.json");
  ASSERT_FALSE(fault) << fault.message();
  ui.frame();
  Scene& s = ui.f.scene();
  auto* canvas = s.find("Canvas")->getComponent<Canvas>();
  EXPECT_EQ(canvas->sortingOrder(), 3);
  // Both axes agree on the factor, 1080 / 540 = 2 and 1920 / 960 = 2, so the result does not
  // depend on which of them the scaler matches.
  EXPECT_EQ(canvas->scaleFactor(), 2) << "a 1080-wide screen for a 540-wide design";
  EXPECT_EQ(s.find("Canvas/Panel")->getComponent<Image>()->type(), Image::Type::Sliced);
  EXPECT_EQ(s.find("Canvas/Panel/Title")->getComponent<Text>()->fontStyle(), FontStyle::Bold);

  auto* slider = s.find("Canvas/Panel/Volume")->getComponent<Slider>();
  EXPECT_EQ(slider->value(), 4);
  // The slider drives the fill through its anchors: value 4 of 10 puts the right anchor at 0.4 of
  // the parent's width.
  EXPECT_EQ(slider->fillRect()->anchorMax().x, 0.4f);
  // The link is typed as Selectable, and the Toggle on Music is what answers to that type.
  EXPECT_EQ(slider->navigation().selectOnDown.get(), s.find("Canvas/Panel/Music")->getComponent<Selectable>());
  auto* field = s.find("Canvas/Panel/Name")->getComponent<InputField>();
  // Label has no text of its own in the scene; "Ada" reaches it from the InputField through
  // textComponent.
  EXPECT_EQ(s.find("Canvas/Panel/Name/Label")->getComponent<Text>()->text(), "Ada");
  EXPECT_EQ(field->characterLimit(), 12);

  // Laid out: 30 padding, then 60, 40, 40, 40, 80 with 10 between, in canvas units (× 2 on screen).
  auto top = [&](const char* path) { return s.find(path)->rectTransform()->worldCorners()[1].y; };
  // Corner 1 is the top left one and y grows upwards, so distances are taken off the screen
  // height: 1920 - 60 = 1860 for Title, and 1920 - 2 * 250 = 1420 for Close.
  EXPECT_FLOAT_EQ(top("Canvas/Panel/Title"), 1920 - 2 * 30);
  EXPECT_FLOAT_EQ(top("Canvas/Panel/Close"), 1920 - 2 * (30 + 60 + 10 + 40 + 10 + 40 + 10 + 40 + 10));

  // Each visited graphic overwrites the variable, so the check sees the last one drawn. Its 0.5
  // comes from the CanvasGroup on Panel, as no graphic sets an alpha below one itself. Starting at
  // 0 makes the test fail if nothing is drawn.
  float alpha = 0;
  forEachGraphicInDrawOrder(s, [&](const DrawItem& item) { alpha = item.alpha; });
  EXPECT_EQ(alpha, 0.5f);

  // The listener passes the 9 written in the scene, not the toggle's new state, so switching off
  // moves the slider from 4 to 9.
  s.find("Canvas/Panel/Music")->getComponent<Toggle>()->setIsOn(false);
  EXPECT_EQ(slider->value(), 9) << "the scene's listener ran with its fixed argument";
  // Corner 0 is the bottom left one; five pixels inwards on both axes lands inside the button and
  // clear of its edge. The position is read while the panel is still active.
  Vec2 close = s.find("Canvas/Panel/Close")->rectTransform()->worldCorners()[0].xy() + Vec2{5, 5};
  ui.click(close);
  EXPECT_FALSE(s.find("Canvas/Panel")->activeSelf());
}

TEST(SceneFile, RefusesBadUiValuesWithOneMessage) {
  UiFixture ui;
  const engine::Fault fault = testing_support::loadText(
      ui.f, R"({"objects": [{"name": "A", "components": [{"type": "Image", "imageType": "Tiled"}]}]})", "bad.json");
  ASSERT_TRUE(fault);
  // The whole message is compared: file name, path to the value within the JSON, the refused value
  // in quotes, then the type that lacks it. The indices in the path count from zero.
  EXPECT_EQ(fault.message(), R"(bad.json: /objects/0/components/0/imageType: "Tiled" is not a value of Image.Type)");
}

}  // namespace
