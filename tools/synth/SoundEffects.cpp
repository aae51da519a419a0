/*
 * Builds the short clips, each in a fresh buffer of fixed length into which tones or hits are
 * mixed. Two helper timbres recur, and playPhrase strings notes together. Every clip goes through
 * finished before it is returned. Samples past the buffer's end are dropped, so the last note's
 * start, hold and release must fit inside the chosen length.
 */
#include "tools/synth/SoundEffects.h"

#include <initializer_list>

#include "tools/synth/Hit.h"
#include "tools/synth/Tone.h"

namespace synth {
namespace {

// Sustain is zero, so the decay governs how long it rings, and the release takes the same time.
ToneSettings bell(float decay) {
  ToneSettings tone;
  tone.shape = {.sine = 0.9f, .triangle = 0.2f};
  tone.envelope = {.attack = 0.002f, .decay = decay, .sustain = 0.0f, .release = decay};
  return tone;
}

// One number sets both the base cutoff and the envelope amount, so the two stay in proportion.
ToneSettings chip(float cutoffHz) {
  ToneSettings tone;
  tone.shape = {.sine = 0.3f, .saw = 0.15f, .square = 0.5f};
  tone.envelope = {.attack = 0.004f, .decay = 0.15f, .sustain = 0.6f, .release = 0.06f};
  tone.cutoffHz = cutoffHz;
  tone.cutoffEnvelopeHz = cutoffHz;
  return tone;
}

struct Step {
  float midi;
  double length;
};

// Notes one after another, each held for its length.
void playPhrase(StereoBuffer& out, double start, std::initializer_list<Step> steps, const ToneSettings& tone) {
  for (const Step& step : steps) {
    // Holding nine tenths lets each release begin before the next attack. The start is a local
    // copy, so callers work out where the phrase ends themselves.
    playTone(out, {start, step.length * 0.9, midiToHz(step.midi)}, tone);
    start += step.length;
  }
}

// Takes the clip by value so that callers can move their buffer in; the 1 ms fade-in is short
// enough to keep attacks crisp.
StereoBuffer finished(StereoBuffer clip) {
  clip.fadeEdges(0.001, 0.01);
  return clip;
}

}  // namespace

StereoBuffer pingSound() {
  StereoBuffer out(0.35);
  playTone(out, {0, 0.22, midiToHz(86)}, bell(0.09f));  // D6
  ToneSettings shimmer = bell(0.05f);
  shimmer.gain = 0.35f;
  playTone(out, {0, 0.15, midiToHz(98)}, shimmer);  // an octave up, dying sooner
  return finished(std::move(out));
}

StereoBuffer gameOverSound() {
  StereoBuffer out(1.6);
  ToneSettings tone = chip(1400);
  playPhrase(out, 0, {{67, 0.24}, {66, 0.24}, {65, 0.24}}, tone);
  // The last note sags and wobbles.
  tone.vibratoHz = 6;
  tone.vibratoCents = 35;
  tone.vibratoDelay = 0.1f;
  tone.envelope.release = 0.35f;
  // Starts at 0.72 s, the sum of three 0.24 s steps, and ends at 0.72 + 0.5 + 0.35 = 1.57 s of the
  // 1.6.
  playTone(out, {0.72, 0.5, midiToHz(64), midiToHz(62)}, tone);
  return finished(std::move(out));
}

StereoBuffer playerSizeSound() {
  StereoBuffer out(0.5);
  ToneSettings tone;
  tone.shape = {.sine = 0.8f, .triangle = 0.3f};
  tone.envelope = {.attack = 0.03f, .decay = 0.3f, .sustain = 0.8f, .release = 0.12f};
  tone.vibratoHz = 14;
  tone.vibratoCents = 20;
  // These are plain frequencies, not MIDI notes: the glide triples the pitch, an octave and a
  // fifth.
  playTone(out, {0, 0.3, 220, 660}, tone);
  return finished(std::move(out));
}

StereoBuffer playerScoreSound() {
  StereoBuffer out(0.5);
  ToneSettings tone = chip(5000);
  tone.envelope = {.attack = 0.002f, .decay = 0.12f, .sustain = 0.35f, .release = 0.2f};
  playTone(out, {0, 0.07, midiToHz(83)}, tone);     // B5
  // Starts as the first note is released, so that note's 0.2 s tail rings on beneath it.
  playTone(out, {0.07, 0.18, midiToHz(88)}, tone);  // E6
  return finished(std::move(out));
}

StereoBuffer blastSound() {
  StereoBuffer out(1.0);
  HitSettings thump{.toneLevel = 1.0f,
                    .toneStartHz = 140,
                    .toneEndHz = 38,
                    .toneSweep = 0.08f,
                    .toneDecay = 0.25f,
                    .noiseLevel = 0.9f,
                    .noiseFilter = NoiseFilter::Low,
                    .noiseStartHz = 3500,
                    .noiseEndHz = 200,
                    .noiseResonance = 0.9f,
                    .noiseDecay = 0.28f,
                    .attack = 0.002f,
                    .length = 0.95f};
  playHit(out, 0, 1.0f, -0.1f, 11, thump);
  // A different seed gives this burst its own noise; the same noise 12 ms apart would sound
  // hollow, like a comb filter.
  playHit(out, 0.012, 0.7f, 0.15f, 23, thump);  // a second, offset burst widens it
  return finished(std::move(out));
}

StereoBuffer powerupSound() {
  StereoBuffer out(0.9);
  ToneSettings tone = chip(3000);
  tone.vibratoHz = 9;
  tone.vibratoCents = 15;
  playPhrase(out, 0, {{72, 0.05}, {76, 0.05}, {79, 0.05}, {84, 0.05}, {88, 0.05}, {91, 0.05}}, tone);
  // Set after the phrase, so the longer tail applies just to the final note, which starts at 6 *
  // 0.05 = 0.3 s.
  tone.envelope.release = 0.3f;
  playTone(out, {0.3, 0.25, midiToHz(96)}, tone);
  return finished(std::move(out));
}

StereoBuffer levelUp() {
  StereoBuffer out(1.6);
  ToneSettings lead = chip(2500);
  playPhrase(out, 0, {{72, 0.1}, {76, 0.1}, {79, 0.1}}, lead);
  lead.envelope.release = 0.45f;
  lead.vibratoHz = 5.5f;
  lead.vibratoCents = 10;
  lead.vibratoDelay = 0.15f;
  playTone(out, {0.3, 0.6, midiToHz(84)}, lead);
  // A chord under the last note.
  ToneSettings chord = bell(0.5f);
  chord.gain = 0.4f;
  // The pans come out as -0.5, 0 and 0.375, and the tails end at 0.3 + 0.7 + 0.5 = 1.5 s.
  for (float midi : {60.0f, 64.0f, 67.0f}) playTone(out, {0.3, 0.7, midiToHz(midi), 0, 1, (midi - 64) / 8}, chord);
  return finished(std::move(out));
}

StereoBuffer uiClick() {
  StereoBuffer out(0.06);
  HitSettings click{.toneLevel = 0.8f,
                    .toneStartHz = 2400,
                    .toneEndHz = 1400,
                    .toneSweep = 0.01f,
                    .toneDecay = 0.012f,
                    .noiseLevel = 0.3f,
                    .noiseFilter = NoiseFilter::High,
                    .noiseStartHz = 5000,
                    .noiseEndHz = 5000,
                    .noiseDecay = 0.005f,
                    .attack = 0.0005f,
                    .length = 0.05f};
  // The 0.05 s hit is over as the 10 ms fade-out begins, so finished leaves its tail alone.
  playHit(out, 0, 1.0f, 0, 5, click);
  return finished(std::move(out));
}

StereoBuffer uiOpen() {
  StereoBuffer out(0.25);
  ToneSettings tone = bell(0.06f);
  playTone(out, {0, 0.03, midiToHz(76), midiToHz(79)}, tone);
  playTone(out, {0.06, 0.03, midiToHz(83), midiToHz(86)}, tone);
  return finished(std::move(out));
}

// Mirrors uiOpen: the higher note comes first, and both slide down three semitones instead of up.
StereoBuffer uiClose() {
  StereoBuffer out(0.25);
  ToneSettings tone = bell(0.06f);
  playTone(out, {0, 0.03, midiToHz(83), midiToHz(80)}, tone);
  playTone(out, {0.06, 0.03, midiToHz(76), midiToHz(73)}, tone);
  return finished(std::move(out));
}

}  // namespace synth
