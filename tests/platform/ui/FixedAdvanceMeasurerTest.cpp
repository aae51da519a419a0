// The built-in text measurer: wrapping, markup, carets and hits; installing another.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/detail/FixedAdvanceMeasurer.h"
#include "tests/support/UiFixture.h"

using namespace ui_test;

namespace {

class Measuring : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.load([&](Scene&) {
      text = &ui.box("Text", nullptr, {0, 0, 100, 60}).addComponent<Text>();
      text->setFontSize(20);  // 10 units a character, 24 a line
    });
  }
  UiFixture ui;
  Text* text = nullptr;
  FixedAdvanceMeasurer measure;
};

TEST_F(Measuring, WrapsAtSpacesOrInsideLongWordsAndSkipsMarkup) {
  text->setText("one two three");
  EXPECT_EQ(measure.preferredSize(*text, 0), (Vec2{130, 24}));
  // The space at the break is not counted, so "one two" is 70 wide.
  EXPECT_EQ(measure.preferredSize(*text, 80), (Vec2{70, 48})) << "one two | three";
  EXPECT_EQ(measure.preferredSize(*text, 40), (Vec2{40, 96})) << "one | two | thre | e: a word too long is cut";
  text->setText("<b>bold</b>\n<color=red>x</color>");
  EXPECT_EQ(measure.preferredSize(*text, 0), (Vec2{40, 48}));
  text->setRichText(false);
  EXPECT_EQ(measure.preferredSize(*text, 0).x, 200) << "the markup shows as written";
  text->setText("");
  // An empty text has no height either, not that of one line.
  EXPECT_EQ(measure.preferredSize(*text, 0), Vec2{});
}

TEST_F(Measuring, CaretsAndHitsFollowTheAlignment) {
  text->setText("ab\xC3\xA9");  // three characters, four bytes
  CaretPlace end = measure.caret(*text, 3);
  EXPECT_EQ(end.bottom, (Vec2{30, 36}));
  EXPECT_EQ(end.height, 24);
  text->setAlignment(TextAnchor::MiddleCenter);
  // Centred, 30 units of text in 100 start at 35 and one line of 24 in 60 starts at 18. The hit at
  // 44 is nearest to the gap at 45, after the first character.
  EXPECT_EQ(measure.caret(*text, 0).bottom, (Vec2{35, 18}));
  EXPECT_EQ(measure.characterIndexAt(*text, {44, 30}), 1u);
  EXPECT_EQ(measure.characterIndexAt(*text, {-50, 30}), 0u);
  EXPECT_EQ(measure.characterIndexAt(*text, {500, 30}), 3u);
  text->setText("one two three");
  text->setAlignment(TextAnchor::UpperLeft);
  EXPECT_EQ(measure.caret(*text, 8).line, 1) << "'three' starts the second line of a 100-wide rectangle";
  // The second line spans heights 12 to 36, so a hit at 30 falls on it.
  EXPECT_EQ(measure.characterIndexAt(*text, {2, 60 - 30}), 8u);
}

TEST(TextMeasurer, AnInstalledMeasurerReplacesTheBuiltInOne) {
  struct Wide : FixedAdvanceMeasurer {
    Vec2 preferredSize(const Text&, float) override { return {999, 1}; }
  } wide;
  UiFixture ui;
  Text* text = nullptr;
  ui.load([&](Scene&) { text = &ui.box("Text", nullptr, {0, 0, 10, 10}).addComponent<Text>(); });
  setTextMeasurer(ui.f.engine(), &wide);
  EXPECT_EQ(text->preferredWidth(), 999);
  // A null pointer brings the built-in measurer back, which gives the empty text a width of 0.
  setTextMeasurer(ui.f.engine(), nullptr);
  EXPECT_EQ(text->preferredWidth(), 0);
}

}  // namespace
