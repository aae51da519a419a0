#include "platform/audio/detail/MixerVoice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

void MixerVoice::setClip(const AudioClip* clip) {
  clip_ = clip;
  stop();
}

void MixerVoice::play() {
  position_ = 0;
  playing_ = clip_ && !clip_->empty();
  started_ = true;
}

void MixerVoice::stop() {
  position_ = 0;
  playing_ = false;
}

void MixerVoice::mixInto(float* out, std::size_t frames, float pitch, bool loop, float gain) {
  if (!playing_ || frames == 0) return;
  const float* source = clip_->samples().data();
  const std::size_t length = clip_->frameCount();
  const auto end = static_cast<double>(length);
  // Ramping over the block keeps volume changes (a mute, a fade) from clicking.
  float currentGain = started_ ? gain : gain_;
  const float gainStep = (gain - currentGain) / static_cast<float>(frames);
  const double lastInner = end - 1;  // below it both interpolation neighbours lie inside the clip
  double at = position_;
  std::size_t i = 0;
  while (i < frames) {
    if (at >= end) {
      if (!loop) break;
      at = std::fmod(at, end);
    }
    if (at < lastInner) {
      // The common case: frames whose two neighbours both lie inside the clip, stepped in 32.32 fixed
      // point so that the count, the index and the fraction are exact integer arithmetic.
      constexpr double kOne = 4294967296.0;
      auto fixed = static_cast<std::uint64_t>(at * kOne);
      auto step = static_cast<std::uint64_t>(static_cast<double>(pitch) * kOne);
      std::uint64_t limit = static_cast<std::uint64_t>(length - 1) << 32;
      std::size_t run = frames - i;
      if (step > 0) run = std::min<std::uint64_t>(run, (limit - fixed + step - 1) / step);
      for (std::size_t k = 0; k < run; ++k, fixed += step) {
        const float* a = source + 2 * (fixed >> 32);
        float t = static_cast<float>(static_cast<std::uint32_t>(fixed)) * static_cast<float>(1.0 / kOne);
        currentGain += gainStep;
        out[2 * (i + k)] += currentGain * (a[0] + (a[2] - a[0]) * t);
        out[2 * (i + k) + 1] += currentGain * (a[1] + (a[3] - a[1]) * t);
      }
      i += run;
      at = static_cast<double>(fixed) / kOne;
    }
    // Between the last frame and the end: the next neighbour is the first frame when looping.
    for (; i < frames && at >= lastInner && at < end; ++i, at += pitch) {
      const float* a = source + 2 * (length - 1);
      const float* b = loop ? source : a;
      auto t = static_cast<float>(at - lastInner);
      currentGain += gainStep;
      out[2 * i] += currentGain * (a[0] + (b[0] - a[0]) * t);
      out[2 * i + 1] += currentGain * (a[1] + (b[1] - a[1]) * t);
    }
  }
  gain_ = gain;
  started_ = false;
  advance(frames, pitch, loop);
}

void MixerVoice::advance(std::size_t frames, float pitch, bool loop) {
  if (!playing_) return;
  const auto end = static_cast<double>(clip_->frameCount());
  position_ += static_cast<double>(frames) * pitch;
  if (position_ < end) return;
  if (loop) {
    position_ = std::fmod(position_, end);
  } else {
    stop();
  }
}

}  // namespace engine
