/*
 * Layers a few fills and shadows on the caller's canvas to give pictures a common look. The
 * helpers keep no state, and within each the lower layer is painted first.
 */
#include "tools/art/Motifs.h"

#include "tools/art/Palette.h"

namespace art {

void dropShadow(Canvas& canvas, const Shape& shape, float depth) {
  canvas.shadow(shape, palette::shadow, {0, depth * 0.5f}, depth);
}

void outlined(Canvas& canvas, const Shape& body, const Paint& paint, float width) {
  // The ink lies under the whole body, not just its rim, so a translucent paint would show it
  // through.
  canvas.fill(grown(body, width), palette::ink);
  canvas.fill(body, paint);
}

Paint tintableShade(Rect bounds) {
  // The height of `bounds` must not be zero, since linear divides by it.
  return linear({0, bounds.y}, palette::white, {0, bounds.yMax()}, palette::mist);
}

void cuteEyes(Canvas& canvas, Vec2 centre, float spacing, float size, Vec2 look) {
  for (float side : {-1.0f, 1.0f}) {
    Vec2 eye = centre + Vec2{side * spacing * 0.5f, 0};
    // The glints are placed from the pupil, so they follow the gaze.
    Vec2 pupil = eye + look * (size * 0.18f);
    canvas.fill(ellipse(pupil, {size * 0.5f, size * 0.62f}), palette::ink);
    canvas.fill(circle(pupil + Vec2{-size * 0.14f, -size * 0.22f}, size * 0.2f), palette::white);
    canvas.fill(circle(pupil + Vec2{size * 0.16f, size * 0.2f}, size * 0.08f), palette::white.withAlpha(0.8f));
  }
}

void gloss(Canvas& canvas, const Shape& body, Vec2 centre, Vec2 radii, float opacity) {
  canvas.fill(intersect(ellipse(centre, radii), body), palette::white.withAlpha(opacity));
}

void glyph(Canvas& canvas, const Shape& shape) {
  canvas.shadow(shape, palette::shadow, {0, 3}, 3);
  canvas.fill(shape, palette::white);
}

}  // namespace art
