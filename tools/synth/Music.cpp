/*
 * Fills in two LoopStyle descriptions and hands each to renderMusicLoop, which does the playing.
 * Small helpers supply the instruments both tracks share, and each track then overrides levels to
 * balance its own mix. Pattern strings cover one bar and repeat under every chord, while melody
 * beats count from the start of the loop. Edge fades come last, since they scale what is already
 * in the buffer.
 */
#include "tools/synth/Music.h"

#include "tools/synth/MusicLoop.h"

namespace synth {
namespace {

// The 0.6 s release outlasts the 0.3 s attack, so one chord is still fading while the next swells
// in.
ToneSettings padTone() {
  ToneSettings pad;
  pad.shape = {.triangle = 0.45f, .saw = 0.55f};
  pad.envelope = {.attack = 0.3f, .decay = 0.8f, .sustain = 0.75f, .release = 0.6f};
  pad.unison = 3;
  pad.detuneCents = 14;
  pad.spread = 0.5f;
  pad.cutoffHz = 700;
  pad.cutoffEnvelopeHz = 600;
  pad.resonance = 0.8f;
  pad.gain = 0.14f;
  return pad;
}

// Sustain is zero, so a pluck dies away by its own decay even while held. The argument changes the
// cutoff envelope alone: 1800 for the menu, 3000 for the run.
ToneSettings pluckTone(float brightness) {
  ToneSettings pluck;
  pluck.shape = {.sine = 0.35f, .triangle = 0.55f, .square = 0.2f};
  pluck.envelope = {.attack = 0.003f, .decay = 0.16f, .sustain = 0.0f, .release = 0.12f};
  pluck.cutoffHz = 1200;
  pluck.cutoffEnvelopeHz = brightness;
  pluck.resonance = 1.1f;
  pluck.gain = 0.2f;
  return pluck;
}

ToneSettings bassTone() {
  ToneSettings bass;
  bass.shape = {.sine = 0.85f, .saw = 0.3f};
  bass.envelope = {.attack = 0.006f, .decay = 0.25f, .sustain = 0.6f, .release = 0.07f};
  bass.cutoffHz = 350;
  bass.cutoffEnvelopeHz = 600;
  bass.gain = 0.5f;
  return bass;
}

// The level scales the tone alone; the noise fades with a 10 ms constant and so colours just the
// onset. The pitch drops fast: after 35 ms it is 48 + 102 / e, about 86 Hz.
HitSettings kick(float level) {
  return {.toneLevel = level,
          .toneStartHz = 150,
          .toneEndHz = 48,
          .toneSweep = 0.035f,
          .toneDecay = 0.16f,
          .noiseLevel = 0.15f,
          .noiseFilter = NoiseFilter::Low,
          .noiseStartHz = 1500,
          .noiseEndHz = 300,
          .noiseDecay = 0.01f,
          .attack = 0.001f,
          .length = 0.35f};
}

// Both tracks replace the noise level afterwards, so the 0.9 here is a starting value.
HitSettings snare(float body) {
  return {.toneLevel = body,
          .toneStartHz = 200,
          .toneEndHz = 175,
          .toneSweep = 0.02f,
          .toneDecay = 0.06f,
          .noiseLevel = 0.9f,
          .noiseFilter = NoiseFilter::Band,
          .noiseStartHz = 2600,
          .noiseEndHz = 1600,
          .noiseResonance = 0.6f,
          .noiseDecay = 0.09f,
          .attack = 0.001f,
          .length = 0.25f};
}

// The tone level keeps its default of zero, so playHit skips the sine and just filtered noise
// sounds.
HitSettings hat() {
  return {.noiseLevel = 0.5f,
          .noiseFilter = NoiseFilter::High,
          .noiseStartHz = 7500,
          .noiseEndHz = 9000,
          .noiseDecay = 0.025f,
          .attack = 0.0005f,
          .length = 0.07f};
}

}  // namespace

StereoBuffer musicMenu() {
  LoopStyle style;
  style.beatsPerMinute = 88;
  style.bars = {{36, {60, 64, 67, 71}},   // Cmaj7
                {33, {60, 64, 67, 69}},   // Am7
                {29, {60, 64, 65, 69}},   // Fmaj7
                {31, {59, 62, 67, 69}}};  // Gadd9
  style.arpeggioStepsPerBeat = 2;
  // Eight steps at two per beat fill one bar exactly. Index 4 wraps to the first voicing note
  // another octave up: 60 + 24 = 84 over the first chord.
  style.arpeggio = {0, 2, 1, 3, 2, 4, 3, 1};
  style.kick = "x.........x.....";
  style.snare = "....o.......o...";
  style.hat = "..o...o...o...o.";
  // Over the first chord this plays 36 for six sixteenths, 36 for two, 43 for four and 48 for
  // four.
  style.bass = "R-----R-F---O---";
  style.melody = {{0, 76, 1.5f},    {1.5f, 74, 0.5f}, {2, 72, 1},  {3, 79, 1},    {4, 76, 1.5f},
                  {5.5f, 72, 0.5f}, {6, 69, 2},       {8, 77, 1},  {9, 76, 1},    {10, 72, 1},
                  {11, 69, 1},      {12, 74, 2},      {14, 71, 1}, {15, 67, 0.5f}};
  style.padTone = padTone();
  style.arpeggioTone = pluckTone(1800);
  style.arpeggioTone.gain = 0.12f;
  style.bassTone = bassTone();
  style.melodyTone.shape = {.sine = 0.75f, .triangle = 0.3f};
  style.melodyTone.envelope = {.attack = 0.02f, .decay = 0.4f, .sustain = 0.7f, .release = 0.25f};
  style.melodyTone.vibratoHz = 5;
  style.melodyTone.vibratoCents = 12;
  style.melodyTone.vibratoDelay = 0.15f;
  style.melodyTone.gain = 0.26f;
  style.kickHit = kick(0.6f);
  style.snareHit = snare(0.2f);
  style.snareHit.noiseLevel = 0.35f;
  style.hatHit = hat();
  style.hatHit.noiseLevel = 0.3f;
  StereoBuffer loop = renderMusicLoop(style);
  loop.fadeEdges(0.002, 0.02);
  return loop;
}

StereoBuffer musicRun() {
  LoopStyle style;
  style.beatsPerMinute = 128;
  // No voice moves more than two semitones from one chord to the next, the wrap from g to am
  // included.
  Chord am{33, {57, 60, 64, 67}}, f{29, {57, 60, 64, 65}}, c{36, {55, 60, 64, 67}}, g{31, {55, 59, 62, 69}};
  // Eight bars are 32 beats, 15 s at this tempo, so melody notes have to start before beat 32.
  style.bars = {am, f, c, g, am, f, c, g};
  style.arpeggioStepsPerBeat = 4;
  style.arpeggio = {0, 2, 4, 2, 1, 3, 5, 3, 0, 2, 4, 6, 5, 3, 2, 1};
  style.kick = "x...x...x...x...";
  style.snare = "....x.......x..o";
  style.hat = "o.x.o.xoo.x.o.x.";
  style.bass = "R-O-R-O-R-O-R-F-";
  // The second half adds a tune over the same chords.
  style.melody = {{16, 69, 0.5f}, {16.5f, 72, 0.5f}, {17, 76, 1},    {18, 74, 0.5f},    {18.5f, 72, 0.5f},
                  {19, 76, 1},    {20, 77, 1},       {21, 76, 0.5f}, {21.5f, 72, 0.5f}, {22, 69, 2},
                  {24, 67, 0.5f}, {24.5f, 72, 0.5f}, {25, 76, 1},    {26, 79, 1},       {27, 76, 1},
                  {28, 74, 1.5f}, {29.5f, 71, 0.5f}, {30, 67, 1.5f}};
  style.padTone = padTone();
  style.padTone.gain = 0.11f;
  style.arpeggioTone = pluckTone(3000);
  style.arpeggioTone.gain = 0.11f;
  style.bassTone = bassTone();
  style.melodyTone.shape = {.sine = 0.3f, .saw = 0.2f, .square = 0.45f};
  style.melodyTone.envelope = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.6f, .release = 0.15f};
  style.melodyTone.cutoffHz = 1800;
  style.melodyTone.cutoffEnvelopeHz = 1800;
  style.melodyTone.vibratoHz = 5.5f;
  style.melodyTone.vibratoCents = 10;
  style.melodyTone.vibratoDelay = 0.12f;
  style.melodyTone.gain = 0.2f;
  style.kickHit = kick(0.8f);
  style.snareHit = snare(0.35f);
  style.snareHit.noiseLevel = 0.55f;
  style.hatHit = hat();
  style.hatHit.noiseLevel = 0.28f;
  StereoBuffer loop = renderMusicLoop(style);
  loop.fadeEdges(0.002, 0.02);
  return loop;
}

}  // namespace synth
