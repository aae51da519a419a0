/*
 * Renders one pitched note into a stereo buffer. A bank of detuned oscillators is summed for each
 * frame with a pan gain per side, then each side goes through its own low-pass filter and is
 * scaled by the envelope. Pitch is worked out afresh for every frame, so glide and vibrato bend
 * all oscillators together.
 */
#include "tools/synth/Tone.h"

#include <cmath>
#include <vector>

#include "tools/synth/StateVariableFilter.h"

namespace synth {

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880; fractional notes fall in between.
float midiToHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

void playTone(StereoBuffer& out, const Note& note, const ToneSettings& settings) {
  struct UnisonVoice {
    Oscillator oscillator;
    float ratio;  // of the note's frequency
    PanGains gains;
  };
  std::vector<UnisonVoice> unison;
  for (int u = 0; u < settings.unison; ++u) {
    // Offsets run from -0.5 to 0.5: three voices get -0.5, 0 and 0.5, so 20 cents of detune means
    // -10, 0 and +10. A lone voice would divide 0 by 0 here.
    float offset = settings.unison == 1 ? 0.0f : static_cast<float>(u) / static_cast<float>(settings.unison - 1) - 0.5f;
    // Spread start phases so the unison does not begin with a phase-aligned spike.
    unison.push_back({Oscillator(static_cast<float>(u) * 0.37f), std::exp2(offset * settings.detuneCents / 1200.0f),
                      panGains(note.pan + offset * 2.0f * settings.spread)});
  }
  StateVariableFilter left, right;
  const auto held = static_cast<float>(note.length);
  const std::size_t first = frameAt(note.start);
  // The release is added to the held time so that the tail is rendered too.
  const std::size_t count = frameAt(note.length + settings.envelope.release);
  const float norm = settings.gain * note.velocity / static_cast<float>(settings.unison);
  for (std::size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kSampleRate;
    float level = settings.envelope.at(t, held);
    float frequency = note.frequency;
    // Equal times give equal pitch ratios: 440 to 880 passes 622 Hz halfway. The cap at 1 holds
    // the target pitch through the release.
    if (note.glideTo > 0) frequency *= std::pow(note.glideTo / note.frequency, std::fmin(t / held, 1.0f));
    if (settings.vibratoCents > 0 && t > settings.vibratoDelay) {
      float depth = settings.vibratoCents * std::fmin((t - settings.vibratoDelay) / 0.2f, 1.0f);
      frequency *= std::exp2(depth / 1200.0f * std::sin(2.0f * kPi * settings.vibratoHz * t));
    }
    // Retuning once in 16 frames saves work; frame 0 is included, so both filters are tuned before
    // their first sample.
    if (i % 16 == 0) {
      float cutoff = settings.cutoffHz + settings.cutoffEnvelopeHz * level;
      left.tune(cutoff, settings.resonance);
      right.tune(cutoff, settings.resonance);
    }
    float l = 0, r = 0;
    for (UnisonVoice& voice : unison) {
      float value = voice.oscillator.next(settings.shape, frequency * voice.ratio);
      l += value * voice.gains.left;
      r += value * voice.gains.right;
    }
    out.addStereo(first + i, left.process(l).low * level * norm, right.process(r).low * level * norm);
  }
}

}  // namespace synth
