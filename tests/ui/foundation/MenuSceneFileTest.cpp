/*
 * Loads a whole menu scene from JSON text and plays through it with key taps and clicks, so the
 * links made by object path, component type and method name are tested along with the menus
 * themselves. Everything runs in one test, because each step starts from the menu state that the
 * step before it left behind. The waits between the steps follow from the animation lengths in the
 * scene text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "tests/support/SceneTextFixture.h"
#include "tests/ui/foundation/UiSceneFixture.h"
#include "ui/foundation/SimpleFader.h"
#include "ui/foundation/UIMenu.h"

namespace DeziDUzadu {
namespace {

using engine::KeyCode;
using engine::ui::CanvasGroup;

// A main menu driven by the menu animation (opened by Space through a key event), a settings
// menu that slides in from the right while it fades, Escape and a back button to return, and a
// play button that fades out to level 2.
constexpr const char* kMenus = R"({"objects": [
  {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Main", "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [0, 0]}, "components": [
       {"type": "Image", "color": "#1B2A3AFF"},
       {"type": "CanvasGroup"},
       {"type": "Animator", "controller": "animations/Menu.json"},
       {"type": "AnimatorTransition", "anim": "/Canvas/Main", "animationLength": 0.3},
       {"type": "CanvasGroupTransition", "onlyInteractableAndRayCast": true, "animationLength": 0},
       {"type": "SetAnimatorBool"},
       {"type": "UIMenu"}],
     "children": [
       {"name": "SettingsButton", "rect": {"anchors": [0.1, 0.5, 0.9, 0.6], "sizeDelta": [0, 0]}, "components": [
          {"type": "Image", "color": "#3D7BD9FF"},
          {"type": "Button", "onClick": [
             {"target": "/Canvas/Main:UIMenu", "method": "openNext", "argument": "/Canvas/Settings:UIMenu"}]}]},
       {"name": "PlayButton", "rect": {"anchors": [0.1, 0.3, 0.9, 0.4], "sizeDelta": [0, 0]}, "components": [
          {"type": "Image", "color": "#3DBF6BFF"},
          {"type": "Button", "onClick": [
             {"target": "/Canvas/Levels:FadingLevelChanger", "method": "changeLevelTo", "argument": 2}]}]}]},
    {"name": "Settings", "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [0, 0], "anchoredPosition": [1080, 0]},
     "components": [
       {"type": "Image", "color": "#2A1B3AFF"},
       {"type": "CanvasGroup", "alpha": 0, "interactable": false, "blocksRaycasts": false},
       {"type": "CanvasGroupTransition", "animationLength": 0.25, "easing": 2},
       {"type": "TransformTransition", "openTarget": "/Canvas/SettingsShown", "closeTarget": "/Canvas/SettingsHidden",
        "propertyToAnimate": "Position", "easing": 2, "animationLength": 0.4},
       {"type": "UIMenu", "sequential": false, "higerMenu": "/Canvas/Main:UIMenu"}],
     "children": [
       {"name": "BackButton", "rect": {"anchors": [0.1, 0.1, 0.9, 0.2], "sizeDelta": [0, 0]}, "components": [
          {"type": "Image", "color": "#D9533DFF"},
          {"type": "Button", "onClick": [
             {"target": "/Canvas/Settings:UIMenu", "method": "returnToHigherMenuInstanceMethod"}]}]}]},
    {"name": "SettingsShown", "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [0, 0]}},
    {"name": "SettingsHidden", "rect": {"anchors": [0, 0, 1, 1], "sizeDelta": [0, 0], "anchoredPosition": [1080, 0]}},
    {"name": "Levels", "components": [{"type": "FadingLevelChanger", "animationLength": 0.5}]},
    {"name": "Fader", "components": [{"type": "SimpleFader", "animationLength": 0.4}]}]},
  {"name": "Keys", "components": [
     {"type": "ReturnController", "returnKey": 27},
     {"type": "KeyCodeEvent", "keys": [32, 13], "keyPressEvent": [
        {"target": "/Canvas/Main:SetAnimatorBool", "method": "toggleBool", "argument": "open"}]}]}]})";

class MenuSceneFileTest : public UiSceneFixture {
 protected:
  void SetUp() override {
    // The 2 is the argument that the play button passes to changeLevelTo, so a click on that
    // button has to end at Forest.
    f.engine().scenes().setBuildList({{2, "Forest", ""}});
    // The builder only records the entry's name and reports success, so a level change can be
    // observed without any real level.
    f.engine().scenes().setBuilder([this](engine::Scene&, const engine::BuildEntry& entry) {
      loaded.push_back(entry.name);
      return true;
    });
    const engine::Fault fault = testing_support::loadText(f, kMenus, "menus.json");
    // A fatal failure in SetUp keeps the test body from running, which would otherwise use menu
    // pointers that are still null.
    ASSERT_FALSE(fault) << fault.message();
    frames(1);
    main = f.scene().find("Canvas/Main")->getComponent<UIMenu>();
    settings = f.scene().find("Canvas/Settings")->getComponent<UIMenu>();
  }
  float alpha(const UIMenu* menu) { return menu->getComponent<CanvasGroup>()->alpha(); }

  UIMenu* main = nullptr;
  UIMenu* settings = nullptr;
  std::vector<std::string> loaded;
};

TEST_F(MenuSceneFileTest, MenusFromASceneFileOpenReturnAndChangeTheLevel) {
  EXPECT_FLOAT_EQ(alpha(main), 0) << "the menu animation starts closed";
  // The key event calls toggleBool, which turns the bool "open" from false to true; the 0.4
  // seconds that follow outlast the menu animation.
  tap(KeyCode::Space);
  seconds(0.4);
  EXPECT_FLOAT_EQ(alpha(main), 1);

  // The canvas measures 1080 by 1920 and the click goes to the middle of the button's anchors: 0.5
  // * 1080 = 540 and 0.55 * 1920 = 1056.
  click({540, 1056});  // the settings button
  EXPECT_EQ(UIMenu::currentMenu(), settings);
  EXPECT_FALSE(main->getComponent<CanvasGroup>()->interactable()) << "the closing menu takes no input";
  // The main menu closes before the next one opens, and its longest transition lasts 0.3 seconds,
  // so after 0.25 the settings menu has not begun to fade in.
  seconds(0.25);
  EXPECT_FLOAT_EQ(alpha(settings), 0) << "waiting for the main menu to close";
  seconds(0.1);
  EXPECT_FLOAT_EQ(alpha(main), 0);
  // The settings menu starts at about 0.3 seconds and its slide takes 0.4, so it arrives near 0.7;
  // the checks come at 0.75.
  seconds(0.4);
  EXPECT_FLOAT_EQ(alpha(settings), 1);
  EXPECT_NEAR(settings->transform().position().x, 540, 1e-2) << "slid in";

  tap(KeyCode::Escape);
  EXPECT_EQ(UIMenu::currentMenu(), main);
  // Enough for both menus only because they overlap: the slide out takes 0.4 seconds and the main
  // menu's animation 0.3, which in sequence would need 0.7.
  seconds(0.4);
  EXPECT_FLOAT_EQ(alpha(settings), 0);
  // The hidden place lies 1080 to the right of the centre: 540 + 1080 = 1620.
  EXPECT_NEAR(settings->transform().position().x, 1620, 1e-2) << "slid out";
  EXPECT_FLOAT_EQ(alpha(main), 1) << "both at once: the settings menu does not wait";

  main->openNext(settings);
  // Closing and opening in sequence take 0.3 + 0.4 = 0.7 seconds, so the back button has reached
  // its place before the click, at 0.15 * 1920 = 288.
  seconds(0.8);
  click({540, 288});  // the back button
  EXPECT_EQ(UIMenu::currentMenu(), main);
  seconds(0.5);

  EXPECT_FLOAT_EQ(SimpleFader::instance().animationLength, 0.4f) << "the scene's fader";
  // The middle of the play button's anchors is 0.35 * 1920 = 672.
  click({540, 672});  // the play button
  seconds(0.5);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Forest"}));
}

}  // namespace
}  // namespace DeziDUzadu
