// The phone keyboard's bridge: the page hears of the field being edited and where it is; the
// page's text, composition and selection become the field's; Enter or a hidden keyboard ends the edit.
#include "platform/app/detail/PageKeyboard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace engine {
void PrintTo(const EditedField& f, std::ostream* out) {
  *out << "{" << f.area.x << ", " << f.area.y << ", " << f.area.width << ", " << f.area.height << "} \"" << f.text
       << "\" caret " << f.caret << " anchor " << f.anchor;
}
}  // namespace engine

namespace {

// The page as a test sees it: every call it got.
struct RecordingPage : KeyboardPage {
  void edit(const EditedField& field) override { edits.push_back(field); }
  void end() override { ++ends; }
  std::vector<EditedField> edits;
  int ends = 0;
};

class PageKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.load([&](Scene&) {
      Image& frame = ui.image("Field", nullptr, {100, 100, 400, 40});
      frame.setRaycastTarget(true);
      Text& text = ui.box("Text", &frame.object(), {0, 0, 400, 40}).addComponent<Text>();
      elsewhere = &ui.image("Elsewhere", nullptr, {600, 600, 50, 50});
      elsewhere->setRaycastTarget(true);
      field = &frame.object().addComponent<InputField>();
      field->setTextComponent(&text);
    });
    field->onValueChanged.addListener([this](std::string s) { changes.push_back(s); });
    field->onEndEdit.addListener([this](std::string s) { ends.push_back(s); });
  }

  // One frame as the browser runs it: the page's calls, the frame, the page told.
  void frame() {
    keyboard.apply();
    ui.frame();
    keyboard.report(fit);
  }
  void click(Vec2 at) {
    ui.input().moveMouse(at);
    ui.input().pressMouse(0);
    frame();
    ui.input().releaseMouse(0);
    frame();
  }

  UiFixture ui;
  // A window of half the screen's size: the page hears of points, y down.
  ScreenFit fit = ScreenFit::of({540, 960}, {1080, 1920});
  RecordingPage page;
  PageKeyboard keyboard{page};
  InputField* field = nullptr;
  Image* elsewhere = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(PageKeyboardTest, ThePageHearsOfTheEditedFieldWhereItIsAndOfTheEditsEnd) {
  frame();
  EXPECT_TRUE(page.edits.empty()) << "nothing is edited yet";
  click({150, 120});
  ASSERT_TRUE(field->isFocused());
  ASSERT_EQ(page.edits.size(), 1u);
  EXPECT_EQ(page.edits[0], (EditedField{{50, 890, 200, 20}, "", 0, 0}));
  frame();
  EXPECT_EQ(page.edits.size(), 1u) << "told once while nothing changes";

  field->setText("abc");  // the program's own change
  frame();
  ASSERT_EQ(page.edits.size(), 2u);
  EXPECT_EQ(page.edits[1], (EditedField{{50, 890, 200, 20}, "abc", 0, 0})) << "the caret where the field keeps it";

  click({620, 620});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(page.ends, 1);
  frame();
  EXPECT_EQ(page.ends, 1);
}

TEST_F(PageKeyboardTest, ThePagesTextCompositionAndSelectionBecomeTheFields) {
  click({150, 120});
  keyboard.edited("Gr\xC3\xBC\xC3\x9F" "e", 5, 5);  // Grüße, in code points
  frame();
  EXPECT_EQ(field->text(), "Gr\xC3\xBC\xC3\x9F" "e");
  EXPECT_EQ(field->caretPosition(), 5u);
  EXPECT_EQ(changes, std::vector<std::string>{"Gr\xC3\xBC\xC3\x9F" "e"});

  // A selection made backwards: the caret at its start.
  keyboard.edited("Gr\xC3\xBC\xC3\x9F" "e", 1, 4);
  frame();
  EXPECT_EQ(field->caretPosition(), 1u);
  EXPECT_EQ(field->selectionAnchorPosition(), 4u);

  // A composition shows in the field as it goes, then gives way to what it composed.
  keyboard.edited("ni", 2, 2);
  frame();
  EXPECT_EQ(field->text(), "ni");
  keyboard.edited("\xE3\x81\xAB", 1, 1);  // に
  frame();
  EXPECT_EQ(field->text(), "\xE3\x81\xAB");
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(page.edits.size(), 1u) << "the page is not told back what it sent";
  EXPECT_TRUE(ends.empty()) << "still editing";
}

TEST_F(PageKeyboardTest, AFieldThatKeepsLessThanThePageSentSetsThePageRight) {
  field->setCharacterLimit(4);
  click({150, 120});
  keyboard.edited("20245", 5, 5);
  frame();
  EXPECT_EQ(field->text(), "2024");
  ASSERT_EQ(page.edits.size(), 2u);
  EXPECT_EQ(page.edits[1], (EditedField{{50, 890, 200, 20}, "2024", 4, 4}));
}

TEST_F(PageKeyboardTest, EnterOrTheKeyboardPutAwayEndsTheEdit) {
  click({150, 120});
  keyboard.edited("1999", 4, 4);
  keyboard.finished();
  frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "1999") << "the last edit comes first";
  EXPECT_EQ(ends, std::vector<std::string>{"1999"});
  EXPECT_EQ(page.ends, 1);
}

TEST_F(PageKeyboardTest, CallsForAFieldNoLongerEditedAreDropped) {
  click({150, 120});
  click({620, 620});
  keyboard.edited("late", 4, 4);
  keyboard.finished();
  frame();
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(ends, std::vector<std::string>{""}) << "only the end that the click made";
}

TEST_F(PageKeyboardTest, APressIsOnAnEditableFieldOverItsFrameOrItsTextOnly) {
  frame();
  EXPECT_TRUE(PageKeyboard::editableAt(*ui.scene, {150, 120}));
  EXPECT_TRUE(PageKeyboard::editableAt(*ui.scene, {499, 139}));
  EXPECT_FALSE(PageKeyboard::editableAt(*ui.scene, {620, 620})) << "another graphic";
  EXPECT_FALSE(PageKeyboard::editableAt(*ui.scene, {800, 120})) << "nothing";
  field->setInteractable(false);
  EXPECT_FALSE(PageKeyboard::editableAt(*ui.scene, {150, 120}));
}

}  // namespace
