/*
 * Hands out texture ids that are positions in one growing list; entries are not removed, so an id
 * stays good for the store's lifetime. The constructor makes the first entry, the white pixel that
 * unknown ids fall back to when read. Adding a picture can move the list's storage, so a reference
 * from image() or edit() must not be held across load() or create().
 */
#include "platform/render/TextureStore.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

std::uint64_t nextVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

Bitmap placeholder() { return Bitmap::filled(8, 8, 255, 0, 255, 255); }

}  // namespace

TextureStore::TextureStore() { (void)create(Bitmap::filled(1, 1, 255, 255, 255, 255)); }  // kWhiteTexture

TextureId TextureStore::load(std::string_view assetPath) {
  if (auto known = byPath_.find(assetPath); known != byPath_.end()) return known->second;
  std::optional<std::filesystem::path> path = assets::find(assetPath);
  Result<Bitmap> image = path ? loadBitmap(*path) : Fault("not found");
  if (!image)
    log("Texture: picture '" + std::string(assetPath) + "' " + image.fault().message() + "; showing a placeholder");
  TextureId id = create(image ? std::move(*image) : placeholder());
  // Failures are remembered as well, so a missing picture is searched for and logged once per
  // path.
  byPath_.emplace(std::string(assetPath), id);
  return id;
}

TextureId TextureStore::create(Bitmap image) {
  entries_.push_back({std::move(image), nextVersion()});
  return static_cast<TextureId>(entries_.size() - 1);
}

Bitmap& TextureStore::edit(TextureId id) {
  if (id >= entries_.size()) {
    log("Texture: cannot edit unknown texture " + std::to_string(id));
    discarded_ = {};
    return discarded_;
  }
  // The version moves before the caller has changed anything, so each later round of changes needs
  // its own edit() call.
  entries_[id].version = nextVersion();
  return entries_[id].image;
}

const TextureStore::Entry& TextureStore::entry(TextureId id) const {
  return id < entries_.size() ? entries_[id] : entries_[kWhiteTexture];
}

const Bitmap& TextureStore::image(TextureId id) const { return entry(id).image; }

std::uint64_t TextureStore::version(TextureId id) const { return entry(id).version; }

Vec2 TextureStore::pixelSize(TextureId id) const {
  const Bitmap& i = image(id);
  return {static_cast<float>(i.width), static_cast<float>(i.height)};
}

TextureRegion TextureStore::sprite(TextureId id) const {
  return {id < entries_.size() ? id : kWhiteTexture, {0, 0, 1, 1}, pixelSize(id), {}};
}

}  // namespace engine
