/*
 * Remembers rectangles that were scaled into whole-pixel pictures, so that ones drawn alike in
 * consecutive frames need not be sampled again. A first sighting only records the key; a picture
 * becomes worthwhile when the same key returns in a later frame. The end of each frame drops
 * entries that went undrawn.
 */
#include "platform/render/detail/ScaledLayerCache.h"

#include <algorithm>

namespace engine {

// Floats are compared exactly, so a rectangle moved by any fraction of a pixel counts as a new
// one.
bool ScaledLayerCache::Key::operator==(const Key& o) const {
  return texture == o.texture && level == o.level && version == o.version && source.x0 == o.source.x0 &&
         source.y0 == o.source.y0 && source.x1 == o.source.x1 && source.y1 == o.source.y1 && x0 == o.x0 &&
         y0 == o.y0 && x1 == o.x1 && y1 == o.y1;
}

ScaledLayerCache::Entry* ScaledLayerCache::find(const Key& key, const PixelBox& box) {
  for (Entry& e : entries_)
    if (e.live && e.key == key && e.box.x0 == box.x0 && e.box.y0 == box.y0 && e.box.x1 == box.x1 &&
        e.box.y1 == box.y1) {
      bool again = !e.drawn;  // a second draw in the same frame is not a second frame
      e.drawn = true;
      // Null tells the caller to draw directly. In frame 1 both the first and a repeated draw get
      // null; in frame 2 `drawn` has been reset, so the entry is returned.
      return again || e.cached ? &e : nullptr;
    }
  // Takes over a dropped entry before adding one, which also lets its picture's storage be reused.
  auto free = std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.live; });
  Entry& e = free != entries_.end() ? *free : entries_.emplace_back();
  e.key = key;
  e.box = box;
  e.drawn = e.live = true;
  e.cached = false;
  return nullptr;
}

void ScaledLayerCache::prepare(Entry& entry) {
  PremultipliedPicture& p = entry.picture;
  p.width = entry.box.x1 - entry.box.x0;
  p.height = entry.box.y1 - entry.box.y0;
  p.pixels.assign(static_cast<std::size_t>(p.width) * p.height, 0);
}

void ScaledLayerCache::endFrame() {
  for (Entry& e : entries_) {
    // One frame without a draw is enough to free an entry; its pixels stay allocated for whichever
    // key takes the slot.
    if (!e.drawn) e.live = e.cached = false;
    e.drawn = false;
  }
}

}  // namespace engine
