// Drawing habits the pictures share, so that the whole set reads as one family.
#pragma once

#include "tools/art/Canvas.h"

namespace art {

// A soft navy shadow falling straight down from a raised shape.
void dropShadow(Canvas& canvas, const Shape& shape, float depth);
// A body with a dark sticker outline of `width` pixels around it.
void outlined(Canvas& canvas, const Shape& body, const Paint& paint, float width);
// A white picture's face for tinting: white at the top, mist at the bottom of `bounds`.
Paint tintableShade(Rect bounds);
// Two friendly eyes: dark ovals with a bright glint, looking towards `look` (a unit-ish vector).
void cuteEyes(Canvas& canvas, Vec2 centre, float spacing, float size, Vec2 look = {});
// A soft white highlight on the lit upper left of a body, clipped to it.
void gloss(Canvas& canvas, const Shape& body, Vec2 centre, Vec2 radii, float opacity = 0.55f);
// A white glyph for a button, with a small shadow so it reads on any colour.
void glyph(Canvas& canvas, const Shape& shape);

}  // namespace art
