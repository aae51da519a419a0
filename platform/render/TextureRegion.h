// The part of a texture that a shape shows, and how it slices.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/TextureId.h"

namespace engine {

// Distances in from each edge.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;
};

struct TextureRegion {
  TextureId texture = kWhiteTexture;
  Rect uv{0, 0, 1, 1};    // normalised, origin at the picture's bottom-left
  Vec2 pixelSize{1, 1};   // the uv rectangle's size in texture pixels
  Insets border;          // nine-slice borders, in texture pixels
};

}  // namespace engine
