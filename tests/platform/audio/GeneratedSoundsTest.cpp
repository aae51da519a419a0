// The synthesiser's clips as the game will load them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioClip.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> loadGenerated(const std::string& name) {
  return AudioClip::load(std::string(REBOUND_GENERATED_SOUNDS) + "/" + name + ".wav");
}

float peakOf(std::span<const float> samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

class GeneratedSound : public ::testing::TestWithParam<const char*> {};

TEST_P(GeneratedSound, LoadsAndStaysClearOfFullScale) {
  testing_support::LogCapture log;
  auto clip = loadGenerated(GetParam());
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  ASSERT_FALSE(clip->empty());
  EXPECT_EQ(clip->name(), GetParam());
  EXPECT_LT(peakOf(clip->samples()), 0.95f);
  EXPECT_GT(peakOf(clip->samples()), 0.2f);
  // Effects end in silence rather than being cut off.
  EXPECT_LT(peakOf(clip->samples().last(48)), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Clips, GeneratedSound,
                         ::testing::Values("pingSound", "gameOverSound", "playersizesound", "playerScoreSound",
                                           "BlastSound", "PowerupSound", "LevelUp", "MusicMenu", "MusicRun", "UiClick",
                                           "UiOpen", "UiClose"));

class MusicLoop : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicLoop, LastsEightToSixteenSecondsAndWrapsAtSilence) {
  auto clip = loadGenerated(GetParam());
  EXPECT_GE(clip->duration(), 8.0f);
  EXPECT_LE(clip->duration(), 16.0f);
  // Half a millisecond at each end: both sides of the wrap are near zero, so it cannot click.
  constexpr std::size_t kEdge = 2 * 24;
  EXPECT_LT(peakOf(clip->samples().first(kEdge)), 0.05f);
  EXPECT_LT(peakOf(clip->samples().last(kEdge)), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Music, MusicLoop, ::testing::Values("MusicMenu", "MusicRun"));

}  // namespace
}  // namespace engine
