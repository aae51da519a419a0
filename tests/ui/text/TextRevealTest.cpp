#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/text/TextFixture.h"
#include "ui/text/NumberReveal.h"
#include "ui/text/RandomCharReveal.h"
#include "ui/text/TextReveal.h"

using namespace text_test;
using DeziDUzadu::NumberReveal;
using DeziDUzadu::RandomCharReveal;
using DeziDUzadu::TextReveal;

namespace {

class TextRevealTest : public TextFixture {
 protected:
  // A label showing `message` with a reveal of type R on it, which starts at once.
  template <class R>
  void reveal(const std::string& message, const std::string& fields = "{}") {
    load([&](Scene&) {
      text = &label("Label", message);
      R& reveal = text->object().addComponent<R>();
      setSceneFields(reveal, R"({"textComponent": "/Canvas/Label"})");
      // Applied after the label reference and still before the component wakes, so a test's fields
      // are in force for the reveal at the start.
      setSceneFields(reveal, fields);
    });
  }

  Text* text = nullptr;
};

// `pattern` with 'd' for any digit and 'c' for any of `chars`; other characters stand for themselves.
bool matches(const std::string& text, const std::string& pattern, const std::string& chars = "") {
  // Lengths and positions are bytes, so a text with multi-byte characters has to be cut up before
  // it is matched.
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool ok = pattern[i] == 'd'   ? text[i] >= '0' && text[i] <= '9'
                    : pattern[i] == 'c' ? chars.find(text[i]) != std::string::npos
                                        : text[i] == pattern[i];
    if (!ok) return false;
  }
  return true;
}

TEST_F(TextRevealTest, UncoversTheLabelsTextOneCharacterPerInterval) {
  reveal<TextReveal>("abc");
  // Three intervals take 30 frames. The other 30 would show any change after the text is complete.
  const std::vector<Shown> shown = record(*text, 60);
  EXPECT_EQ(texts(shown), (std::vector<std::string>{"", "a", "ab", "abc"}));
  EXPECT_EQ(gaps(shown), (std::vector<int>{10, 10, 10}));  // 0.1 s each
}

TEST_F(TextRevealTest, NumbersStandInForTheHiddenCharactersButSpacesStaySpaces) {
  reveal<NumberReveal>("ab c");
  const std::vector<std::string> shown = sample(*text, 10, 5);
  EXPECT_TRUE(matches(shown[0], "dd d")) << shown[0];
  EXPECT_TRUE(matches(shown[1], "ad d")) << shown[1];
  EXPECT_TRUE(matches(shown[2], "ab d")) << shown[2];
  // The third interval uncovers the space, which was shown as a space all along, so nothing seems
  // to change.
  EXPECT_TRUE(matches(shown[3], "ab d")) << shown[3];
  EXPECT_EQ(shown[4], "ab c");
}

TEST_F(TextRevealTest, LargerNumbersMakeTheHiddenPartLonger) {
  reveal<NumberReveal>("ab", R"({"minNumber": 10, "maxNumber": 100})");
  // Two characters have to give exactly four digits, so each number has two of them and the upper
  // bound 100 must not be drawn.
  EXPECT_TRUE(matches(text->text(), "dddd")) << text->text();
  EXPECT_NE(text->text()[0], '0');
  EXPECT_NE(text->text()[2], '0');
}

TEST_F(TextRevealTest, EachHiddenCharacterIsOneReplacementWhateverItsBytes) {
  reveal<NumberReveal>("€é a");
  EXPECT_TRUE(matches(text->text(), "dd d")) << text->text();
  frames(10);
  // The uncovered € takes three bytes, so the hidden rest starts at byte 3.
  EXPECT_TRUE(matches(text->text().substr(3), "d d")) << text->text();
  EXPECT_EQ(text->text().substr(0, 3), "€");
}

TEST_F(TextRevealTest, RandomCharactersComeFromTheWholeSetAndChangeEveryInterval) {
  // With 40 equally likely draws of x or y, the chance that one of them is missing is 2^-39, and
  // so is the chance that the 39 characters left repeat after the interval.
  const std::string hidden(40, 'a');
  reveal<RandomCharReveal>(hidden, R"({"replacementChars": ["x", "y"]})");
  const std::string first = text->text();
  EXPECT_TRUE(matches(first, std::string(40, 'c'), "xy")) << first;
  EXPECT_NE(first.find('x'), std::string::npos);
  EXPECT_NE(first.find('y'), std::string::npos);
  frames(10);
  EXPECT_TRUE(matches(text->text(), "a" + std::string(39, 'c'), "xy")) << text->text();
  EXPECT_NE(text->text().substr(1), first.substr(1));
}

TEST_F(TextRevealTest, ASingleReplacementCharacterHidesEveryCharacterButSpaces) {
  reveal<RandomCharReveal>("ab c", R"({"replacementChars": ["€"]})");
  EXPECT_EQ(sample(*text, 10, 5), (std::vector<std::string>{"€€ €", "a€ €", "ab €", "ab €", "ab c"}));
}

TEST_F(TextRevealTest, WithoutReplacementCharactersTheHiddenPartShowsNothing) {
  reveal<RandomCharReveal>("ab c");
  // A revealed space counts as a character of its own, so the fourth state is "ab " with the space
  // at its end.
  EXPECT_EQ(sample(*text, 10, 5), (std::vector<std::string>{"", "a", "ab", "ab ", "ab c"}));
}

TEST_F(TextRevealTest, TwoRevealsBothWriteAndTheOneThatFinishesLastStays) {
  reveal<TextReveal>("", R"({"revealOnStartup": false})");
  TextReveal& reveal = *text->object().getComponent<TextReveal>();
  reveal.replaceAndReveal("abcd");
  frames(25);
  reveal.replaceAndReveal("xy");
  const std::vector<Shown> shown = record(*text, 60);
  // The first reveal writes at frames 10, 20, 30 and 40. The second starts at 25, empties the
  // label and writes at 35 and 45. Counted from 25, the writes alternate every 5 frames, and
  // neither reveal stops the other.
  EXPECT_EQ(texts(shown), (std::vector<std::string>{"", "abc", "x", "abcd", "xy"}));
  EXPECT_EQ(gaps(shown), (std::vector<int>{5, 5, 5, 5}));
}

TEST_F(TextRevealTest, ANewIntervalTakesEffectFromTheNextWait) {
  reveal<TextReveal>("abc");
  TextReveal& reveal = *text->object().getComponent<TextReveal>();
  reveal.RevealSpeed(0.05f);
  EXPECT_FLOAT_EQ(reveal.RevealSpeed(), 0.05f);
  // The wait that began at the start keeps its 10 frames; the two after it use the new 0.05 s.
  EXPECT_EQ(gaps(record(*text, 60)), (std::vector<int>{10, 5, 5}));
}

TEST_F(TextRevealTest, WithoutALabelItSaysSoAndRevealsNothing) {
  load([&](Scene& s) { s.createObject("Bare").addComponent<NumberReveal>(); });
  frames(10);
  EXPECT_EQ(f.log().lines(),
            std::vector<std::string>{"NumberReveal on 'Bare': no text label set, so nothing is revealed"});
}

}  // namespace
