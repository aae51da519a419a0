// A whole picture, or the part of it that a uv rectangle selects, stretched over the rectangle
// (video frames, maps, pictures that are not sliced or filled).
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine::ui {

class RawImage : public Graphic {
 public:
  static void describe(engine::scene::TypeBuilder<RawImage>& t);
  const Sprite& texture() const { return texture_; }
  void setTexture(Sprite texture) { texture_ = std::move(texture); }
  // Normalised, origin at the picture's bottom-left; (0, 0, 1, 1) shows all of it.
  const Rect& uvRect() const { return uvRect_; }
  void setUvRect(Rect uv) { uvRect_ = uv; }

 private:
  Sprite texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
