/*
 * Checks the component that types a message into a label, appends to it or erases it, one
 * character per delay with an optional cursor at the end. Most tests request one action and
 * compare the sequence of texts and the frames between them with what the default delay of 0.03 s,
 * three frames, gives. The others interrupt a running routine with a new request, a new delay, a
 * stop or a faulty field, and check what the label is left showing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ui/text/TextFixture.h"
#include "ui/text/Typer.h"

using namespace text_test;
using DeziDUzadu::Typer;

namespace {

class TyperTest : public TextFixture {
 protected:
  // A label showing `before` with a typer that types nothing at the start.
  Typer& typer(const std::string& before, const std::string& fields = "{}") {
    Typer* typer = nullptr;
    load([&](Scene&) {
      text = &label("Label", before);
      typer = &text->object().addComponent<Typer>();
      // The default message would be typed at the start and mix with what the test requests, so it
      // is emptied before the test's own fields are applied.
      setSceneFields(*typer, R"({"message": ""})");
      setSceneFields(*typer, fields);
    });
    return *typer;
  }

  Text* text = nullptr;
};

TEST_F(TyperTest, TypesItsMessageAfterTheLabelsTextFromTheStart) {
  load([&](Scene&) {
    text = &label("Label", "Hi: ");
    text->object().addComponent<Typer>();
  });
  const std::string message = "Replace me with some Text,I'll be flying in";
  const std::vector<Shown> shown = record(*text, 200);
  // Ends the test on a wrong count, since the loop below would otherwise pass substr a position
  // beyond the end. The 43 characters need 129 of the 200 frames.
  ASSERT_EQ(shown.size(), message.size() + 1);
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].text, "Hi: " + message.substr(0, i));
  EXPECT_EQ(gaps(shown), std::vector<int>(message.size(), 3));  // 0.03 s each
}

TEST_F(TyperTest, TypesAppendsAndErasesOneCharacterPerDelayWithItsCursorRules) {
  struct Case {
    const char* what;
    const char* before;
    const char* cursor;
    std::function<void(Typer&)> request;
    std::vector<std::string> states;
  };
  // Typing "abc" with the cursor "_" shows it while at least two characters are still to come:
  // "_", "a_", then "ab" and "abc" without it. Erasing keeps it up to the last character and drops
  // it with the empty text.
  const Case cases[] = {
      {"type-in drops the cursor for the last two states", "old", "_", [](Typer& t) { t.ReplaceText("abc"); },
       {"_", "a_", "ab", "abc"}},
      {"placeholders are line breaks", "", "", [](Typer& t) { t.ReplaceText("one___two"); },
       {"", "o", "on", "one", "one\n", "one\nt", "one\ntw", "one\ntwo"}},
      {"characters, not bytes", "", "|", [](Typer& t) { t.ReplaceText("né€!"); },
       {"|", "n|", "né|", "né€", "né€!"}},
      {"append types after the label's text", "Hi ", "_", [](Typer& t) { t.AddText("yo"); },
       {"Hi _", "Hi y", "Hi yo"}},
      {"erase keeps the cursor until the end", "abc", "_", [](Typer& t) { t.HideText(); },
       {"abc_", "ab_", "a_", ""}},
      {"erase by characters", "€é", "", [](Typer& t) { t.HideText(); }, {"€é", "€", ""}},
      {"nothing to type", "old", "_", [](Typer& t) { t.ReplaceText(""); }, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cursor is pasted into the JSON as it is, so a case may not use a quote or a backslash.
    c.request(typer(c.before, std::string(R"({"appendedText": ")") + c.cursor + "\"}"));
    const std::vector<Shown> shown = record(*text, 60);
    EXPECT_EQ(texts(shown), c.states);
    EXPECT_EQ(gaps(shown), std::vector<int>(c.states.size() - 1, 3));
  }
}

TEST_F(TyperTest, AnAppendDuringATypeInTypesAfterThePartlyTypedTextAndItsCursor) {
  Typer& t = typer("", R"({"appendedText": "_"})");
  t.ReplaceText("abcd");
  frames(3);
  ASSERT_EQ(text->text(), "a_");
  t.AddText("xy");
  // The append takes the label as it stands, "a_", as its base and adds its own cursor, hence
  // "a__". The rest of "abcd" never appears, because the new request ended the first routine.
  EXPECT_EQ(texts(record(*text, 30)), (std::vector<std::string>{"a__", "a_x", "a_xy"}));
}

TEST_F(TyperTest, ANewDelayTakesEffectFromTheNextWaitOfTheRunningRoutine) {
  Typer& t = typer("");
  t.ReplaceText("abcde");
  frames(1);
  t.TypeDelay(0.1f);  // the wait under way keeps its 0.03 s
  EXPECT_FLOAT_EQ(t.TypeDelay(), 0.1f);
  const std::vector<Shown> shown = record(*text, 100);
  EXPECT_EQ(texts(shown).back(), "abcde");
  // One of the three frames of the running wait had passed, so the first change comes after 2 more
  // and the others after 10 each.
  EXPECT_EQ(gaps(shown), (std::vector<int>{2, 10, 10, 10, 10}));
}

TEST_F(TyperTest, StoppingKeepsWhatTheLabelShowsAndNeedsNoRoutine) {
  Typer& t = typer("still");
  t.StopTyping();
  EXPECT_EQ(text->text(), "still");

  setSceneFields(t, R"({"appendedText": "_"})");
  t.ReplaceText("abc");
  frames(3);
  t.StopTyping();
  frames(30);
  // Stopping does not tidy up: the cursor that was showing stays in the label.
  EXPECT_EQ(text->text(), "a_");
}

TEST_F(TyperTest, AnEmptyPlaceholderFailsAfterTheRunningRoutineWasStopped) {
  Typer& t = typer("");
  t.ReplaceText("abcd");
  frames(3);
  setSceneFields(t, R"({"newLinePlaceHolder": ""})");
  EXPECT_THROW(t.ReplaceText("xyz"), std::invalid_argument);
  EXPECT_THROW(t.AddText("xyz"), std::invalid_argument);
  frames(30);
  // The exception comes after the old routine was stopped and before the label is touched: a
  // routine still running would have reached "abcd" by now.
  EXPECT_EQ(text->text(), "a");
}

TEST_F(TyperTest, AStartMessageWithAnEmptyPlaceholderIsOneLogLine) {
  load([&](Scene&) {
    text = &label("Label", "");
    setSceneFields(text->object().addComponent<Typer>(), R"({"newLinePlaceHolder": ""})");
  });
  frames(10);
  // At the start there is no caller to catch the exception, so the fault has to show up in the log
  // instead.
  EXPECT_TRUE(f.log().contains("newLinePlaceHolder is empty")) << testing::PrintToString(f.log().lines());
  EXPECT_EQ(text->text(), "");
}

TEST_F(TyperTest, WithoutALabelItSaysSoAndTypesNothing) {
  Typer* t = nullptr;
  load([&](Scene& s) { t = &s.createObject("Bare").addComponent<Typer>(); });
  t->ReplaceText("abc");
  t->HideText();
  frames(10);
  // The start and both requests find no label, yet the log holds a single line.
  EXPECT_EQ(f.log().lines(), std::vector<std::string>{"Typer on 'Bare': no Text on its object, so nothing is typed"});
}

}  // namespace
