// Attack, decay, sustain, release. The release always lands exactly on zero, so a note never ends on
// a step.
#pragma once

namespace synth {

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.1f;     // time constant of the fall towards the sustain level
  float sustain = 1.0f;   // level while held
  float release = 0.05f;  // seconds from the note's end to silence

  // Level `t` seconds into a note held for `held` seconds.
  float at(float t, float held) const;
};

}  // namespace synth
