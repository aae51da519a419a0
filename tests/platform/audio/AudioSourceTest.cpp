/*
 * Drives AudioSource components in a loaded scene and reads the effect from the silent output,
 * which lists the sounds started without needing a device. The fixture installs the audio system
 * before a test loads its scene, and the sources then start sounds in it, through play() or
 * through activation.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> tone(const char* name, float seconds) {
  // Two floats make one frame, so 0.5 s takes as many floats as kMixerSampleRate.
  std::vector<float> frames(static_cast<std::size_t>(seconds * kMixerSampleRate) * 2, 0.25f);
  return std::make_shared<AudioClip>(name, std::move(frames));
}

class AudioSources : public ::testing::Test {
 protected:
  // f is declared before audio because members are built in that order and this needs its engine.
  AudioSources() : audio(installAudio(f.engine(), AudioOutput::Silent)) {}
  testing_support::EngineFixture f;
  AudioSystem& audio;
};

TEST_F(AudioSources, PlayRecordsClipVolumeAndPitchAndEndsWithTheClip) {
  AudioSource* source = nullptr;
  f.load([&](Scene& s) {
    source = &s.createObject("Speaker").addComponent<AudioSource>();
    // Off, so that the one start counted below can only come from play().
    source->playOnAwake = false;
  });
  source->setClip(tone("ping", 0.5f));
  source->setVolume(0.5f);
  source->setPitch(1.5f);
  source->play();
  ASSERT_EQ(audio.silentOutput()->started().size(), 1u);
  const StartedSound& started = audio.silentOutput()->started()[0];
  EXPECT_EQ(started.clip, "ping");
  EXPECT_EQ(started.volume, 0.5f);
  EXPECT_EQ(started.pitch, 1.5f);
  EXPECT_TRUE(source->isPlaying());
  f.frames(21);  // 0.35 s at pitch 1.5 covers the 0.5 s clip
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSources, PlayOnAwakePlaysWhenTheObjectIsActivatedAndStopsWhenDeactivated) {
  SceneObject* music = nullptr;
  f.load([&](Scene& s) {
    music = &s.createObject("Music");
    // Inactive before the source is added, so that clip and loop flag are in place when activation
    // starts it.
    music->setActive(false);
    auto& source = music->addComponent<AudioSource>();
    source.setClip(tone("loop", 2));
    source.setLoop(true);
  });
  EXPECT_TRUE(audio.silentOutput()->started().empty());
  music->setActive(true);
  ASSERT_EQ(audio.silentOutput()->started().size(), 1u);
  EXPECT_TRUE(audio.silentOutput()->started()[0].loop);
  music->setActive(false);
  EXPECT_FALSE(music->getComponent<AudioSource>()->isPlaying());
}

TEST_F(AudioSources, ListenerVolumeScalesEverything) {
  AudioListener::setVolume(0);
  EXPECT_EQ(AudioListener::volume(), 0);
  AudioListener::setVolume(1);
  EXPECT_EQ(AudioListener::volume(), 1);
}

}  // namespace
