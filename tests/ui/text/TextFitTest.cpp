/*
 * Checks the search for texts that do not fit, which returns the scene path of each text that
 * leaves its rectangle or its card. Every case builds a card with one text in it, runs a frame and
 * compares the paths found. What counts depends on the surroundings: a text wholly hidden by a
 * mask is accepted, and so is one that an input field shows.
 */
#include "ui/text/TextFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "tests/ui/text/TextFixture.h"

using namespace text_test;

namespace {

class TextFitTest : public TextFixture {
 protected:
  // A 300 × 200 card at the screen's bottom-left, with a text at `area` in it saying `words`.
  Text& inCard(Rect area, const std::string& words, bool masks = false) {
    SceneObject& card = box("Card", {0, 0, 300, 200});
    if (masks) card.addComponent<RectMask2D>();
    else card.addComponent<Image>();
    Text& text = box("Words", area, &card).addComponent<Text>();
    text.setFontSize(20);
    text.setText(words);
    return text;
  }
  std::vector<std::string> problems() {
    frames(1);
    std::vector<std::string> found;
    for (const DeziDUzadu::TextOverflow& o : DeziDUzadu::overflowingTexts(*scene)) found.push_back(o.path);
    return found;
  }
};

const std::string kLong = "many words that wrap onto more lines than a short rectangle can hold, and then some more";

TEST_F(TextFitTest, ReportsTextsWhoseLinesLeaveTheirRectangleOrTheirCard) {
  struct Case {
    const char* what;
    Rect area;
    std::string words;
    bool masks;
    bool reported;
  };
  // The card is 300 × 200. The third area ends at x 200 + 400 = 600, the fourth begins at y 400,
  // wholly above the card, and the last spans y 180 to 220, across its top edge.
  const Case cases[] = {
      {"a short line in a large rectangle", {10, 10, 280, 180}, "Hello", false, false},
      {"wrapped lines taller than the rectangle: lost", {10, 10, 280, 30}, kLong, false, true},
      {"a rectangle wider than its card", {200, 10, 400, 40}, "Hello there, my friend", false, true},
      {"wholly outside its mask: hidden", {10, 400, 280, 40}, "Hidden details", true, false},
      {"half outside its mask: spilling", {10, 180, 280, 40}, "Half out", true, true},
  };
  for (const Case& c : cases) {
    load([&](Scene&) { inCard(c.area, c.words, c.masks); });
    EXPECT_EQ(problems(), c.reported ? std::vector<std::string>{"Canvas/Card/Words"} : std::vector<std::string>{})
        << c.what;
  }
}

TEST_F(TextFitTest, AValueTypedIntoAFieldIsTheFieldsToShow) {
  load([&](Scene&) {
    Text& typed = inCard({10, 10, 100, 40}, "a value far longer than its field", true);
    // The card itself becomes the field, since it is the text's parent. It was made with a mask
    // and so has no Image yet, which is why one is added next.
    SceneObject& field = *typed.object().parent();
    field.addComponent<Image>();
    field.addComponent<InputField>().setTextComponent(&typed);
  });
  EXPECT_EQ(problems(), std::vector<std::string>{});
}

}  // namespace
