// Pitched notes: every melodic sound (pads, plucks, bass, leads and most effects) is this one voice
// with different settings.
#pragma once

#include "tools/synth/Envelope.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/StereoBuffer.h"

namespace synth {

struct ToneSettings {
  Waveform shape;
  Envelope envelope;
  int unison = 1;              // oscillators per note, detuned and spread across the stereo field
  float detuneCents = 0;       // between the outermost unison oscillators
  float spread = 0;            // stereo width of the unison, 0 to 1
  float cutoffHz = 20000;      // low-pass cutoff at rest
  float cutoffEnvelopeHz = 0;  // added to the cutoff, scaled by the envelope
  float resonance = 0.707f;
  float vibratoHz = 0;
  float vibratoCents = 0;
  float vibratoDelay = 0;  // seconds before the vibrato fades in
  float gain = 1;
};

struct Note {
  double start = 0;   // seconds
  double length = 0;  // held seconds; the release follows
  float frequency = 440;
  float glideTo = 0;  // when set, the pitch slides there exponentially over the held time
  float velocity = 1;
  float pan = 0;
};

float midiToHz(float midiNote);

void playTone(StereoBuffer& out, const Note& note, const ToneSettings& settings);

}  // namespace synth
