// Pictures in CPU memory, each named by a TextureId. Backends upload a texture again whenever its
// version changes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/TextureRegion.h"
#include "platform/render/TextureId.h"

namespace engine {

class TextureStore {
 public:
  TextureStore();

  // A picture from the assets, loaded once per path. A missing or unreadable one logs a line and
  // shows as a magenta square.
  [[nodiscard]] TextureId load(std::string_view assetPath);
  // A picture made in code (generated art, glyph pages).
  [[nodiscard]] TextureId create(Bitmap image);
  // Changes a picture in place; the version moves on so that backends upload it again. Unknown
  // ids log a line, and their changes go nowhere.
  Bitmap& edit(TextureId id);

  // Unknown ids read as the white texture.
  const Bitmap& image(TextureId id) const;
  // Unique across every store, so a backend can tell any two contents apart.
  std::uint64_t version(TextureId id) const;
  Vec2 pixelSize(TextureId id) const;
  // The whole picture as a sprite without borders.
  TextureRegion sprite(TextureId id) const;
  std::size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    Bitmap image;
    std::uint64_t version;
  };
  [[nodiscard]] const Entry& entry(TextureId id) const;

  std::vector<Entry> entries_;
  std::map<std::string, TextureId, std::less<>> byPath_;
  Bitmap discarded_;  // what editing an unknown id changes
};

}  // namespace engine
