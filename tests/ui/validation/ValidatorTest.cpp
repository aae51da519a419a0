/*
 * Checks the single validators without any input field: length bounds, regex presets, typed
 * patterns, patterns that do not compile and text that is not UTF-8. Length validators are simply
 * added to the fixture's scene, whereas regex validators under test get their pattern while a
 * fresh scene loads. The preset tests pin the exact patterns first and then what they accept and
 * refuse. The last test feeds very long texts to show that matching still comes to a decision.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "bench/support/LongTexts.h"
#include "ui/validation/LengthValidator.h"
#include "tween/NotImplementedError.h"
#include "ui/validation/RegexValidator.h"

using namespace DeziDUzadu;

namespace {

class Validators : public ::testing::Test {
 protected:
  // An empty scene is loaded up front so that add has a scene to create its objects in.
  Validators() { f.load([](engine::Scene&) {}); }

  template <class V>
  V& add() {
    return f.scene().createObject("Validator").addComponent<V>();
  }
  // Returning a copy matters: callers pass the result to regex, which loads a new scene and so
  // ends the validator the pattern was read from.
  std::string preset(int index) { return add<RegexValidator>().regexToMatch.options.at(index); }
  // A regex validator with `pattern` chosen, created as a loaded scene creates it (a new scene
  // each time, which ends the validators made before).
  RegexValidator& regex(const std::string& pattern) {
    RegexValidator* made = nullptr;
    f.load([&](engine::Scene& s) {
      made = &s.createObject("Validator").addComponent<RegexValidator>();
      // The choice has to be in place before the load ends, because the pattern is compiled by
      // then: the test of broken patterns finds its report without validating anything.
      made->regexToMatch.choice = pattern;
    });
    return *made;
  }

  testing_support::EngineFixture f;
};

TEST_F(Validators, LengthCountsUtf16CodeUnitsStrictlyBetweenTheBounds) {
  const std::string e = "\xC3\xA9", smile = "\xF0\x9F\x98\x80";  // é: one unit; 😀: two
  auto times = [](const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  // Seven smileys make 14 units and pass below 16, eight make exactly 16 and fail. With bounds 2
  // and 4 only length 3 passes, and a minimum of -1 lets the empty text through. The last two
  // texts are short enough but are not valid UTF-8, which fails them. The literal with \xFF is
  // split because the following b would otherwise be read as part of the hex escape.
  struct Case {
    int min, max;
    std::string text;
    bool passes;
  } cases[] = {
      {0, 16, "", false},
      {0, 16, "a", true},
      {0, 16, std::string(15, 'x'), true},
      {0, 16, std::string(16, 'x'), false},
      {0, 16, times(e, 15), true},  // 30 bytes
      {0, 16, times(smile, 7), true},
      {0, 16, times(smile, 8), false},
      {2, 4, "ab", false},
      {2, 4, "abc", true},
      {-1, 1, "", true},
      {0, 16, "a\xFF" "b", false},
      {0, 16, "\xC3", false},
  };
  // One validator serves all cases, which works because the bounds are read at each call.
  auto& v = add<LengthValidator>();
  EXPECT_EQ(v.min, 0);
  EXPECT_EQ(v.max, 16);
  for (const auto& c : cases) {
    v.min = c.min;
    v.max = c.max;
    EXPECT_EQ(v.validateInput(c.text), c.passes) << c.min << " < length of '" << c.text << "' < " << c.max;
  }
}

TEST_F(Validators, AValidatorWithoutItsOwnCheckIsNotImplemented) {
  // Nothing is overridden, so the call reaches the base class version, and that one throws.
  struct Unfinished : AbstractInputValidator {};
  EXPECT_THROW(add<Unfinished>().validateInput("x"), NotImplementedError);
}

TEST(StringOptions, ChoosesTheFirstValueAndReadsAsItsChoice) {
  // The initial choice is the first value, "1", and not the first display name, "One".
  StringOptions picked({"One", "Two"}, {"1", "2"}, false);
  EXPECT_EQ(picked.choice, "1");
  EXPECT_FALSE(picked.OwnChoiceAllowed);
  // The flag for own choices does not stop code from assigning a value outside the list, and the
  // conversion to string returns whatever was assigned.
  picked.choice = "typed";
  EXPECT_EQ(std::string(picked), "typed");
  EXPECT_EQ(StringOptions({}, {}, true).choice, "");
}

TEST_F(Validators, RegexPresetsAreTheFiveNamedPatternsWithTheYearChosen) {
  const StringOptions& presets = add<RegexValidator>().regexToMatch;
  const std::vector<std::string> names = {"Year between 1900-2099", "Domain", "URL", "Date", "E-Mail"};
  const std::vector<std::string> patterns = {
      R"(^(19|20)\d{2}$)",
      R"(^([a-z][a-z0-9-]+(\.|-*\.))+[a-z]{2,6}$)",
      R"(^http\:\/\/[a-zA-Z0-9.-]+\.[a-zA-Z]{2,3}$)",
      R"(^([1-9]|0[1-9]|[12][0-9]|3[01])\D([1-9]|0[1-9]|1[012])\D(19[0-9][0-9]|20[0-9][0-9])$)",
      R"(^[_]*([a-z0-9]+(\.|_*)?)+@([a-z][a-z0-9-]+(\.|-*\.))+[a-z]{2,6}$)"};
  EXPECT_EQ(presets.optionnames, names);
  EXPECT_EQ(presets.options, patterns);
  // The separate lengths catch an edit made in the same way to both the preset and the expected
  // pattern above, if it changes the size.
  const std::vector<std::size_t> lengths = {14, 39, 41, 84, 64};
  for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_EQ(presets.options[i].size(), lengths[i]) << names[i];
  EXPECT_EQ(presets.choice, patterns[0]);
  EXPECT_TRUE(presets.OwnChoiceAllowed);
}

// The values serve as indexes into the preset options, so their order must follow the order of the
// patterns.
enum Preset { Year, Domain, Url, Date, Email };

struct PresetCase {
  Preset preset;
  std::string text;
  bool passes;
};

TEST_F(Validators, RegexPresetsAcceptWhatTheyDescribe) {
  const std::vector<PresetCase> cases = {
      {Year, "1900", true}, {Year, "2024", true}, {Year, "2099", true}, {Year, "1899", false},
      {Year, "2100", false}, {Year, "202", false}, {Year, "20245", false}, {Year, "x2024", false},
      {Year, "2024\n", false},  // the end is the end of the text, not of its first line
      {Domain, "example.com", true}, {Domain, "my-site.co.uk", true}, {Domain, "ab--.museum", true},
      {Domain, "a.com", false}, {Domain, "Example.com", false}, {Domain, "example.c", false},
      {Domain, "example.abcdefg", false}, {Domain, "example", false}, {Domain, "1abc.com", false},
      {Url, "http://example.com", true}, {Url, "http://a-b.c.de", true}, {Url, "http://example.com/", false},
      {Url, "https://example.com", false}, {Url, "http://example.info", false}, {Url, "http://example.com:80", false},
      {Url, "HTTP://example.com", false},
      {Date, "31.12.1999", true}, {Date, "1/1/2000", true}, {Date, "01-01-2099", true},
      {Date, "1\xC3\xA9" "1\xC3\xA9" "2000", true},  // any non-digit character, also beyond ASCII
      {Date, "32.01.2000", false}, {Date, "1.13.2000", false}, {Date, "1.1.2100", false},
      {Date, "00.01.2000", false}, {Date, "1.1.99", false}, {Date, "1112000", false},
      {Email, "john.smith@example.com", true}, {Email, "__john_smith@mail.example.org", true},
      {Email, "a1@b2.cc", true}, {Email, "John@example.com", false}, {Email, "john@Example.com", false},
      {Email, "john@example", false}, {Email, "john.example.com", false}, {Email, "@example.com", false}};
  for (const auto& c : cases) {
    RegexValidator& v = regex(preset(c.preset));
    EXPECT_EQ(v.validateInput(c.text), c.passes) << "preset " << c.preset << ", '" << c.text << "'";
  }
  EXPECT_FALSE(f.log().contains("compile"));
}

TEST_F(Validators, ATypedPatternIsSearchedForAnywhereCaseSensitively) {
  // Without anchors a match inside the text is enough: here "123" in the middle. The empty pattern
  // matches any valid text.
  EXPECT_TRUE(regex("[0-9]+").validateInput("abc123def"));
  EXPECT_TRUE(regex("ab").validateInput("xxabxx"));
  EXPECT_FALSE(regex("abc").validateInput("xxABCxx"));
  EXPECT_TRUE(regex("").validateInput("anything"));
}

TEST_F(Validators, APatternThatDoesNotCompileIsReportedOnceAndFailsEveryInput) {
  // In order: a back reference, a lookahead, an unclosed character class, a repetition whose
  // minimum exceeds its maximum, and a repeat count beyond what the regex engine takes.
  for (const std::string pattern : {"(a)\\1", "(?=a)", "[a-", "a{2,1}", "a{1001}"}) {
    // Clearing the log for each pattern makes the count of one line below belong to this pattern
    // alone.
    f.log().clear();
    RegexValidator& v = regex(pattern);
    ASSERT_EQ(f.log().lines().size(), 1u) << pattern;
    EXPECT_TRUE(f.log().contains("RegexValidator on 'Validator': the pattern '" + pattern + "' does not compile ("))
        << f.log().lines()[0];
    EXPECT_TRUE(f.log().contains("); every input fails"));
    // Even "a", which the pattern a{2,1} or (?=a) might seem to cover, fails, as there is no
    // compiled pattern to ask.
    EXPECT_FALSE(v.validateInput("a"));
    EXPECT_FALSE(v.validateInput(""));
  }
}

TEST_F(Validators, TextThatIsNotUtf8FailsTheRegex) {
  // The empty pattern would match any text, so a refusal can only come from the encoding.
  RegexValidator& v = regex("");
  EXPECT_TRUE(v.validateInput("caf\xC3\xA9"));
  // The broken texts are a byte that UTF-8 never uses, a lead byte without its continuation, an
  // encoded surrogate and an overlong form of the slash.
  for (const char* broken : {"ab\xFF", "\xC3", "\xED\xA0\x80", "\xC0\xAF"}) EXPECT_FALSE(v.validateInput(broken));
}

// A backtracking matcher would run for ages, or overflow its stack, on every spoiled text here.
TEST_F(Validators, LongTextsThatAlmostMatchAreDecided) {
  const std::size_t middle = long_texts::kLength / 2, last = long_texts::kLength - 1;
  const struct {
    Preset preset;
    std::string text;
  } texts[] = {{Domain, long_texts::domain()}, {Email, long_texts::email()}, {Url, long_texts::url()}};
  for (const auto& t : texts) {
    // The fault positions are computed from kLength, so each text must have exactly that size for
    // them to hit its middle and last character.
    ASSERT_EQ(t.text.size(), long_texts::kLength);
    RegexValidator& v = regex(preset(t.preset));
    // The unspoiled text has to pass first, so that a refusal below can be put down to the fault
    // alone.
    EXPECT_TRUE(v.validateInput(t.text)) << "preset " << t.preset;
    for (std::size_t at : {std::size_t{0}, middle, last})
      EXPECT_FALSE(v.validateInput(long_texts::spoiled(t.text, at))) << "preset " << t.preset << ", fault at " << at;
  }
}

}  // namespace
