// Inventory items and the gallery's fruit: sticker-style icons with dark outlines and gloss.
#include "tools/art/Catalogue.h"
#include "tools/art/Motifs.h"
#include "tools/art/Palette.h"

namespace art {
namespace {

// How far the dark outline extends round a main body; smaller parts use 3.
constexpr float kOutline = 4;

// The overlap of two circles set above and below the midline: a lens about 0.46 of the length
// thick and slightly longer than the length. The turn is about the base, so that end stays put.
Shape leaf(Vec2 base, float length, float degrees) {
  Shape blade = intersect(circle(base + Vec2{length * 0.5f, length * 0.55f}, length * 0.78f),
                          circle(base + Vec2{length * 0.5f, -length * 0.55f}, length * 0.78f));
  return rotated(std::move(blade), base, degrees);
}

void drawLeaf(Canvas& c, Vec2 base, float length, float degrees) {
  Shape blade = leaf(base, length, degrees);
  outlined(c, blade, linear(base, palette::mint, base + Vec2{length, 0}, palette::mintDeep), 3);
  // The vein is turned about the same base by the same angle as the blade, so it stays on the
  // midline.
  c.fill(rotated(capsule(base + Vec2{3, 0}, base + Vec2{length * 0.8f, 0}, 1), base, degrees),
         palette::mintDeep.withAlpha(0.8f));
}

void drawHappyFace(Canvas& c, Vec2 centre) {
  cuteEyes(c, centre, 24, 10);
  // The mouth sweeps from 25 to 155 degrees, evenly about straight down.
  c.fill(arc(centre + Vec2{0, 6}, 5, 2.6f, 25, 130), palette::ink);
  for (float side : {-1.0f, 1.0f})
    c.fill(ellipse(centre + Vec2{side * 20, 9}, {6, 3.5f}), hex(0xFF8FA3, 0.7f));
}

void drawApple(Canvas& c) {
  Shape lobes = smoothUnite(circle({49, 66}, 31), circle({79, 66}, 31), 10);
  // The two lobes and a wide bottom are blended, then a small circle is cut from the top to make
  // the dip.
  Shape body = subtract(smoothUnite(std::move(lobes), ellipse({64, 88}, {34, 28}), 16), circle({64, 32}, 7));
  c.fill(ellipse({64, 114}, {34, 5}), palette::shadow);
  // The stem comes before the body, which covers its lower end, and the leaf after it.
  outlined(c, capsule({64, 44}, {69, 20}, 3.5f), solid(hex(0x7A4A2A)), 3);
  Paint skin = radial({46, 52}, 76, {{0, hex(0xFF8A7A)}, {0.55f, palette::coral}, {1, palette::coralDeep}});
  outlined(c, body, skin, kOutline);
  drawLeaf(c, {70, 28}, 26, -25);
  gloss(c, body, {40, 56}, {8, 13}, 0.6f);
  drawHappyFace(c, {64, 78});
}

void drawOrange(Canvas& c) {
  Shape body = circle({64, 70}, 44);
  c.fill(ellipse({64, 116}, {36, 5}), palette::shadow);
  outlined(c, body, radial({48, 52}, 80, {{0, hex(0xFFC46B)}, {0.5f, hex(0xFFA22E)}, {1, hex(0xEE7A12)}}), kOutline);
  for (Vec2 pore : {Vec2{86, 60}, Vec2{92, 78}, Vec2{78, 96}, Vec2{44, 98}, Vec2{40, 82}, Vec2{98, 92}, Vec2{60, 104}})
    c.fill(circle(pore, 1.8f), hex(0xC75A0A, 0.45f));
  c.fill(star({64, 30}, 5, 9, 4, 0), hex(0x4B8F3A));
  drawLeaf(c, {66, 28}, 24, -20);
  gloss(c, body, {44, 50}, {9, 14}, 0.55f);
  drawHappyFace(c, {64, 74});
}

void drawStar(Canvas& c) {
  Shape body = grown(star({64, 68}, 5, 48, 22, 0), 6);
  c.fill(ellipse({64, 118}, {34, 4}), palette::shadow);
  outlined(c, body, linear({0, 14}, hex(0xFFE48A), {0, 118}, palette::gold), kOutline);
  // A paler, smaller star 2 pixels lower gives the body a lighter middle.
  c.fill(grown(star({64, 70}, 5, 28, 13, 0), 3), hex(0xFFF3C4, 0.55f));
  gloss(c, body, {50, 44}, {10, 16}, 0.55f);
}

void drawHeart(Canvas& c) {
  Shape body = heart({64, 110}, 86);
  c.fill(ellipse({64, 118}, {30, 4}), palette::shadow);
  outlined(c, body, radial({46, 44}, 86, {{0, hex(0xFF8FA3)}, {0.5f, hex(0xFF5A77)}, {1, hex(0xD93658)}}), kOutline);
  gloss(c, body, {42, 46}, {10, 12}, 0.6f);
  c.fill(circle({56, 36}, 3.5f), palette::white.withAlpha(0.8f));
}

void drawGem(Canvas& c) {
  Vec2 leftTop{34, 30}, rightTop{94, 30}, left{14, 54}, right{114, 54}, tip{64, 114};
  Vec2 crownLeft{50, 54}, crownRight{78, 54};
  Shape body = polygon({leftTop, rightTop, right, tip, left});
  c.fill(ellipse({64, 120}, {30, 4}), palette::shadow);
  // The facets cover the whole body without a gap, so this larger dark copy shows only as an
  // outline.
  c.fill(grown(body, kOutline), palette::ink);
  struct Facet {
    std::vector<Vec2> corners;
    Color color;
  };
  // Neighbouring facets use the same named corners, so moving one corner keeps them joined. The
  // right side of the crown is darker than the left, as if lit from the left.
  const Facet facets[] = {
      {{leftTop, rightTop, crownRight, crownLeft}, hex(0xA8ECFF)},
      {{leftTop, crownLeft, left}, hex(0x7FDBFB)},
      {{rightTop, right, crownRight}, hex(0x3FB4EA)},
      {{left, crownLeft, tip}, hex(0x5BC8F3)},
      {{crownLeft, crownRight, tip}, palette::sky},
      {{crownRight, right, tip}, palette::skyDeep},
  };
  for (const Facet& facet : facets) c.fill(intersect(polygon(facet.corners), body), facet.color);
  // The light lines run along the edges that facets share and cover the seams between their soft
  // edges.
  for (auto [a, b] : {std::pair{crownLeft, crownRight}, std::pair{left, right}, std::pair{crownLeft, tip},
                      std::pair{crownRight, tip}, std::pair{leftTop, crownLeft}, std::pair{rightTop, crownRight}})
    c.fill(intersect(capsule(a, b, 0.8f), body), palette::white.withAlpha(0.45f));
  c.fill(star({44, 40}, 4, 10, 2, 0), palette::white);
}

void drawShield(Canvas& c) {
  // A heater shield: a flat top and two arcs that meet in a point at the bottom.
  Shape arcs = intersect(circle({108, 40}, 86), circle({20, 40}, 86));
  // Shrinking by 7 and growing back rounds the sharp corners and leaves the straight edges where
  // they were. Before that the arcs meet at about y 114, and the box cuts the top flat at y 22.
  Shape body = grown(grown(intersect(std::move(arcs), roundedBox({64, 70}, {50, 48}, 0)), -7), 7);
  c.fill(ellipse({64, 121}, {30, 4}), palette::shadow);
  outlined(c, body, linear({0, 20}, palette::mist, {0, 118}, palette::cloud), kOutline);
  // The face is 8 pixels smaller, leaving the grey body visible as a rim.
  Shape face = grown(body, -8);
  c.fill(face, linear({0, 28}, palette::indigoLight, {0, 110}, palette::indigo));
  c.fill(intersect(face, roundedBox({84, 70}, {20, 48}, 0)), palette::white.withAlpha(0.08f));
  Shape emblem = grown(star({64, 64}, 5, 22, 10, 0), 2.5f);
  c.fill(grown(emblem, 3), palette::ink);
  c.fill(emblem, linear({0, 42}, hex(0xFFE48A), {0, 86}, palette::gold));
  gloss(c, face, {46, 38}, {14, 8}, 0.3f);
}

void drawPotion(Canvas& c) {
  Shape flask = smoothUnite(circle({64, 80}, 34), roundedBox({64, 38}, {12, 16}, 4), 12);
  c.fill(ellipse({64, 118}, {30, 4}), palette::shadow);
  c.fill(grown(flask, kOutline), palette::ink);
  c.fill(flask, hex(0xD9F1FF, 0.9f));
  // Shrinking the flask by 4 leaves a glass wall; the box's top edge at y 70 sets the liquid's
  // level. The pale surface strip, centred at y 72, must move with it.
  Shape liquid = intersect(grown(flask, -4), roundedBox({64, 96}, {40, 26}, 0));
  c.fill(liquid, radial({54, 80}, 50, palette::violet, palette::violetDeep));
  c.fill(intersect(grown(flask, -4), roundedBox({64, 72}, {40, 2.5f}, 2)), hex(0xC59BFF));
  for (Vec2 bubble : {Vec2{52, 92}, Vec2{72, 86}, Vec2{64, 102}})
    c.fill(ring(bubble, 3.5f, 1.5f), palette::white.withAlpha(0.6f));
  gloss(c, flask, {44, 70}, {7, 16}, 0.7f);
  // The cork goes last so that it covers the top of the neck at y 22.
  Shape cork = roundedBox({64, 22}, {13, 8}, 4);
  outlined(c, cork, linear({0, 14}, hex(0xC99563), {0, 30}, hex(0x8F5E34)), 3);
}

}  // namespace

std::vector<Picture> itemPictures() {
  return {
      {"apple", 128, 128, drawApple}, {"orange", 128, 128, drawOrange}, {"star", 128, 128, drawStar},
      {"heart", 128, 128, drawHeart}, {"gem", 128, 128, drawGem},       {"shield", 128, 128, drawShield},
      {"potion", 128, 128, drawPotion},
  };
}

}  // namespace art
