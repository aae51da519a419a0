/*
 * Computes a note's level from its age: linear attack, exponential fall towards sustain, then a
 * squared fade after the hold.
 */
#include "tools/synth/Envelope.h"

#include <cmath>

namespace synth {
namespace {

float heldLevel(const Envelope& e, float t) {
  if (t < e.attack) return t / e.attack;
  return e.sustain + (1.0f - e.sustain) * std::exp(-(t - e.attack) / e.decay);
}

}  // namespace

float Envelope::at(float t, float held) const {
  if (t < 0) return 0;
  if (t < held) return heldLevel(*this, t);
  if (release <= 0) return 0;
  float left = 1.0f - (t - held) / release;
  // Halfway through the release left is 0.5, so a quarter of the level at the note's end remains.
  return left <= 0 ? 0.0f : heldLevel(*this, held) * left * left;
}

}  // namespace synth
