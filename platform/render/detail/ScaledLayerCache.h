// Pictures drawn stretched (backgrounds, full-screen overlays, panels) are resampled once and
// then copied one to one, frame after frame, for as long as they keep their place and size: a
// copy costs a fraction of filtering every pixel again. Only what is drawn the same way two
// frames running is kept, so moving pictures cost nothing here. The tint is applied while
// copying, so a layer that fades stays cached.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/TextureId.h"
#include "platform/render/detail/PremultipliedPicture.h"
#include "platform/render/detail/SoftwareRaster.h"

namespace engine {

class ScaledLayerCache {
 public:
  // What a layer was resampled from and to; equal keys give equal pixels.
  struct Key {
    TextureId texture;
    std::size_t level;
    std::uint64_t version;
    TexelRect source;
    float x0, y0, x1, y1;  // target pixels
    bool operator==(const Key& o) const;
  };
  // Worth caching: this many pixels or more.
  static constexpr int kMinimumPixels = 1 << 12;

  // The layer for `key` over `box`; the second frame running that it is asked for, `resample`
  // first draws it into a transparent picture of the box (a raster in the frame's coordinates).
  // Null the first time: draw it directly.
  template <typename Resample>
  const PremultipliedPicture* layer(const Key& key, const PixelBox& box, Resample resample) {
    Entry* entry = find(key, box);
    if (!entry) return nullptr;
    if (!entry->cached) {
      prepare(*entry);
      SoftwareRaster raster(entry->picture, box.x0, box.y0);
      resample(raster);
      entry->picture.findOpacity();
      entry->cached = true;
    }
    return &entry->picture;
  }
  // Forgets the layers that were not drawn since the last call; their memory is reused.
  void endFrame();

 private:
  struct Entry {
    Key key;
    PixelBox box;
    PremultipliedPicture picture;
    bool drawn = false;   // this frame
    bool live = false;    // drawn last frame or this one
    bool cached = false;  // `picture` holds it
  };
  // The entry drawn the same way last frame, or null (remembering this one for the next frame).
  [[nodiscard]] Entry* find(const Key& key, const PixelBox& box);
  void prepare(Entry& entry);

  std::vector<Entry> entries_;
};

}  // namespace engine
