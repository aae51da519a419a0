// Geometry builders: sprites, nine-slices, fills and plain triangle lists appended to a DrawList.
// Every builder takes a rectangle in local space and the transform that places it on screen.
#pragma once

#include <cstdint>
#include <span>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureRegion.h"
#include "platform/render/detail/Affine2.h"

namespace engine {

// The edge a fill grows from: left/right for a horizontal fill, bottom/top for a vertical one,
// and where a radial fill's sweep starts.
enum class FillOrigin { bottom, right, top, left };

// The whole sprite stretched over `rect`, or, preserving aspect, the largest centred fit.
void addSprite(DrawList& list, const Rect& rect, const Affine2& transform, Color color, const TextureRegion& sprite,
               bool preserveAspect = false);

// Nine-slice: corners keep their pixel size, edges and centre stretch. Borders that do not fit
// in `rect` shrink proportionally. Unless the transform turns or mirrors it, every cut lands on a
// whole screen pixel.
void addSlicedSprite(DrawList& list, const Rect& rect, const Affine2& transform, Color color, const TextureRegion& sprite);

// The part `amount` (0..1) of the sprite measured from `origin`; the texture is cut, not squeezed.
void addLinearFill(DrawList& list, const Rect& rect, const Affine2& transform, Color color, const TextureRegion& sprite,
                   FillOrigin origin, float amount);

// A pie of `amount` (0..1) of a full turn around the centre, starting at the middle of `origin`'s edge.
void addRadialFill(DrawList& list, const Rect& rect, const Affine2& transform, Color color, const TextureRegion& sprite,
                   FillOrigin origin, bool clockwise, float amount);

// A strip one screen pixel wide along the edge from `a` to `b` (screen space), on the side away
// from `inside`, fading from their colours to nothing: the anti-aliased rim of an edge that
// geometry cuts through a picture or a mesh outlines.
void addFeather(DrawList& list, TextureId texture, const Vertex& a, const Vertex& b, Vec2 inside);

// Untextured triangles: each three indices into `positions` make one.
void addTriangles(DrawList& list, std::span<const Vec2> positions, std::span<const std::uint32_t> indices,
                  const Affine2& transform, Color color);

}  // namespace engine
