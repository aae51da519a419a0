/*
 * Checks how keys move the selection between three stacked input fields. The fixture builds the
 * fields, a test puts the selection on one of them through the event system, and press() feeds in
 * keys and runs frames before the new selection is read. The selection lives in the event system,
 * so load() and a first selection come before the key presses, except where a test wants nothing
 * selected.
 */
#include <gtest/gtest.h>

#include "platform/ui/InputField.h"
#include "tests/ui/lists/ListsFixture.h"
#include "ui/lists/InputNavigation.h"

using namespace lists_test;
using DeziDUzadu::InputNavigation;

namespace {

// Three input fields stacked from the top, each moving on with the keys.
class FormNavigation : public ::testing::Test {
 protected:
  void load(const std::string& secondFields = "{}") {
    ui.load([&](Scene&) {
      for (int i = 0; i < 3; ++i) {
        SceneObject& o = ui.image("Field" + std::to_string(i), nullptr, {100, 700 - 100.0f * i, 300, 60}).object();
        o.addComponent<InputField>();
        auto& navigation = o.addComponent<InputNavigation>();
        if (i == 1) setSceneFields(navigation, secondFields);
        fields.push_back(&o);
      }
    });
    ui.frame();
  }
  // The keys go down together before the first frame, so one frame sees them at once. The release
  // gets a frame of its own, so pressing the same key again counts as a new press.
  void press(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) ui.input().pressKey(k);
    ui.frame();
    for (KeyCode k : keys) ui.input().releaseKey(k);
    ui.frame();
  }
  SceneObject* selection() { return ui.events().currentSelectedGameObject(); }

  UiFixture ui;
  std::vector<SceneObject*> fields;
};

TEST_F(FormNavigation, EachKeyPressMovesOneFieldAndNothingHappensAtTheEnds) {
  load();
  struct Step {
    KeyCode key;
    int to;
  };
  const Step steps[] = {{KeyCode::Tab, 1}, {KeyCode::UpArrow, 0}, {KeyCode::UpArrow, 0},   {KeyCode::DownArrow, 1},
                        {KeyCode::Tab, 2}, {KeyCode::Tab, 2},     {KeyCode::DownArrow, 2}, {KeyCode::UpArrow, 1}};
  ui.events().setSelectedGameObject(fields[0]);
  ui.frame();
  for (const Step& s : steps) {
    press({s.key});
    EXPECT_EQ(selection(), fields[s.to]) << "key " << static_cast<int>(s.key);
  }
}

TEST_F(FormNavigation, TabWithTheUpArrowInOneFrameMovesDown) {
  load();
  ui.events().setSelectedGameObject(fields[1]);
  ui.frame();
  press({KeyCode::UpArrow, KeyCode::Tab});
  EXPECT_EQ(selection(), fields[2]);
}

TEST_F(FormNavigation, AControlWithoutTheSelectionIgnoresTheKeys) {
  load();
  press({KeyCode::Tab});
  EXPECT_EQ(selection(), nullptr);
  ui.events().setSelectedGameObject(fields[0]);
  // Field 0 gains and loses the selection before the key arrives, so having been selected once
  // must not be enough to react.
  ui.events().setSelectedGameObject(nullptr);
  ui.frame();
  press({KeyCode::DownArrow});
  EXPECT_EQ(selection(), nullptr);
}

TEST_F(FormNavigation, EmptyKeyListsSwitchTheirDirectionOff) {
  load(R"({"switchKeysDown": [], "switchKeysUp": [9]})");
  ui.events().setSelectedGameObject(fields[1]);
  ui.frame();
  press({KeyCode::DownArrow});
  EXPECT_EQ(selection(), fields[1]);
  press({KeyCode::Tab});
  EXPECT_EQ(selection(), fields[0]) << "Tab now moves up";
}

}  // namespace
