// Names one voice of the AudioSystem. The generation tells the handle of a destroyed voice from the
// handle of the voice that later reuses its slot; the default handle (generation 0) names no voice.
#pragma once

#include <cstdint>

namespace engine {

struct VoiceHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceHandle&) const = default;
};

}  // namespace engine
