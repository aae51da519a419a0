/*
 * Runs a Mixer by hand on the test's own thread, with no audio device. Tests queue commands such
 * as play or setVolume, then call render or advance, which is when the rendering side takes the
 * commands up and moves the voices on. Results are read back as samples, playback time and playing
 * state. The clips are constants, ramps or sines, so the expected output at a fractional position
 * can be worked out by formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/detail/Mixer.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// Both channels get the same value, which render() in the fixture relies on when it compares left
// with right. The parameter is a plain function pointer, so a lambda passed here cannot capture;
// it gets the frame index and the frame count instead.
std::shared_ptr<const AudioClip> clipOf(std::size_t frames, float (*valueAt)(std::size_t, std::size_t)) {
  std::vector<float> samples(2 * frames);
  for (std::size_t i = 0; i < frames; ++i) samples[2 * i] = samples[2 * i + 1] = valueAt(i, frames);
  return std::make_shared<const AudioClip>("test", std::move(samples));
}

// With a constant signal the playback position does not matter, so an output sample shows nothing
// but the gain applied to it.
std::shared_ptr<const AudioClip> constantClip(std::size_t frames, float value) {
  std::vector<float> samples(2 * frames, value);
  return std::make_shared<const AudioClip>("constant", std::move(samples));
}

// Frame i holds i / frames / 2: linear interpolation reproduces it at any position, and it stays
// below the level where the mixer starts to bend loud sums.
float rampAt(double position, std::size_t frames) {
  // Frame 99 of 100 gives 0.495, frame 0 gives 0: a wrap or a restart shows as a clear drop.
  return static_cast<float>(position / static_cast<double>(frames) / 2);
}

std::shared_ptr<const AudioClip> rampClip(std::size_t frames) {
  return clipOf(frames, [](std::size_t i, std::size_t n) { return rampAt(static_cast<double>(i), n); });
}

// GoogleTest builds a new fixture for each test, so voices, volumes and the command queue start
// out fresh.
class MixerTest : public ::testing::Test {
 protected:
  // The left channel of the next `frames` frames; the right must match it.
  std::vector<float> render(std::size_t frames) {
    // The odd fill value exposes frames the mixer leaves unwritten, or adds to instead of
    // overwriting.
    std::vector<float> buffer(2 * frames, 123.0f);
    mixer_.render(buffer);
    std::vector<float> left(frames);
    for (std::size_t i = 0; i < frames; ++i) {
      left[i] = buffer[2 * i];
      EXPECT_EQ(buffer[2 * i], buffer[2 * i + 1]) << "frame " << i;
    }
    return left;
  }
  void start(int voice, std::shared_ptr<const AudioClip> clip, float pitch = 1, bool loop = false) {
    // The clip has to come before play, because setting a clip stops the voice.
    mixer_.setClip(voice, std::move(clip));
    mixer_.setPitch(voice, pitch);
    mixer_.setLoop(voice, loop);
    mixer_.play(voice);
  }
  Mixer mixer_;
};

struct GainCase {
  float volume, listener, expected;
};

// GoogleTest finds this by argument lookup and prints "0.5 x 1" for a failing case instead of raw
// bytes.
void PrintTo(const GainCase& c, std::ostream* os) { *os << c.volume << " x " << c.listener; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class MixerGain : public MixerTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(MixerGain, VoiceAndListenerVolumesMultiply) {
  // Volumes are set before the first render, so there is no earlier gain to ramp from and the very
  // first frame must have the final level: 0.5 x 0.5 x 0.4 = 0.1.
  mixer_.setVolume(0, GetParam().volume);
  mixer_.setListenerVolume(GetParam().listener);
  start(0, constantClip(64, 0.4f));
  for (float sample : render(32)) EXPECT_FLOAT_EQ(sample, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Volumes, MixerGain,
                         ::testing::Values(GainCase{1, 1, 0.4f}, GainCase{0.5f, 1, 0.2f}, GainCase{0.5f, 0.5f, 0.1f},
                                           GainCase{0, 1, 0}, GainCase{1, 0, 0},
                                           // Out of range volumes are clamped to [0, 1].
                                           GainCase{3, 1, 0.4f}, GainCase{1, -2, 0}));

TEST_F(MixerTest, VoicesAddUp) {
  start(0, constantClip(64, 0.2f));
  start(1, constantClip(64, 0.3f));
  for (float sample : render(16)) EXPECT_FLOAT_EQ(sample, 0.5f);
}

TEST_F(MixerTest, LoudSumsBendBelowFullScaleKeepingOrder) {
  std::vector<float> peaks;
  for (int voices = 2; voices <= 4; ++voices) {
    // The plain sums are 1.0, 1.5 and 2.0. Hard clipping would turn them all into 1.0, so the
    // strictly rising peaks below prove a curve. Each pass sets and restarts all the voices it
    // counts, so nothing carries over from the pass before.
    for (int v = 0; v < voices; ++v) start(v, constantClip(8, 0.5f));
    peaks.push_back(render(1)[0]);
  }
  for (std::size_t i = 0; i < peaks.size(); ++i) {
    EXPECT_GT(peaks[i], 0.75f);
    EXPECT_LT(peaks[i], 1.0f);
    if (i > 0) {
      EXPECT_GT(peaks[i], peaks[i - 1]);
    }
  }
}

TEST_F(MixerTest, PitchOneAndAHalfPlaysTheClipOneAndAHalfTimesFaster) {
  start(0, rampClip(3000), 1.5f);
  std::vector<float> out = render(1000);
  // Playback time counts clip frames, not output frames: 1000 x 1.5 = 1500. The clip then runs out
  // after 3000 / 1.5 = 2000 output frames, leaving the last 100 of the 2100 silent. Rendering in
  // two calls also checks that the position carries over between them.
  EXPECT_FLOAT_EQ(mixer_.playbackTime(0), 1500.0f / kMixerSampleRate);
  std::vector<float> rest = render(1100);
  out.insert(out.end(), rest.begin(), rest.end());
  for (std::size_t j = 0; j < 2000; ++j) ASSERT_NEAR(out[j], rampAt(1.5 * static_cast<double>(j), 3000), 1e-6f) << j;
  for (std::size_t j = 2000; j < out.size(); ++j) ASSERT_EQ(out[j], 0.0f) << j;
  EXPECT_FALSE(mixer_.isPlaying(0));
}

TEST_F(MixerTest, PitchOneHalfPlaysAtHalfSpeed) {
  start(0, rampClip(3000), 0.5f);
  std::vector<float> out = render(1000);
  for (std::size_t j = 0; j < out.size(); ++j)
    ASSERT_NEAR(out[j], rampAt(0.5 * static_cast<double>(j), 3000), 1e-6f) << j;
  EXPECT_FLOAT_EQ(mixer_.playbackTime(0), 500.0f / kMixerSampleRate);
  EXPECT_TRUE(mixer_.isPlaying(0));
}

TEST_F(MixerTest, PitchRaisesAToneByItsRatio) {
  auto sine480 = clipOf(kMixerSampleRate, [](std::size_t i, std::size_t) {
    return std::sin(2.0f * 3.14159265f * 480.0f * static_cast<float>(i) / kMixerSampleRate) * 0.5f;
  });
  // 480 Hz x 1.5 = 720 Hz. Straight lines between samples cut slightly inside a sine's curve,
  // hence a wider tolerance than for the ramps.
  start(0, sine480, 1.5f);
  std::vector<float> out = render(4800);
  for (std::size_t j = 0; j < out.size(); ++j)
    ASSERT_NEAR(out[j], 0.5f * std::sin(2.0 * 3.14159265358979 * 720.0 * static_cast<double>(j) / kMixerSampleRate),
                3e-4)
        << j;
}

TEST_F(MixerTest, LoopWrapsAroundToTheStart) {
  start(0, rampClip(100), 1.0f, true);
  std::vector<float> out = render(250);
  for (std::size_t j = 0; j < out.size(); ++j) ASSERT_FLOAT_EQ(out[j], rampAt(static_cast<double>(j % 100), 100)) << j;
  EXPECT_TRUE(mixer_.isPlaying(0));
  // 250 frames are two whole passes and 50 frames of a third; the time restarts with each pass.
  EXPECT_FLOAT_EQ(mixer_.playbackTime(0), 50.0f / kMixerSampleRate);
}

TEST_F(MixerTest, ResampledLoopInterpolatesAcrossTheSeam) {
  start(0, rampClip(100), 0.5f, true);
  // At half speed, output frame 199 sits at position 99.5. Halfway between 0.495 and 0 is 0.2475;
  // holding the last frame instead of wrapping would give 0.495.
  std::vector<float> out = render(201);
  // Position 99.5 lies between the last frame and the first; position 100 is the first again.
  EXPECT_FLOAT_EQ(out[199], rampAt(99, 100) / 2);
  EXPECT_FLOAT_EQ(out[200], 0.0f);
}

TEST_F(MixerTest, StopSilencesAtOnce) {
  start(0, constantClip(1000, 0.3f));
  render(100);
  mixer_.stop(0);
  // Asked twice: stop must show before the renderer has run, and the renderer must not bring the
  // voice back afterwards.
  EXPECT_FALSE(mixer_.isPlaying(0));
  for (float sample : render(100)) ASSERT_EQ(sample, 0.0f);
  EXPECT_FALSE(mixer_.isPlaying(0));
  EXPECT_EQ(mixer_.playbackTime(0), 0.0f);
}

TEST_F(MixerTest, PlayRestartsFromTheBeginning) {
  start(0, rampClip(1000));
  render(500);
  mixer_.play(0);
  // Carrying on from frame 500 would give 0.25; only a restart gives 0.
  EXPECT_EQ(render(1)[0], 0.0f);
}

TEST_F(MixerTest, PlayIsSeenBeforeTheRendererHasRun) {
  mixer_.setClip(0, constantClip(10, 0.1f));
  mixer_.play(0);
  EXPECT_TRUE(mixer_.isPlaying(0));
  // Exactly the clip's length: the voice must end within this block, not at the start of the next
  // one.
  render(10);
  EXPECT_FALSE(mixer_.isPlaying(0));
}

TEST_F(MixerTest, NewClipStopsTheVoice) {
  start(0, constantClip(1000, 0.3f));
  render(10);
  mixer_.setClip(0, constantClip(1000, 0.6f));
  EXPECT_FALSE(mixer_.isPlaying(0));
  EXPECT_EQ(render(10)[0], 0.0f);
}

TEST_F(MixerTest, EmptyOrMissingClipNeverPlays) {
  // Voice 0 gets a clip without frames, voice 1 none at all.
  start(0, std::make_shared<const AudioClip>());
  mixer_.play(1);
  EXPECT_FALSE(mixer_.isPlaying(0));
  EXPECT_FALSE(mixer_.isPlaying(1));
  EXPECT_EQ(render(4), std::vector<float>(4, 0.0f));
}

TEST_F(MixerTest, VolumeChangesRampOverOneBlock) {
  start(0, constantClip(1000, 0.5f));
  // Lets the gain settle at 1 first. The next block of 4 frames then moves it to 0.5 in steps of
  // 0.125, from 0.875 on its first frame to the full target on its last.
  render(8);
  mixer_.setVolume(0, 0.5f);
  std::vector<float> ramp = render(4);
  EXPECT_FLOAT_EQ(ramp[0], 0.5f * 0.875f);
  EXPECT_FLOAT_EQ(ramp[1], 0.5f * 0.75f);
  EXPECT_FLOAT_EQ(ramp[2], 0.5f * 0.625f);
  EXPECT_FLOAT_EQ(ramp[3], 0.25f);
  EXPECT_FLOAT_EQ(render(1)[0], 0.25f);
}

TEST_F(MixerTest, AdvanceMovesVoicesLikeRendering) {
  start(0, rampClip(3000), 1.5f);
  start(1, rampClip(100), 0.75f, true);
  mixer_.advance(1000);
  EXPECT_FLOAT_EQ(mixer_.playbackTime(0), 1500.0f / kMixerSampleRate);
  // 1000 x 0.75 = 750 frames, which is seven loops of 100 and 50 more.
  EXPECT_FLOAT_EQ(mixer_.playbackTime(1), 50.0f / kMixerSampleRate);
  mixer_.advance(1000);
  EXPECT_FALSE(mixer_.isPlaying(0));
  EXPECT_TRUE(mixer_.isPlaying(1));
}

TEST_F(MixerTest, ReplacedClipIsFreedOnlyAfterTheRendererLetGo) {
  auto first = constantClip(100, 0.1f);
  std::weak_ptr<const AudioClip> watch = first;
  // Moved, not copied: a reference kept here would hold the clip alive and the watch could never
  // expire.
  start(0, std::move(first));
  render(10);
  mixer_.setClip(0, constantClip(100, 0.2f));
  mixer_.releaseRetiredClips();
  EXPECT_FALSE(watch.expired()) << "the renderer has not seen the new clip yet";
  render(10);
  mixer_.releaseRetiredClips();
  EXPECT_TRUE(watch.expired());
}

TEST_F(MixerTest, FullCommandQueueDropsCommandsWithOneLogLine) {
  testing_support::LogCapture log;
  mixer_.setClip(0, constantClip(100, 0.1f));
  // More plays than the queue holds with no render to drain it. The clip was queued first, so it
  // gets in, and the one log line stands for all the dropped plays.
  for (int i = 0; i < 3000; ++i) mixer_.play(0);
  EXPECT_EQ(log.lines().size(), 1u);
  render(1);
  EXPECT_TRUE(mixer_.isPlaying(0));
  // Once drained, the queue takes commands again.
  mixer_.stop(0);
  render(1);
  EXPECT_FALSE(mixer_.isPlaying(0));
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace engine
