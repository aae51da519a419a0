/*
 * Turns a LoopStyle into audio. A renderer with a buffer sized to the whole loop walks the bars,
 * layering pad, arpeggio, bass and drums for each, then adds the melody across the full length.
 * Pitched notes go through playFitted and drum hits have their length capped, which together keep
 * the last few milliseconds silent for the wrap.
 */
#include "tools/synth/MusicLoop.h"

#include <algorithm>

namespace synth {
namespace {

constexpr double kEndMargin = 0.005;  // seconds of silence kept before the loop's end
constexpr int kSixteenthsPerBar = 16;

class LoopRenderer {
 public:
  // Members initialise in declaration order: loopEnd_ needs beat_, and out_ needs loopEnd_. Four
  // bars at 88 beats per minute make about 10.9 s. The style is held by reference and must outlive
  // the renderer.
  explicit LoopRenderer(const LoopStyle& style)
      : style_(style),
        beat_(60.0 / style.beatsPerMinute),
        loopEnd_(beat_ * 4 * static_cast<double>(style.bars.size())),
        out_(loopEnd_) {}

  StereoBuffer render() {
    for (std::size_t bar = 0; bar < style_.bars.size(); ++bar) {
      playPad(bar);
      playArpeggio(bar);
      playBass(bar);
      playDrums(bar);
    }
    for (const MelodyNote& note : style_.melody)
      playFitted({note.beat * beat_, note.beats * beat_ * 0.92, midiToHz(static_cast<float>(note.midi)), 0, 0.9f, 0.1f},
                 style_.melodyTone);
    // A member is not moved on return by itself; after this the renderer is spent.
    return std::move(out_);
  }

 private:
  double barStart(std::size_t bar) const { return static_cast<double>(bar) * 4 * beat_; }
  double sixteenth() const { return beat_ / 4; }

  // Shortens a note, and if need be its release, so that it has died away before the loop ends.
  void playFitted(Note note, const ToneSettings& settings) {
    ToneSettings fitted = settings;
    double room = loopEnd_ - kEndMargin - note.start;
    // The menu's last pad has 2.72 s of room, so with its 0.6 s release the hold drops from 2.73
    // to 2.12 s. When the release alone would not fit, the hold keeps 0.05 s or half the room,
    // whichever is less, and the release takes the rest.
    if (note.length + fitted.envelope.release > room) {
      note.length = std::max(room - fitted.envelope.release, std::min(0.05, room / 2));
      fitted.envelope.release = static_cast<float>(room - note.length);
    }
    playTone(out_, note, fitted);
  }

  void playPad(std::size_t bar) {
    const Chord& chord = style_.bars[bar];
    for (std::size_t i = 0; i < chord.voicing.size(); ++i) {
      float pan = -0.45f + 0.3f * static_cast<float>(i);
      // Held through the bar; its release overlaps the next chord's attack.
      playFitted({barStart(bar), 4 * beat_, midiToHz(static_cast<float>(chord.voicing[i])), 0, 1, pan}, style_.padTone);
    }
  }

  void playArpeggio(std::size_t bar) {
    if (style_.arpeggio.empty()) return;
    const Chord& chord = style_.bars[bar];
    int steps = 4 * style_.arpeggioStepsPerBeat;
    double step = beat_ / style_.arpeggioStepsPerBeat;
    for (int s = 0; s < steps; ++s) {
      // The pattern restarts with each bar and repeats if it is shorter. Index 5 gives voicing[1]
      // raised by 24 semitones; indexes must not be negative.
      int index = style_.arpeggio[static_cast<std::size_t>(s) % style_.arpeggio.size()];
      int midi = chord.voicing[static_cast<std::size_t>(index % 4)] + 12 * (1 + index / 4);
      float accent = s % style_.arpeggioStepsPerBeat == 0 ? 1.0f : 0.75f;
      float pan = s % 2 == 0 ? -0.35f : 0.35f;
      playFitted({barStart(bar) + s * step, step * 0.5, midiToHz(static_cast<float>(midi)), 0, accent, pan},
                 style_.arpeggioTone);
    }
  }

  void playBass(std::size_t bar) {
    const Chord& chord = style_.bars[bar];
    const std::string& pattern = style_.bass;
    for (std::size_t s = 0; s < pattern.size() && s < kSixteenthsPerBar; ++s) {
      // Other characters yield -1 and start nothing, so a dash after a rest stays silent.
      int interval = pattern[s] == 'R' ? 0 : pattern[s] == 'F' ? 7 : pattern[s] == 'O' ? 12 : -1;
      if (interval < 0) continue;
      // For "R---" held reaches 4 and the note lasts 3.4 sixteenths, leaving a gap before the
      // next.
      std::size_t held = 1;
      while (s + held < pattern.size() && pattern[s + held] == '-') ++held;
      double start = barStart(bar) + static_cast<double>(s) * sixteenth();
      playFitted({start, static_cast<double>(held) * sixteenth() * 0.85,
                  midiToHz(static_cast<float>(chord.bassNote + interval)), 0, 1, 0},
                 style_.bassTone);
    }
  }

  void playDrums(std::size_t bar) {
    playHits(bar, style_.kick, style_.kickHit, 0.0f, 1);
    playHits(bar, style_.snare, style_.snareHit, 0.05f, 2);
    playHits(bar, style_.hat, style_.hatHit, 0.25f, 3);
  }

  // The drum number sets the seeds 7919 apart, so drums struck on the same sixteenth get different
  // noise.
  void playHits(std::size_t bar, const std::string& pattern, const HitSettings& settings, float pan,
                std::uint32_t drum) {
    for (std::size_t s = 0; s < pattern.size() && s < kSixteenthsPerBar; ++s) {
      if (pattern[s] != 'x' && pattern[s] != 'o') continue;
      double start = barStart(bar) + static_cast<double>(s) * sixteenth();
      HitSettings fitted = settings;
      // playHit scales its closing fade to the length, so a hit cut short near the loop's end
      // still reaches zero.
      fitted.length = static_cast<float>(std::min<double>(settings.length, loopEnd_ - kEndMargin - start));
      // A seed per hit: each one sounds a little different, yet every build renders the same loop.
      auto seed = static_cast<std::uint32_t>(drum * 7919 + bar * kSixteenthsPerBar + s + 1);
      playHit(out_, start, pattern[s] == 'x' ? 1.0f : 0.55f, pan, seed, fitted);
    }
  }

  const LoopStyle& style_;
  double beat_;
  double loopEnd_;
  StereoBuffer out_;
};

}  // namespace

StereoBuffer renderMusicLoop(const LoopStyle& style) { return LoopRenderer(style).render(); }

}  // namespace synth
