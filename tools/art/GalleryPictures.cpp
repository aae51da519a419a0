// The toolkit gallery's frames and markers: slots, cards, list rows, fields, bubbles, map pins.
#include "tools/art/Catalogue.h"
#include "tools/art/MapBackground.h"
#include "tools/art/Motifs.h"
#include "tools/art/Palette.h"

namespace art {
namespace {

// Draws a recessed square: a pale rim two pixels wider, the dark well over it, then a shade under
// the top edge. The last line is a thin highlight cut by a copy of the well moved up 5, so it is
// missing along the bottom.
void drawSlot(Canvas& c) {
  Shape well = roundedBox({48, 48}, {42, 42}, 16);
  c.fill(grown(well, 2), palette::white.withAlpha(0.22f));
  c.fill(well, palette::navy.withAlpha(0.75f));
  c.innerShadow(well, hex(0x05061A, 0.7f), {0, 6}, 7);
  c.fill(intersect(outline(grown(well, -1), 2), translated(well, {0, -5})), palette::white.withAlpha(0.08f));
}

void drawCard(Canvas& c) {
  Shape card = roundedBox({80, 96}, {68, 84}, 20);
  // The card ends at y = 180; with 8 of offset and 10 of blur the shadow reaches 198, just inside
  // the picture's 200. Enlarging either would cut it off.
  c.shadow(card, palette::shadow, {0, 8}, 10);
  c.fill(card, tintableShade(card.bounds));
}

void drawListItem(Canvas& c) {
  Shape row = roundedBox({80, 30}, {74, 24}, 14);
  // Drawn before the row, so that just the 4 pixels below it remain visible as a lip.
  c.fill(translated(row, {0, 4}), palette::cloud);
  c.fill(row, tintableShade(row.bounds));
}

void drawInputField(Canvas& c) {
  Shape field = roundedBox({80, 32}, {74, 26}, 14);
  c.fill(grown(field, 2), palette::cloud);
  c.fill(field, palette::white);
  // Comes after the white fill, which would otherwise hide it.
  c.innerShadow(field, palette::mist, {0, 5}, 5);
}

// The bubble and its tail are two pictures, so that the tail can stand anywhere along an edge.
void drawTooltip(Canvas& c) {
  Shape bubble = roundedBox({56, 34}, {50, 28}, 14);
  dropShadow(c, bubble, 4);
  c.fill(bubble, palette::ink);
  // Cutting with a copy moved 4 down drops the highlight along the top and keeps it at the sides
  // and bottom, the reverse of the slot.
  c.fill(intersect(outline(grown(bubble, -1), 1.5f), translated(bubble, {0, 4})), palette::white.withAlpha(0.16f));
}

// Points down from its top edge, which the bubble's lower edge covers.
void drawTooltipTail(Canvas& c) {
  Shape tail = roundedTriangle({2, 0}, {38, 0}, {20, 26}, 3);
  dropShadow(c, tail, 3);
  // Same colour as the bubble, so that no seam shows where the two overlap.
  c.fill(tail, palette::ink);
}

void drawToast(Canvas& c) {
  Shape pill = roundedBox({96, 26}, {86, 22}, 20);
  c.shadow(pill, palette::shadow, {0, 5}, 7);
  c.fill(pill, tintableShade(pill.bounds));
}

void drawDialog(Canvas& c) {
  Shape body = roundedBox({128, 124}, {112, 108}, 28);
  c.shadow(body, palette::shadow, {0, 8}, 10);
  c.fill(body, tintableShade(body.bounds));
  // A square-cornered band from y = 16 to 64, cut with the body so that it takes over its rounded
  // upper corners. The gradient below runs between the same two heights, and the pale line after
  // it fills y = 64 to 66, right under the band.
  Shape header = intersect(body, roundedBox({128, 40}, {112, 24}, 0));
  c.fill(header, linear({0, 16}, palette::indigoLight, {0, 64}, palette::indigo));
  c.fill(intersect(body, roundedBox({128, 65}, {112, 1}, 0)), palette::white.withAlpha(0.5f));
}

void drawMarkerDot(Canvas& c) { c.fill(circle({16, 16}, 7), palette::white.withAlpha(0.45f)); }

void drawMarkerDotActive(Canvas& c) {
  // Radius 9 plus 6 of glow ends at 15, inside the 16 from the centre to the picture's edge.
  c.glow(circle({16, 16}, 9), palette::white.withAlpha(0.35f), 6);
  c.fill(circle({16, 16}, 10), palette::white);
}

void drawDialRing(Canvas& c) {
  Shape band = ring({64, 64}, 50, 22);
  // The band runs from radius 39 to 61. The stops are fractions of 61: 0.64 is the inner edge,
  // 0.82 the middle at 50, and 1 the outer edge, so the ring is lightest along its middle.
  c.fill(band, radial({64, 64}, 61, {{0.64f, palette::mist}, {0.82f, palette::white}, {1, palette::mist}}));
}

// A pin's bottom tip rests on the point it marks: 32 pixels from the left, 6 from the bottom.
Shape pinHead() { return smoothUnite(circle({32, 28}, 22), roundedTriangle({20, 44}, {44, 44}, {32, 72}, 2), 10); }

// Has to be drawn first, since the pins stand on top of it.
void drawGroundShadow(Canvas& c) { c.fill(ellipse({32, 73}, {12, 4}), palette::shadow); }

void drawMapPin(Canvas& c) {
  drawGroundShadow(c);
  Shape pin = pinHead();
  outlined(c, pin, linear({0, 6}, palette::coral, {0, 72}, palette::coralDeep), 3);
  c.fill(circle({32, 28}, 9), palette::white);
  gloss(c, pin, {22, 16}, {7, 5}, 0.45f);
}

void drawMapPinMission(Canvas& c) {
  drawGroundShadow(c);
  Shape pole = capsule({22, 10}, {22, 72}, 3);
  // The point at (46, 24) lies further in than its neighbours at x = 54 and 56 and notches the
  // flag's free end.
  Shape flag = grown(polygon({{25, 10}, {54, 14}, {46, 24}, {56, 36}, {25, 36}}), 2);
  outlined(c, pole, solid(palette::mist), 2.5f);
  outlined(c, flag, linear({25, 0}, palette::sunflower, {56, 0}, palette::gold), 3);
  c.fill(star({36, 23}, 5, 6, 2.6f), palette::white);
}

// Two thick strokes from the tip, spreading at 45 degrees. The direction must have length 1, or
// the arms grow with it. For tip (22, 32), direction (-1, 0) and size 15 the arms end at (37, 17)
// and (37, 47).
Shape chevron(Vec2 tip, Vec2 direction, float size) {
  Vec2 side{-direction.y, direction.x};
  Vec2 back = tip - direction * size;
  return unite(capsule(tip, back + side * size, 7), capsule(tip, back - side * size, 7));
}

void drawArrowLeft(Canvas& c) { glyph(c, chevron({22, 32}, {-1, 0}, 15)); }
void drawArrowRight(Canvas& c) { glyph(c, chevron({42, 32}, {1, 0}, 15)); }
void drawChevronDown(Canvas& c) { glyph(c, chevron({32, 40}, {0, 1}, 15)); }

void drawGradientBackground(Canvas& c) {
  c.fill(roundedBox({32, 256}, {32, 256}, 0),
         linear({0, 0}, {0, 512}, {{0, hex(0x3B3F9E)}, {0.45f, hex(0x252A72)}, {1, hex(0x12163F)}}));
}

void drawChecker(Canvas& c) {
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // Squares of 16 centred at 8, 24, 40 and 56 fill the 64 pixels exactly. With an even number
      // a side, the pattern also continues when the picture is repeated.
      Vec2 centre{static_cast<float>(x) * 16 + 8, static_cast<float>(y) * 16 + 8};
      c.fill(roundedBox(centre, {8, 8}, 0), (x + y) % 2 == 0 ? palette::white : palette::mist);
    }
}

void drawSpinner(Canvas& c) {
  std::vector<Vec2> dots = regularPoints({64, 64}, 44, 10);
  for (size_t i = 0; i < dots.size(); ++i) {
    // Counts from 0.1 to 1 over the ten dots, so none vanishes: the radius grows from 4.6 to 10
    // and the alpha from 0.235 to 1. The largest dot reaches 54 from the centre, within the 64
    // available.
    float t = static_cast<float>(i + 1) / static_cast<float>(dots.size());
    c.fill(circle(dots[i], 4 + 6 * t), palette::white.withAlpha(0.15f + 0.85f * t));
  }
}

}  // namespace

// Pairs each name with a size in pixels and the function that draws it. Those functions use
// absolute coordinates, so a changed size here needs the numbers in its function changed too.
std::vector<Picture> galleryPictures() {
  return {
      {"slot", 96, 96, drawSlot, NineSlice{24, 24, 24, 24}},
      {"card", 160, 200, drawCard, NineSlice{32, 40, 32, 32}},
      {"listItem", 160, 64, drawListItem, NineSlice{20, 24, 20, 20}, palette::sky},
      {"inputField", 160, 64, drawInputField, NineSlice{20, 20, 20, 20}},
      {"tooltip", 112, 72, drawTooltip, NineSlice{22, 22, 22, 22}},
      {"tooltipTail", 40, 30, drawTooltipTail},
      {"toast", 192, 64, drawToast, NineSlice{30, 36, 30, 24}},
      {"dialog", 256, 256, drawDialog, NineSlice{46, 54, 46, 72}},
      {"markerDot", 32, 32, drawMarkerDot},
      {"markerDotActive", 32, 32, drawMarkerDotActive},
      {"dialRing", 128, 128, drawDialRing, {}, palette::sunflower},
      {"mapBackground", 512, 512, drawMapBackground},
      {"mapPin", 64, 80, drawMapPin},
      {"mapPinMission", 64, 80, drawMapPinMission},
      {"arrowLeft", 64, 64, drawArrowLeft},
      {"arrowRight", 64, 64, drawArrowRight},
      {"chevronDown", 64, 64, drawChevronDown},
      {"gradientBackground", 64, 512, drawGradientBackground},
      {"checker", 64, 64, drawChecker},
      {"spinner", 128, 128, drawSpinner},
  };
}

}  // namespace art
