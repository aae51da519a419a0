// A picture asset by path ("pictures/craft.png"): its pixel size, read from the PNG header, and
// its nine-slice border from an optional sidecar "pictures/craft.sprite.json" {"border":[l,b,r,t]}.
// Sprites are loaded once per path and shared; an empty Sprite means "no picture". A picture that
// cannot be shown (missing, not a PNG file, too large) gives a sprite marked missing, which the
// renderer shows as a placeholder, and one line saying why; a scene file naming one is refused.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Fault.h"
#include "platform/core/Math.h"
#include "platform/scene/CodecDeclarations.h"

namespace engine::ui {

// Distances in from each edge, in picture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  constexpr Vec2 size() const { return {left + right, bottom + top}; }
};

class Sprite {
 public:
  Sprite() = default;
  // The line saying why a picture cannot be shown goes to the log (once for each path).
  [[nodiscard]] static Sprite load(std::string_view path);
  // The picture, or why it cannot be shown, which is not logged.
  static Result<Sprite> tryLoad(std::string_view path);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite& other) const { return data_ == other.data_; }

  const std::string& path() const;
  Vec2 pixelSize() const;
  const SpriteBorder& border() const;
  [[nodiscard]] bool hasBorder() const { return border() != SpriteBorder{}; }
  bool missing() const;

  struct Data;  // what a path loads to; shared by every copy

 private:
  explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  // The shared data of `path`, loaded when `first`.
  [[nodiscard]] static Sprite cached(std::string_view path, bool& first);
  std::shared_ptr<const Data> data_;
};

}  // namespace engine::ui

// Scene files name a sprite by its asset path; null or "" is no picture.
template <>
struct engine::scene::ValueCodec<engine::ui::Sprite> {
  [[nodiscard]] static bool read(const Json& j, engine::ui::Sprite& out, ReadContext& ctx);
};
