// Buttons: clicks, submits, usability and tints; toggles and toggle groups.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

TEST(Button, ClickAndSubmitRaiseOnClickOnlyWhileItCanBeUsed) {
  UiFixture ui;
  Button* button = nullptr;
  CanvasGroup* group = nullptr;
  ui.load([&](Scene&) {
    SceneObject& panel = ui.box("Panel", nullptr, {0, 0, 500, 500});
    group = &panel.addComponent<CanvasGroup>();
    button = &ui.image("Button", &panel, {0, 0, 100, 100}).object().addComponent<Button>();
  });
  int clicks = 0;
  button->onClick.addListener([&] { ++clicks; });
  ui.click({50, 50});
  // Return reaches the button because the click before it left it selected. One click and one
  // submit make two.
  ui.tap(KeyCode::Return);
  EXPECT_EQ(clicks, 2);
  group->setInteractable(false);
  ui.click({50, 50});
  EXPECT_EQ(clicks, 2) << "a group above that takes no input disables it";
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  // The group is released first, so that the button's own flag is the only thing blocking the last
  // click.
  group->setInteractable(true);
  button->setInteractable(false);
  ui.click({50, 50});
  EXPECT_EQ(clicks, 2);
}

TEST(Button, TheTargetGraphicIsTintedByState) {
  UiFixture ui;
  Button* button = nullptr;
  Image* image = nullptr;
  ui.load([&](Scene&) {
    image = &ui.image("Button", nullptr, {0, 0, 100, 100});
    button = &image->object().addComponent<Button>();
    ColorBlock colors;
    // Without a fade each tint is complete as soon as the state changes, so the checks below need
    // no frames in between.
    colors.fadeDuration = 0;
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.selectedColor = {0.7f, 0.7f, 0.7f, 1};
    button->setColors(colors);
  });
  EXPECT_EQ(image->tint(), Color::white());
  ui.moveTo({50, 50});
  EXPECT_EQ(image->tint(), (Color{0.9f, 0.9f, 0.9f, 1}));
  ui.press({50, 50});
  EXPECT_EQ(image->tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  ui.release({50, 50});
  EXPECT_EQ(image->tint(), (Color{0.7f, 0.7f, 0.7f, 1})) << "selected wins over highlighted";
  button->setInteractable(false);
  // The block above leaves disabledColor alone, so a default ColorBlock supplies the expected
  // value.
  EXPECT_EQ(image->tint(), (ColorBlock{}.disabledColor));
  EXPECT_EQ(image->color(), Color::white()) << "the scene's colour is left alone";
}

TEST(Button, TintsFadeOverTheFadeDurationOnTheRealClock) {
  UiFixture ui;
  Image* image = nullptr;
  ui.load([&](Scene&) {
    image = &ui.image("Button", nullptr, {0, 0, 100, 100});
    image->object().addComponent<Button>();  // 0.1 s fades by default
  });
  // Game time stands still from here on, so the fade can only advance on the real clock.
  Time::setTimeScale(0);
  ui.moveTo({50, 50});
  float highlighted = ColorBlock{}.highlightedColor.r;
  // Entering the button only starts the fade; the tint first moves in the next frame.
  EXPECT_EQ(image->tint().r, 1);
  ui.frames(3);  // 0.05 s
  // 0.05 s is half of the 0.1 s fade, so the tint lies midway between 1 and the highlighted value.
  // Six more frames take it past the end.
  EXPECT_NEAR(image->tint().r, (1 + highlighted) / 2, 1e-4);
  ui.frames(6);
  EXPECT_EQ(image->tint().r, highlighted);
}

// Lays out three toggles in one group, side by side and 100 wide, so x = 150 hits the middle one.
// Each has a checkmark as its graphic.
class Toggles : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.load([&](Scene&) {
      group = &ui.box("Group", nullptr, {0, 0, 500, 100}).addComponent<ToggleGroup>();
      for (int i = 0; i < 3; ++i) {
        Image& box = ui.image(std::string(1, static_cast<char>('0' + i)), nullptr, {100.0f * i, 0, 100, 100});
        Image& check = ui.image("Check", &box.object(), {0, 0, 50, 50});
        toggles[i] = &box.object().addComponent<Toggle>();
        toggles[i]->setGraphic(&check);
        toggles[i]->setGroup(group);
        checks[i] = &check;
      }
    });
    // Listeners are added after loading, so the group's own switching at the start is not
    // recorded. Each change is stored as index * 10 plus the new state: 0 means toggle 0 went off,
    // 11 means toggle 1 went on.
    for (int i = 0; i < 3; ++i)
      toggles[i]->onValueChanged.addListener([this, i](bool on) { changes.push_back(i * 10 + on); });
  }
  UiFixture ui;
  ToggleGroup* group = nullptr;
  Toggle* toggles[3] = {};
  Image* checks[3] = {};
  std::vector<int> changes;
};

TEST_F(Toggles, AGroupKeepsExactlyOneOnAndItsCheckmarkShows) {
  EXPECT_TRUE(toggles[0]->isOn()) << "the group switched its first toggle on at the start";
  EXPECT_EQ(checks[0]->tint().a, 1);
  EXPECT_EQ(checks[1]->tint().a, 0);
  ui.click({150, 50});
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(changes, (std::vector<int>{0, 11})) << "the old one turns off first";
  ui.click({150, 50});
  EXPECT_TRUE(toggles[1]->isOn()) << "the last one on cannot be switched off";
  // Lifts the rule that one toggle stays on, after which the same click that had no effect before
  // leaves the whole group off.
  group->setAllowSwitchOff(true);
  ui.click({150, 50});
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_FALSE(group->anyTogglesOn());
}

TEST_F(Toggles, WithoutNotifyChangesTheStateQuietly) {
  // The group still acts and switches toggle 0 off, but neither toggle tells its listeners.
  toggles[2]->setIsOnWithoutNotify(true);
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(changes.empty());
  toggles[2]->setGroup(nullptr);
  // In a shared group this would switch toggle 2 off.
  toggles[0]->setIsOn(true);
  EXPECT_TRUE(toggles[2]->isOn()) << "out of the group it is independent";
}

}  // namespace
