/*
 * Takes voices through create, set, play, update and destroy on the silent output, where time
 * moves only by the seconds handed to update(), so ends and positions are checked without waiting.
 * Starts are read from the output's record, and the mix too once it is kept. The last tests ask
 * for a device instead, choosing SDL's driver through the environment before the audio system is
 * built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/detail/Mixer.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> silence(std::string name, float seconds) {
  auto frames = static_cast<std::size_t>(seconds * kMixerSampleRate);
  return std::make_shared<const AudioClip>(std::move(name), std::vector<float>(2 * frames, 0.0f));
}

class SilentAudio : public ::testing::Test {
 protected:
  VoiceHandle voiceWith(std::shared_ptr<const AudioClip> clip) {
    VoiceHandle voice = audio_.createVoice();
    audio_.setClip(voice, std::move(clip));
    return voice;
  }
  const std::vector<StartedSound>& started() { return audio_.silentOutput()->started(); }
  // Google Test builds a new fixture for each test, so voices, volumes and recorded starts don't
  // carry over.
  AudioSystem audio_{AudioOutput::Silent};
};

TEST_F(SilentAudio, RecordsEachStartWithItsSettings) {
  VoiceHandle music = voiceWith(silence("MusicRun", 1));
  VoiceHandle cue = voiceWith(silence("pingSound", 0.1f));
  audio_.setLoop(music, true);
  audio_.setVolume(music, 0.5f);
  audio_.setPitch(music, 1.5f);
  audio_.play(music);
  audio_.play(cue);
  audio_.play(cue);
  // The second play of the cue adds its own entry though the first hasn't ended, as no update()
  // runs between them.
  EXPECT_EQ(started(), (std::vector<StartedSound>{
                           {"MusicRun", 0.5f, 1.5f, true}, {"pingSound", 1, 1, false}, {"pingSound", 1, 1, false}}));
}

TEST_F(SilentAudio, PlayingEndsWhenTheClipWouldHaveEnded) {
  VoiceHandle voice = voiceWith(silence("half", 0.5f));
  audio_.play(voice);
  audio_.update(0.3f);
  EXPECT_TRUE(audio_.isPlaying(voice));
  EXPECT_NEAR(audio_.playbackTime(voice), 0.3f, 1e-4f);
  audio_.update(0.3f);
  EXPECT_FALSE(audio_.isPlaying(voice));
}

TEST_F(SilentAudio, FrameTimesAddUpWithoutDrift) {
  VoiceHandle voice = voiceWith(silence("long", 2));
  audio_.play(voice);
  for (int frame = 0; frame < 60; ++frame) audio_.update(1.0f / 60.0f);
  // The tolerance is one sample frame for the whole second: losing half a frame in each of the 60
  // updates, 30 in all, would fail.
  EXPECT_NEAR(audio_.playbackTime(voice), 1.0f, 1.0f / kMixerSampleRate);
}

// Asked to keep the mix, the headless output holds what a device would have played: the clip at
// its voice's volume, times the listener's, as long as the frames given.
TEST_F(SilentAudio, KeepsTheMixWhenAskedForIt) {
  auto tone = std::make_shared<const AudioClip>("tone", std::vector<float>(2 * kMixerSampleRate, 0.5f));
  VoiceHandle voice = voiceWith(tone);
  audio_.setVolume(voice, 0.5f);
  audio_.play(voice);
  audio_.update(0.1f);
  EXPECT_TRUE(audio_.silentOutput()->mix().empty()) << "not kept unless asked";
  audio_.silentOutput()->keepMix();
  audio_.update(0.1f);
  audio_.setListenerVolume(0);
  audio_.update(0.1f);
  const std::vector<float>& mix = audio_.silentOutput()->mix();
  // Two floats per frame for a tenth of a second. Only the two updates after keepMix() are held,
  // hence twice this size.
  const std::size_t tenth = 2 * kMixerSampleRate / 10;
  ASSERT_EQ(mix.size(), 2 * tenth);
  // Sample 0.5 times voice volume 0.5 times listener volume 1 gives 0.25, up to the last sample
  // before the listener is muted.
  EXPECT_NEAR(mix[0], 0.25f, 0.02f);
  EXPECT_NEAR(mix[tenth - 1], 0.25f, 0.02f);
  EXPECT_NEAR(mix.back(), 0.0f, 1e-3f) << "the listener's volume applies, ramped over a frame";
}

TEST_F(SilentAudio, PitchChangesHowLongAClipPlays) {
  VoiceHandle fast = voiceWith(silence("fast", 0.5f));
  VoiceHandle slow = voiceWith(silence("slow", 0.5f));
  audio_.setPitch(fast, 2);
  audio_.setPitch(slow, 0.5f);
  audio_.play(fast);
  audio_.play(slow);
  // At pitch 2 the 0.5 s clip lasts 0.25 s, just under this step; at pitch 0.5 it lasts 1 s, which
  // the two steps reach together.
  audio_.update(0.26f);
  EXPECT_FALSE(audio_.isPlaying(fast));
  EXPECT_TRUE(audio_.isPlaying(slow));
  audio_.update(0.74f);
  EXPECT_FALSE(audio_.isPlaying(slow));
}

TEST_F(SilentAudio, LoopKeepsPlayingUntilStopped) {
  VoiceHandle voice = voiceWith(silence("loop", 0.25f));
  audio_.setLoop(voice, true);
  audio_.play(voice);
  // One step spans several passes: four of 0.25 s use up 1.0 s, which leaves the position at 0.1 s
  // in the fifth.
  audio_.update(1.1f);
  EXPECT_TRUE(audio_.isPlaying(voice));
  EXPECT_NEAR(audio_.playbackTime(voice), 0.1f, 1e-4f);
  audio_.stop(voice);
  EXPECT_FALSE(audio_.isPlaying(voice));
}

TEST_F(SilentAudio, PlayingWithoutAClipRecordsNothing) {
  VoiceHandle voice = audio_.createVoice();
  audio_.play(voice);
  EXPECT_FALSE(audio_.isPlaying(voice));
  EXPECT_TRUE(started().empty());
}

TEST_F(SilentAudio, DestroyedVoiceHandleIsIgnoredAfterItsSlotIsReused) {
  VoiceHandle old = voiceWith(silence("old", 1));
  audio_.destroyVoice(old);
  VoiceHandle reused = voiceWith(silence("new", 1));
  // The index alone can't tell the two apart, so the handles must differ in something else, or
  // play(old) would start the new voice.
  EXPECT_EQ(reused.index, old.index);
  EXPECT_NE(reused, old);
  audio_.play(old);
  EXPECT_FALSE(audio_.isPlaying(reused));
  EXPECT_TRUE(started().empty());
  audio_.play(VoiceHandle{});
  audio_.play(reused);
  EXPECT_FALSE(audio_.isPlaying(old));
  EXPECT_TRUE(audio_.isPlaying(reused));
}

TEST_F(SilentAudio, DestroyedVoiceComesBackWithDefaultSettings) {
  VoiceHandle voice = voiceWith(silence("a", 1));
  audio_.setVolume(voice, 0.2f);
  audio_.setLoop(voice, true);
  audio_.destroyVoice(voice);
  // The freed slot is handed out again, so a volume of 0.2 or a loop flag left over would show in
  // the recorded start.
  VoiceHandle next = voiceWith(silence("b", 1));
  audio_.play(next);
  EXPECT_EQ(started().back(), (StartedSound{"b", 1, 1, false}));
}

TEST_F(SilentAudio, RunningOutOfVoicesLogsOneLineAndGivesAnEmptyHandle) {
  testing_support::LogCapture log;
  // The capture is already open, so these must log nothing for the count of one line below to
  // hold.
  for (int i = 0; i < Mixer::kVoiceCount; ++i) ASSERT_TRUE(audio_.createVoice());
  VoiceHandle extra = audio_.createVoice();
  EXPECT_FALSE(extra);
  EXPECT_EQ(log.lines().size(), 1u);
  audio_.setClip(extra, silence("ignored", 1));
  audio_.play(extra);
  EXPECT_TRUE(started().empty());
}

TEST_F(SilentAudio, ListenerVolumeIsClamped) {
  audio_.setListenerVolume(0.3f);
  EXPECT_FLOAT_EQ(audio_.listenerVolume(), 0.3f);
  audio_.setListenerVolume(4);
  EXPECT_FLOAT_EQ(audio_.listenerVolume(), 1);
}

// SDL reads the driver name when the audio subsystem starts.
class AudioDriver {
 public:
  // Create this before the AudioSystem; being destroyed after it, it clears the variable for later
  // tests.
  explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(DeviceAudio, WithoutADeviceFallsBackToSilentWithOneLogLine) {
  AudioDriver driver("no-such-driver");
  testing_support::LogCapture log;
  AudioSystem audio(AudioOutput::Device);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("no audio device"), std::string::npos) << log.lines()[0];
  ASSERT_NE(audio.silentOutput(), nullptr);
}

TEST(DeviceAudio, OpensADeviceAndPlaysThroughIt) {
  // SDL's dummy driver takes sound without hardware, so a device opens even on a machine that has
  // none.
  AudioDriver driver("dummy");
  testing_support::LogCapture log;
  AudioSystem audio(AudioOutput::Device);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(audio.silentOutput(), nullptr);
  VoiceHandle voice = audio.createVoice();
  audio.setClip(voice, silence("tone", 0.2f));
  audio.play(voice);
  EXPECT_TRUE(audio.isPlaying(voice));
  audio.update(0.016f);
  audio.destroyVoice(voice);
}

}  // namespace
}  // namespace engine
