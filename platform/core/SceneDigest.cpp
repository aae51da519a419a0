/*
 * Hashes each object under the scene's roots and each store value into one number, so that two
 * runs can be compared entry by entry. digestState fills the list, while describeDigest repeats
 * the same traversal to turn a position in that list back into a readable name. Both must
 * therefore visit parents before children and objects before store values, or a description would
 * name the wrong entry.
 */
#include "platform/core/SceneDigest.h"

#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/store/KeyValueStore.h"

namespace engine {
namespace {

// FNV-1a over the exact bytes: a replay that matches does so bit for bit.
class Fnv {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  void text(std::string_view s) { bytes(s.data(), s.size()); }
  // Works on the stored bits, not the value: 0.0f and -0.0f compare equal yet hash differently.
  void number(float v) { bytes(&v, sizeof v); }
  void vec(Vec2 v) { number(v.x), number(v.y); }
  void vec(Vec3 v) { number(v.x), number(v.y), number(v.z); }
  std::uint32_t folded() const { return static_cast<std::uint32_t>(hash_ ^ (hash_ >> 32)); }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint32_t digestOf(const SceneObject& object) {
  Fnv h;
  h.text(object.name());
  const Transform& t = object.transform();
  h.vec(t.localPosition());
  Quat q = t.localRotation();
  h.number(q.x), h.number(q.y), h.number(q.z), h.number(q.w);
  h.vec(t.localScale());
  if (const RectTransform* r = object.rectTransform()) {
    h.vec(r->anchoredPosition3D());
    h.vec(r->sizeDelta());
    h.vec(r->anchorMin());
    h.vec(r->anchorMax());
    h.vec(r->pivot());
  }
  // The hash gives up its top bit to the object's own flag: a folded 0x92345678 becomes 0x12345678
  // when inactive. A child switched off only through its parent keeps the bit set.
  return (h.folded() & ~kActiveDigestBit) | (object.activeSelf() ? kActiveDigestBit : 0);
}

std::uint32_t digestOf(const StoreEntry& entry) {
  Fnv h;
  h.text(entry.key);
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // A string needs its characters hashed, because its object bytes hold pointers that differ
        // between runs. An empty variant adds nothing, so its digest depends on the key alone.
        if constexpr (std::is_same_v<V, std::string>) h.text(v);
        else if constexpr (!std::is_same_v<V, std::monostate>) h.bytes(&v, sizeof v);
      },
      entry.value);
  return h.folded();
}

// Visits the live objects depth first with their path, until `visit` returns false.
template <class Visit>
bool walk(const SceneObject& object, std::string& path, Visit& visit) {
  // One buffer serves the whole walk: "Canvas" grows to "Canvas/Menu" for the child and is cut
  // back to 6 characters before the next sibling is visited.
  std::size_t length = path.size();
  if (!path.empty()) path += '/';
  path += object.name();
  bool more = visit(object, path);
  for (std::size_t i = 0; more && i < object.childCount(); ++i) more = walk(*object.child(i), path, visit);
  path.resize(length);
  return more;
}

template <class Visit>
void walkScene(const Scene& scene, Visit visit) {
  std::string path;
  for (std::size_t i = 0; i < scene.rootCount(); ++i)
    if (!walk(*scene.root(i), path, visit)) return;
}

// Keeps the same order as walk, which describeDigest relies on.
void countObjects(const SceneObject& object, std::vector<std::uint32_t>& out) {
  out.push_back(digestOf(object));
  for (std::size_t i = 0; i < object.childCount(); ++i) countObjects(*object.child(i), out);
}

}  // namespace

void digestState(const Scene& scene, const KeyValueStore& store, std::vector<std::uint32_t>& out) {
  out.clear();
  for (std::size_t i = 0; i < scene.rootCount(); ++i) countObjects(*scene.root(i), out);
  static std::vector<StoreEntry> entries;  // one thread runs the engine; kept for its capacity
  store.entries(entries);
  for (const StoreEntry& entry : entries) out.push_back(digestOf(entry));
}

std::string describeDigest(const Scene& scene, const KeyValueStore& store, std::size_t index) {
  std::string found;
  std::size_t seen = 0;
  // When no object matches, `seen` ends as the number of objects, which is where the store values
  // begin.
  walkScene(scene, [&](const SceneObject&, const std::string& path) {
    if (seen++ != index) return true;
    found = "object '" + path + "'";
    return false;
  });
  if (!found.empty()) return found;
  std::vector<StoreEntry> entries;
  store.entries(entries);
  // With 5 objects, index 7 is store entry 2. Testing `index >= seen` first keeps the unsigned
  // subtraction from wrapping.
  if (index >= seen && index - seen < entries.size()) return "store value '" + entries[index - seen].key + "'";
  return {};
}

}  // namespace engine
