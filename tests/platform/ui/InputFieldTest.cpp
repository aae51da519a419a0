// Input fields: UTF-8 editing, the two events, selection, clipboard, key repeat, caret.
#include <gtest/gtest.h>

#include "platform/ui/Clipboard.h"
#include "platform/ui/InputCaret.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextEditBuffer.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

// Checks text editing at two levels: the buffer alone, then an input field driven by keys, typing
// and the pointer. The field tests share a fixture whose listeners collect each changed value and
// each finished edit. A test first clicks into the field to start editing, then sends input
// through the fixture, which the field answers by updating its text component, placeholder and
// caret. Positions and limits count code points, not bytes.
TEST(TextEditBuffer, EditsWholeCodePointsAndRespectsTheLimit) {
  TextEditBuffer b;
  b.setCharacterLimit(5);
  EXPECT_TRUE(b.insert("h\xC3\xA9\xE2\x82\xAC"));  // h é €
  EXPECT_EQ(b.length(), 3u);
  EXPECT_TRUE(b.backspace());
  EXPECT_EQ(b.text(), "h\xC3\xA9") << "one code point, all three bytes of the euro sign";
  // Two code points are in and the limit is 5, so of the four offered the first three go in. The
  // call still returns true, as something was inserted; only a full buffer returns false.
  EXPECT_TRUE(b.insert("\xF0\x9F\x98\x80xyz"));  // 😀xyz: only three fit
  EXPECT_EQ(b.text(), "h\xC3\xA9\xF0\x9F\x98\x80xy");
  EXPECT_FALSE(b.insert("!")) << "full";
  // The first step only moves the caret in front of y. The next two extend a selection back over x
  // and the four-byte emoji, which counts as one step.
  b.moveLeft(false);
  b.moveLeft(true);
  b.moveLeft(true);
  EXPECT_EQ(b.selectedText(), "\xF0\x9F\x98\x80x");
  EXPECT_TRUE(b.insert("Z"));
  EXPECT_EQ(b.text(), "h\xC3\xA9Zy");
  b.home(false);
  EXPECT_TRUE(b.deleteForward());
  EXPECT_EQ(b.text(), "\xC3\xA9Zy");
  b.selectAll();
  EXPECT_TRUE(b.backspace());
  EXPECT_EQ(b.text(), "");
  EXPECT_FALSE(b.backspace());
}

class InputFields : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.load([&](Scene&) {
      Image& frame = ui.image("Field", nullptr, {100, 100, 400, 40});
      text = &ui.box("Text", &frame.object(), {0, 0, 400, 40}).addComponent<Text>();
      text->setFontSize(20);  // 10 units a character for the built-in measurer
      placeholder = &ui.box("Placeholder", &frame.object(), {0, 0, 400, 40}).addComponent<Text>();
      // A target away from the field, so that a click on it takes the selection from the field.
      ui.image("Elsewhere", nullptr, {600, 600, 50, 50});
      field = &frame.object().addComponent<InputField>();
      field->setTextComponent(text);
      field->setPlaceholder(placeholder);
    });
    // The listeners are added after loading, so both lists hold only what the test itself causes.
    field->onValueChanged.addListener([this](std::string s) { changes.push_back(s); });
    field->onEndEdit.addListener([this](std::string s) { ends.push_back(s); });
  }
  // The modifier goes down before the tap and up after it, so the field sees it held while the key
  // arrives.
  void key(KeyCode k, KeyCode modifier = KeyCode::None) {
    if (modifier != KeyCode::None) ui.input().pressKey(modifier);
    ui.tap(k);
    if (modifier != KeyCode::None) ui.input().releaseKey(modifier);
  }
  UiFixture ui;
  InputField* field = nullptr;
  Text* text = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFields, TypingEditsTheTextAndEndingRaisesEndEdit) {
  EXPECT_TRUE(placeholder->enabled());
  ui.click({150, 120});
  EXPECT_TRUE(field->isFocused());
  ui.type("na\xC3\xAFve \xE2\x82\xAC");  // naïve €
  EXPECT_EQ(field->text(), "na\xC3\xAFve \xE2\x82\xAC");
  EXPECT_EQ(text->text(), field->text());
  EXPECT_FALSE(placeholder->enabled());
  key(KeyCode::Backspace);
  key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "na\xC3\xAFve");
  // Home moves the caret without a change event; Delete then takes the n in front of which it
  // stands.
  key(KeyCode::Home);
  key(KeyCode::Delete);
  key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  // Typing a whole string raises one change, and each deletion raises one of its own.
  EXPECT_EQ(changes,
            (std::vector<std::string>{"na\xC3\xAFve \xE2\x82\xAC", "na\xC3\xAFve ", "na\xC3\xAFve", "a\xC3\xAFve"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"a\xC3\xAFve"}));
  EXPECT_EQ(ui.events().currentSelectedGameObject(), &field->object()) << "still selected, no longer editing";
  key(KeyCode::Return);
  EXPECT_TRUE(field->isFocused()) << "submitting a selected field edits it again";
  key(KeyCode::Return);
  ui.click({150, 120});
  EXPECT_TRUE(field->isFocused()) << "so does clicking into it";
  ui.click({620, 620});
  // The three ends are the first Return, the Return after editing began again, and this click
  // elsewhere.
  EXPECT_EQ(ends.size(), 3u) << "losing the selection ends the edit too";
}

TEST_F(InputFields, InvalidUtf8AndControlCharactersAreDropped) {
  ui.click({150, 120});
  // The first lead byte lacks its continuation, so it goes and the bracket after it stays. The
  // three-byte sequence is cut short by a tab, and both are dropped. The complete emoji is kept.
  ui.type("a\xC3(b\xE2\x82\tc\xF0\x9F\x98\x80");
  EXPECT_EQ(field->text(), "a(bc\xF0\x9F\x98\x80");
  // Text set from code passes the same filter: the stray byte and the line break both go.
  field->setText("x\xFFy\nz");
  EXPECT_EQ(field->text(), "xyz");
}

TEST_F(InputFields, ShiftSelectsAndTheClipboardCopiesCutsAndPastes) {
  ui.click({150, 120});
  ui.type("hello world");
  key(KeyCode::LeftArrow, KeyCode::LeftShift);
  key(KeyCode::LeftArrow, KeyCode::LeftShift);
  // Only the caret moves with Shift, from 11 to 9; the anchor stays where the selection began.
  // Cutting then takes the two characters between them.
  EXPECT_EQ(field->caretPosition(), 9u);
  EXPECT_EQ(field->selectionAnchorPosition(), 11u);
  key(KeyCode::X, KeyCode::LeftControl);
  EXPECT_EQ(field->text(), "hello wor");
  EXPECT_EQ(clipboard().text(), "ld");
  key(KeyCode::Home);
  key(KeyCode::V, KeyCode::LeftControl);
  EXPECT_EQ(field->text(), "ldhello wor");
  key(KeyCode::A, KeyCode::LeftControl);
  key(KeyCode::C, KeyCode::LeftControl);
  EXPECT_EQ(clipboard().text(), "ldhello wor");
  ui.type("new");
  EXPECT_EQ(field->text(), "new") << "typing replaces the selection";
}

TEST_F(InputFields, HeldKeysRepeatAndThePointerPlacesTheCaret) {
  ui.click({150, 120});
  ui.type("abcdefghij");
  ui.input().pressKey(KeyCode::Backspace);
  // The press deletes one letter at once, and the repeats that start after 30 frames delete two
  // more in the last 12, so ten letters become seven.
  ui.frames(30 + 12);  // once, then after half a second every tenth
  ui.input().releaseKey(KeyCode::Backspace);
  ui.frame();
  EXPECT_EQ(field->text(), "abcdefg");
  ui.click({100 + 33, 120});  // nearest to the gap after the 3rd character (10 units each)
  EXPECT_EQ(field->caretPosition(), 3u);
  // The press at 10 units sets the anchor after the first character, and the drag to 52 ends
  // nearest to the gap at 50, after the fifth.
  ui.press({100 + 10, 120});
  ui.moveTo({100 + 52, 120});
  ui.release({100 + 52, 120});
  EXPECT_EQ(field->selectionAnchorPosition(), 1u);
  EXPECT_EQ(field->caretPosition(), 5u) << "dragging selects";
}

TEST_F(InputFields, TheCaretShowsWhereTheTextEndsAndBlinks) {
  field->setCaretBlinkRate(1);
  ui.click({150, 120});
  ui.type("abc");
  auto* caret = text->object().getComponentInChildren<InputCaret>();
  ASSERT_TRUE(caret);
  const UIMesh& shown = caret->mesh();
  ASSERT_EQ(shown.vertices.size(), 4u);
  // The mesh counts from the middle of the 400-wide rectangle, so its left edge is -200. Three
  // characters add 30, and half the caret's width is taken off.
  EXPECT_NEAR(shown.vertices[0].position.x, -200 + 30 - 1, 1e-4) << "after the third character, 2 wide";
  // At one blink a second the caret shows for 30 frames, so 36 land in the hidden half.
  ui.frames(36);  // past the visible half of the blink
  EXPECT_TRUE(caret->mesh().vertices.empty());
  key(KeyCode::LeftArrow, KeyCode::LeftShift);
  EXPECT_EQ(caret->mesh().vertices.size(), 4u) << "the selection shows as a box";
}

TEST_F(InputFields, WhileEditingArrowKeysMoveTheCaretNotTheSelection) {
  SceneObject& below = ui.image("Below", nullptr, {100, 0, 400, 40}).object();
  below.addComponent<Selectable>();
  ui.click({150, 120});
  ui.type("ab");
  // Nothing moves the selection although there is a selectable right below, because the field
  // keeps the arrow keys while it is edited.
  key(KeyCode::DownArrow);
  EXPECT_EQ(ui.events().currentSelectedGameObject(), &field->object());
  key(KeyCode::Return);
  key(KeyCode::DownArrow);
  EXPECT_EQ(ui.events().currentSelectedGameObject(), &below) << "after the edit ends, arrows navigate";
}

TEST_F(InputFields, ALongTextSlidesToKeepTheCaretInTheFieldAndBackWhenEditingEnds) {
  // The field is 400 units wide, 40 characters; where a character's caret stands on the screen.
  auto caretOnScreen = [&](std::size_t index) { return onScreen(*text).x + 10 * static_cast<float>(index); };
  text->setHorizontalOverflow(HorizontalWrapMode::Overflow);  // one line, as a field shows it
  ui.click({150, 120});
  ui.type(std::string(50, 'x'));
  // Fifty characters take 500 units, 100 more than fit, so the text slides left until it starts at
  // 0 instead of 100.
  EXPECT_FLOAT_EQ(caretOnScreen(50), 500) << "the end of the text at the field's right edge";
  key(KeyCode::Home);
  EXPECT_FLOAT_EQ(caretOnScreen(0), 100) << "the start at its left edge";
  key(KeyCode::End);
  EXPECT_FLOAT_EQ(caretOnScreen(50), 500);
  ui.click({300, 120});
  // The slide counts in the hit: with the text starting at 0, a click at 300 is 30 characters in.
  // Measured from the field's edge at 100 it would be 20.
  EXPECT_EQ(field->caretPosition(), 30u) << "a click finds the character drawn under it";
  EXPECT_FLOAT_EQ(caretOnScreen(field->caretPosition()), 300) << "a caret in view moves nothing";
  key(KeyCode::End);
  // Thirty characters need only 300 units, so the slide must be taken back and no gap be left at
  // the right.
  for (int i = 0; i < 20; ++i) key(KeyCode::Backspace);
  EXPECT_FLOAT_EQ(caretOnScreen(0), 100) << "30 characters fit: no slide";
  // This makes the text too long again, so the return to the start below is due to the end of the
  // edit and not to a text that fits.
  ui.type(std::string(20, 'y'));
  key(KeyCode::Return);
  EXPECT_FLOAT_EQ(caretOnScreen(0), 100) << "editing over, the start shows";
  EXPECT_EQ(field->text().size(), 50u);
}

}  // namespace
