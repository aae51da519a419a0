// Pictures in CPU memory, each named by a TextureId. Backends upload a texture again whenever its
// version changes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureId.h"

namespace engine {

class TextureStore {
 public:
  TextureStore();

  // A picture from the assets, loaded once per path. A missing or unreadable one logs a line and
  // shows as a magenta square.
  TextureId load(std::string_view assetPath);
  // A picture made in code (generated art, glyph pages).
  TextureId create(Image image);
  // Changes a picture in place; the version moves on so that backends upload it again. Unknown
  // ids log a line, and their changes go nowhere.
  Image& edit(TextureId id);

  // Unknown ids read as the white texture.
  const Image& image(TextureId id) const;
  // Unique across every store, so a backend can tell any two contents apart.
  std::uint64_t version(TextureId id) const;
  Vec2 pixelSize(TextureId id) const;
  // The whole picture as a sprite without borders.
  Sprite sprite(TextureId id) const;
  std::size_t count() const { return entries_.size(); }

 private:
  struct Entry {
    Image image;
    std::uint64_t version;
  };
  const Entry& entry(TextureId id) const;

  std::vector<Entry> entries_;
  std::map<std::string, TextureId, std::less<>> byPath_;
  Image discarded_;  // what editing an unknown id changes
};

}  // namespace engine
