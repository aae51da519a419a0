/*
 * Writes small WAV files into the test temp folder, loads them as clips and checks the stereo
 * samples that come out at the mixer's rate; further clips are built straight from sample vectors.
 * Bad input yields an empty clip and one log line, so the failing cases read the captured log as
 * well as the clip. The capture has to exist before the call it watches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioFormat.h"
#include "tests/platform/audio/WavBytes.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class AudioClipLoad : public ::testing::Test {
 protected:
  // Gives back the full path, so a test can look for it in a log line. The stream is a temporary
  // that closes at the end of its statement, so the bytes are written out before the caller loads
  // the file.
  std::string write(const std::string& name, const std::string& bytes) {
    auto path = std::filesystem::path(::testing::TempDir()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  testing_support::LogCapture log_;
};

TEST_F(AudioClipLoad, MonoAtMixerRateBecomesStereoNamedAfterTheFile) {
  // The explicit length keeps the zero bytes, the first of which would otherwise end the string.
  // Two mono samples go in and four values come out, because each one is doubled into left and
  // right.
  auto clip = AudioClip::load(write("pingSound.wav", testing::wavFile({}, std::string("\x00\x40\x00\xC0", 4))));
  EXPECT_EQ(clip->name(), "pingSound");
  ASSERT_EQ(clip->frameCount(), 2u);
  EXPECT_EQ(std::vector<float>(clip->samples().begin(), clip->samples().end()),
            (std::vector<float>{0.5f, 0.5f, -0.5f, -0.5f}));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(AudioClipLoad, OtherRatesAreResampledToTheMixerRate) {
  // 0.1 s at 24000 Hz: a rising ramp from 0.
  std::string data;
  for (int i = 0; i < 2400; ++i) data += testing::littleEndian(static_cast<std::uint32_t>(i * 8), 2);
  auto clip = AudioClip::load(write("ramp.wav", testing::wavFile({.sampleRate = 24000}, data)));
  ASSERT_EQ(clip->frameCount(), 4800u);
  EXPECT_FLOAT_EQ(clip->duration(), 0.1f);
  // Every other output frame falls between two source frames.
  EXPECT_FLOAT_EQ(clip->samples()[2 * 101], (50 * 8 + 4) / 32768.0f);
}

TEST_F(AudioClipLoad, MissingFileLogsOneLineAndGivesASilentClip) {
  auto clip = AudioClip::load("sounds/noSuchSound.wav");
  EXPECT_EQ(clip->name(), "noSuchSound");
  EXPECT_TRUE(clip->empty());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find("sounds/noSuchSound.wav"), std::string::npos) << log_.lines()[0];
}

TEST_F(AudioClipLoad, MalformedFileLogsOneLineNamingItAndWhy) {
  std::string path = write("broken.wav", testing::riff(testing::fmtChunk({}) + "data" + testing::littleEndian(99, 4)));
  auto clip = AudioClip::load(path);
  EXPECT_EQ(clip->name(), "broken");
  EXPECT_TRUE(clip->empty());
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_NE(log_.lines()[0].find(path), std::string::npos);
  EXPECT_NE(log_.lines()[0].find("claims 99 bytes"), std::string::npos) << log_.lines()[0];
}

TEST(AudioClip, FromSamplesConvertsLayoutAndRate) {
  std::vector<float> stereo(2 * 44100, 0.25f);
  AudioClip clip = AudioClip::fromSamples("tone", stereo, 2, 44100);
  EXPECT_EQ(clip.frameCount(), static_cast<std::size_t>(kMixerSampleRate));
  EXPECT_FLOAT_EQ(clip.duration(), 1.0f);
  EXPECT_FLOAT_EQ(clip.samples().back(), 0.25f);
}

TEST(AudioClip, FromSamplesRefusesOtherChannelCounts) {
  testing_support::LogCapture log;
  std::vector<float> samples(12, 0.1f);
  EXPECT_TRUE(AudioClip::fromSamples("surround", samples, 6, 48000).empty());
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
