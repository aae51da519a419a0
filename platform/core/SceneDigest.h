// A fingerprint of what a scene is doing, for checking a replay against its recording: one 32-bit
// digest per live scene object, depth first (its name, transform and rectangle; the top bit is its
// active flag), then one per value of the persistent store, in key order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Scene;
class KeyValueStore;

inline constexpr std::uint32_t kActiveDigestBit = 0x80000000u;

// Replaces `out` with the digests; keeps its capacity, so a steady scene allocates nothing.
void digestState(const Scene& scene, const KeyValueStore& store, std::vector<std::uint32_t>& out);

// What digest `index` stands for: "object 'Canvas/Player'" or "store value 'Best'" (empty when
// there is no such entry).
std::string describeDigest(const Scene& scene, const KeyValueStore& store, std::size_t index);

}  // namespace engine
