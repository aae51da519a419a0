/*
 * Turns sprites, partial fills and plain triangles into vertices and triangles appended to a
 * DrawList. Plain, sliced and linearly filled sprites go through addQuad, while a radial fill
 * builds a fan around its centre. Partial fills then read back the vertices they have just added,
 * relying on their order, and hand each cut edge to addFeather for a soft border. Shapes are
 * worked out in local units and transformed as their vertices are added, except upright sliced
 * sprites, whose cuts move to screen space first.
 */
#include "platform/render/detail/Shapes.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

// `rect` on screen showing `uv`: two triangles over bottom-left, top-left, top-right, bottom-right.
void addQuad(DrawList& list, const Rect& rect, const Rect& uv, const Affine2& transform, Color color,
             TextureId texture) {
  // An empty rectangle adds no vertices at all: sliced sprites drop their empty cells this way,
  // and addLinearFill checks for it.
  if (rect.width <= 0 || rect.height <= 0) return;
  // One index is enough to keep, because vertices are appended: the other corners are bl + 1 to bl
  // + 3.
  std::uint32_t bl = list.addVertex(transform.transformPoint(rect.min()), uv.min(), color);
  list.addVertex(transform.transformPoint({rect.x, rect.yMax()}), {uv.x, uv.yMax()}, color);
  list.addVertex(transform.transformPoint(rect.max()), uv.max(), color);
  list.addVertex(transform.transformPoint({rect.xMax(), rect.y}), {uv.xMax(), uv.y}, color);
  list.addTriangle(texture, bl, bl + 1, bl + 2);
  list.addTriangle(texture, bl, bl + 2, bl + 3);
}

// The largest centred rectangle with the picture's proportions: 100 × 50 in a 60 × 60 square
// scales by 0.6 to 60 × 30, leaving 15 above and below. A picture without a size fills the whole
// rectangle.
Rect fitAspect(const Rect& rect, Vec2 pixelSize) {
  if (pixelSize.x <= 0 || pixelSize.y <= 0) return rect;
  float scale = std::min(rect.width / pixelSize.x, rect.height / pixelSize.y);
  Vec2 size = pixelSize * scale;
  Vec2 min = rect.center() - size * 0.5f;
  return {min.x, min.y, size.x, size.y};
}

// Cut positions along one axis: start, both borders, end; in local units and in uv.
struct SliceAxis {
  // Neighbouring entries bound a cell: position[i] to position[i + 1] shows uv[i] to uv[i + 1].
  std::array<float, 4> position;
  std::array<float, 4> uv;
};

SliceAxis sliceAxis(float start, float length, float borderLow, float borderHigh, float uvStart, float uvLength,
                    float pixels) {
  float borders = borderLow + borderHigh;
  // Borders too big for the length shrink in proportion and leave no middle: 20 and 40 in a length
  // of 30 become 10 and 20.
  float shrink = borders > length && borders > 0 ? length / borders : 1.0f;
  float low = borderLow * shrink, high = borderHigh * shrink;
  // The uv cuts use the unshrunk border, so a squeezed corner still shows its whole artwork. A
  // border of 8 in 32 pixels takes a quarter of the uv length.
  float uvLow = pixels > 0 ? uvLength * borderLow / pixels : 0;
  float uvHigh = pixels > 0 ? uvLength * borderHigh / pixels : 0;
  return {{start, start + low, start + length - high, start + length},
          {uvStart, uvStart + uvLow, uvStart + uvLength - uvHigh, uvStart + uvLength}};
}

// Only moves and scales, without turning or mirroring: rectangles stay upright rectangles.
bool isUprightScaling(const Affine2& t) { return t.xAxis.y == 0 && t.yAxis.x == 0 && t.xAxis.x > 0 && t.yAxis.y > 0; }

// Cut positions moved to screen space, each on the nearest pixel edge.
void snapToPixels(std::array<float, 4>& positions, float origin, float scale) {
  // Neighbouring cells share these cuts, so they still touch after rounding; a cell rounded to
  // nothing is dropped by addQuad.
  for (float& p : positions) p = std::round(origin + p * scale);
}

// Where a ray from the centre of the square [-1, 1]² at `degrees` leaves it.
Vec2 squareEdgePoint(float degrees) {
  Vec2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  // Dividing by the larger component stretches the direction to the edge: 30° gives (0.866, 0.5),
  // then (1, 0.577). The divisor cannot reach zero, as a unit vector has a component of at least
  // 0.707.
  return d / std::max(std::fabs(d.x), std::fabs(d.y));
}

// Degrees run counter-clockwise from the right with y up, so 90 is the top.
float originAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::bottom: return 270;
    case FillOrigin::right: return 0;
    case FillOrigin::top: return 90;
    case FillOrigin::left: return 180;
  }
  return 270;
}

}  // namespace

void addSprite(DrawList& list, const Rect& rect, const Affine2& transform, Color color, const TextureRegion& sprite,
               bool preserveAspect) {
  addQuad(list, preserveAspect ? fitAspect(rect, sprite.pixelSize) : rect, sprite.uv, transform, color,
          sprite.texture);
}

void addSlicedSprite(DrawList& list, const Rect& rect, const Affine2& transform, Color color,
                     const TextureRegion& sprite) {
  const Insets& b = sprite.border;
  SliceAxis x = sliceAxis(rect.x, rect.width, b.left, b.right, sprite.uv.x, sprite.uv.width, sprite.pixelSize.x);
  SliceAxis y = sliceAxis(rect.y, rect.height, b.bottom, b.top, sprite.uv.y, sprite.uv.height, sprite.pixelSize.y);
  // Cells meet on whole pixels wherever the picture stands, so no seam opens between them while
  // it moves; cells are then placed in screen space directly.
  Affine2 place = transform;
  // A turned or mirrored sprite keeps its cuts in local units, unsnapped, and each cell goes
  // through the transform.
  if (isUprightScaling(transform)) {
    snapToPixels(x.position, transform.origin.x, transform.xAxis.x);
    snapToPixels(y.position, transform.origin.y, transform.yAxis.y);
    // The cuts already contain the transform, which would otherwise be applied twice.
    place = {};
  }
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      Rect cell{x.position[column], y.position[row], x.position[column + 1] - x.position[column],
                y.position[row + 1] - y.position[row]};
      Rect uv{x.uv[column], y.uv[row], x.uv[column + 1] - x.uv[column], y.uv[row + 1] - y.uv[row]};
      addQuad(list, cell, uv, place, color, sprite.texture);
    }
}

void addLinearFill(DrawList& list, const Rect& rect, const Affine2& transform, Color color, const TextureRegion& sprite,
                   FillOrigin origin, float amount) {
  float t = clamp01(amount);
  // Rectangle and uv are cut by the same fraction, so the picture is uncovered rather than
  // squeezed: a quarter of an 80 wide sprite from the left is 20 wide and shows the first quarter
  // of its uv.
  Rect part = rect, uv = sprite.uv;
  switch (origin) {
    case FillOrigin::left:
    case FillOrigin::right:
      part.width *= t;
      uv.width *= t;
      if (origin == FillOrigin::right) {
        part.x = rect.xMax() - part.width;
        uv.x = sprite.uv.xMax() - uv.width;
      }
      break;
    case FillOrigin::bottom:
    case FillOrigin::top:
      part.height *= t;
      uv.height *= t;
      if (origin == FillOrigin::top) {
        part.y = rect.yMax() - part.height;
        uv.y = sprite.uv.yMax() - uv.height;
      }
      break;
  }
  std::size_t first = list.vertices().size();
  addQuad(list, part, uv, transform, color, sprite.texture);
  // An empty or full fill has no cut to soften, and without four new vertices there are no corners
  // to read.
  if (t <= 0 || t >= 1 || list.vertices().size() != first + 4) return;
  // The cut edge of the quad's corners bottom-left, top-left, top-right, bottom-right.
  int a = 2, b = 3;
  // The cut lies opposite the origin; a left fill keeps corners 2 and 3, its right edge.
  if (origin == FillOrigin::right) a = 0, b = 1;
  else if (origin == FillOrigin::bottom) a = 1, b = 2;
  else if (origin == FillOrigin::top) a = 0, b = 3;
  // These are copies, because addFeather appends to the same list while still reading them.
  Vertex edgeA = list.vertices()[first + a], edgeB = list.vertices()[first + b];
  Vec2 middle = (list.vertices()[first].position + list.vertices()[first + 2].position) * 0.5f;
  addFeather(list, sprite.texture, edgeA, edgeB, middle);
}

void addRadialFill(DrawList& list, const Rect& rect, const Affine2& transform, Color color, const TextureRegion& sprite,
                   FillOrigin origin, bool clockwise, float amount) {
  float sweep = clamp01(amount) * 360.0f;
  if (sweep <= 0 || rect.width <= 0 || rect.height <= 0) return;
  // Angles are taken in the rectangle's normalised square, so a quarter of the amount is a quarter
  // of the area whatever the aspect. The start is an edge's middle, so corners lie 45° + k·90° on.
  float start = originAngle(origin), direction = clockwise ? -1.0f : 1.0f;
  // Room for the start, up to four corners and the end. A sweep of 200° gives 0, 45, 135 and 200,
  // so three triangles; one ending exactly on a corner does not list it twice.
  std::array<float, 6> boundary{};
  int count = 0;
  boundary[count++] = 0;
  for (float corner = 45; corner < sweep; corner += 90) boundary[count++] = corner;
  boundary[count++] = sweep;

  // The same square point places both position and uv, so (1, 1) is the top right of each and the
  // picture stays undistorted.
  auto vertexAt = [&](Vec2 square) {
    Vec2 local = rect.center() + Vec2::scale(square, rect.size() * 0.5f);
    Vec2 uv = sprite.uv.center() + Vec2::scale(square, sprite.uv.size() * 0.5f);
    return list.addVertex(transform.transformPoint(local), uv, color);
  };
  // The centre comes first and the rim follows in order, which the feathering below uses to find
  // both cuts.
  std::uint32_t centre = vertexAt({0, 0});
  std::uint32_t previous = vertexAt(squareEdgePoint(start));
  for (int i = 1; i < count; ++i) {
    std::uint32_t next = vertexAt(squareEdgePoint(start + direction * boundary[i]));
    list.addTriangle(sprite.texture, centre, previous, next);
    previous = next;
  }
  // After a full turn the two cuts coincide inside the picture, where a fade would show as a seam.
  if (sweep >= 360) return;
  // Both cuts from the centre, each fading out away from the pie.
  Vertex middle = list.vertices()[centre], first = list.vertices()[centre + 1], second = list.vertices()[centre + 2];
  // With a single triangle, `last` is also `second` and `beforeLast` is `first`, so each cut takes
  // the other's rim point as its inside.
  Vertex last = list.vertices()[previous], beforeLast = list.vertices()[previous - 1];
  addFeather(list, sprite.texture, middle, first, second.position);
  addFeather(list, sprite.texture, middle, last, beforeLast.position);
}

// Adds a strip one unit wide along the edge from `a` to `b`, fading to clear away from `inside`.
// Positions are already transformed, so the width does not grow with the shape's scale.
void addFeather(DrawList& list, TextureId texture, const Vertex& a, const Vertex& b, Vec2 inside) {
  Vec2 along = (b.position - a.position).normalized();
  Vec2 out{along.y, -along.x};
  // The perpendicular may point either way. For an edge from (0, 0) to (10, 0) it is (0, -1): kept
  // when `inside` is (5, 5), turned round when it is (5, -5).
  if ((inside - a.position).dot(out) > 0) out = out * -1.0f;
  std::uint32_t first = list.addVertex(a.position, a.uv, a.color);
  list.addVertex(b.position, b.uv, b.color);
  // The outer corners repeat the edge's uv, so the fade extends the edge's own texels instead of
  // sampling past the cut.
  list.addVertex(b.position + out, b.uv, b.color.withAlpha(0));
  list.addVertex(a.position + out, a.uv, a.color.withAlpha(0));
  list.addTriangle(texture, first, first + 1, first + 2);
  list.addTriangle(texture, first, first + 2, first + 3);
}

void addTriangles(DrawList& list, std::span<const Vec2> positions, std::span<const std::uint32_t> indices,
                  const Affine2& transform, Color color) {
  // Indices are checked before anything is added, so a bad one leaves the list untouched.
  for (std::uint32_t index : indices)
    if (index >= positions.size()) {
      log("addTriangles: index " + std::to_string(index) + " is past the " + std::to_string(positions.size()) +
          " positions; nothing drawn");
      return;
    }
  if (positions.empty()) return;
  // The caller's indices count from its own first position, so `base` shifts them to where the
  // vertices landed in the list.
  std::uint32_t base = list.addVertex(transform.transformPoint(positions[0]), {0, 0}, color);
  for (std::size_t i = 1; i < positions.size(); ++i)
    list.addVertex(transform.transformPoint(positions[i]), {0, 0}, color);
  // One or two indices left over after the last whole triangle are ignored: seven indices make two
  // triangles.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    list.addTriangle(kWhiteTexture, base + indices[i], base + indices[i + 1], base + indices[i + 2]);
}

}  // namespace engine
