// Names of animation parameters and states as integer identifiers: 32-bit FNV-1a of the UTF-8
// bytes, so identifiers are the same on every platform and in every run.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

constexpr int nameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace engine
