/*
 * Feeds word lists to the command line parser and compares what comes back: the options, or a
 * fault whose message must match to the letter. A helper turns each list into the count and
 * pointer array that main receives. Refusals sit in a table, so one more needs only a row.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Takes the words by value because it puts a program name in front, in the place of argv[0]. No
// null pointer follows the last word, so the parser has to go by the count.
Result<AppOptions> parse(std::vector<const char*> words) {
  words.insert(words.begin(), "program");
  return parseCommandLine(static_cast<int>(words.size()), words.data());
}

TEST(CommandLine, RefusesValuesOutOfRangeWithOneLine) {
  struct Case {
    std::vector<const char*> words;
    const char* error;
  };
  // The two rows with --at-frame 11 differ only in order: the limit holds even when --frames comes
  // later.
  const Case cases[] = {
      {{"--frames", "0"}, "--frames needs a whole number of frames from 1, got '0'"},
      {{"--frames", "-5"}, "--frames needs a whole number of frames from 1, got '-5'"},
      {{"--frames", "99999999999999999999"}, "--frames needs a whole number of frames from 1, got '99999999999999999999'"},
      {{"--at-frame", "0"}, "--at-frame needs a whole number of frames from 1, got '0'"},
      {{"--frames", "10", "--at-frame", "11"}, "--at-frame 11 is past the last frame (--frames 10)"},
      {{"--at-frame", "11", "--frames", "10"}, "--at-frame 11 is past the last frame (--frames 10)"},
      {{"--shrink", "17"}, "--shrink needs a whole number from 1 to 16, got '17'"},
      {{"--dt", "0"}, "--dt needs a frame time in seconds (above 0, below 10), got '0'"},
      {{"--dt", "nan"}, "--dt needs a frame time in seconds (above 0, below 10), got 'nan'"},
      {{"--seed", "-1"}, "--seed needs a whole number, got '-1'"},
      {{"--data-dir", ""}, "--data-dir needs a name, got ''"},
      {{"--screenshot", ""}, "--screenshot needs a name, got ''"},
      {{"--log", ""}, "--log needs a name, got ''"},
      {{"--scene", ""}, "--scene needs a name, got ''"},
      {{"--scene"}, "--scene needs a value"},
      {{"--fast"}, "unknown option '--fast'"},
  };
  for (const Case& c : cases) {
    const Result<AppOptions> options = parse(c.words);
    EXPECT_FALSE(options) << c.error;
    EXPECT_EQ(options.fault().message(), c.error);
  }
}

TEST(CommandLine, TakesValuesInRangeAndKeepsOtherWordsForTheProgramToJudge) {
  // Frame 10 of 10 is the last one accepted; 11 is refused above.
  const auto options = parse({"--frames", "10", "--at-frame", "10", "--data-dir", "d", "scene.json"});
  ASSERT_TRUE(options) << options.fault().message();
  EXPECT_EQ(options->frames, 10);
  EXPECT_EQ(options->atFrame, 10);
  EXPECT_EQ(options->dataDir, "d");
  EXPECT_EQ(options->arguments, std::vector<std::string>{"scene.json"});
}

}  // namespace
}  // namespace engine
