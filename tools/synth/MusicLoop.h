// A music loop described as a chord progression and patterns: pad chords, an arpeggio, bass, drums
// and a melody. Every note is fitted inside the loop, so the loop begins and ends in silence and
// wraps without a click.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/synth/Hit.h"
#include "tools/synth/StereoBuffer.h"
#include "tools/synth/Tone.h"

namespace synth {

struct Chord {
  int bassNote;                // MIDI note of the bass root
  std::array<int, 4> voicing;  // MIDI notes of the pad; the arpeggio plays them an octave up
};

struct MelodyNote {
  float beat;  // from the start of the loop
  int midi;
  float beats;  // held
};

struct LoopStyle {
  float beatsPerMinute = 120;
  std::vector<Chord> bars;  // one chord per bar of four beats
  int arpeggioStepsPerBeat = 2;
  // Indexes into the voicing; 4 and above repeat the voicing another octave up.
  std::vector<int> arpeggio;
  // One character per sixteenth of a bar. Drums: 'x' hit, 'o' soft hit, '.' rest.
  // Bass: 'R' root, 'F' fifth, 'O' octave, '-' hold the previous note, '.' rest.
  std::string kick, snare, hat, bass;
  std::vector<MelodyNote> melody;
  ToneSettings padTone, arpeggioTone, bassTone, melodyTone;
  HitSettings kickHit, snareHit, hatHit;
};

StereoBuffer renderMusicLoop(const LoopStyle& style);

}  // namespace synth
