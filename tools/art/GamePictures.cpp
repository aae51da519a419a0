// The arcade game's pictures: the craft and its power aura, enemies, pickups and the playfield.
#include "tools/art/Catalogue.h"
#include "tools/art/Motifs.h"
#include "tools/art/Palette.h"

namespace art {
namespace {

// The circles, with radii 30 and 14, have centres 38 pixels apart and overlap by only 6, so the
// wide blend of 34 fills the waist between them into one smooth pod.
Shape craftHull() { return smoothUnite(circle({64, 76}, 30), circle({64, 38}, 14), 34); }

// `side` must be -1 or 1: it mirrors the offsets about the middle at x = 64, so x(22) is 42 on the
// left and 86 on the right.
Shape craftFin(float side) {
  auto x = [side](float offset) { return 64 + side * offset; };
  return grown(polygon({{x(22), 66}, {x(44), 92}, {x(42), 106}, {x(22), 96}}), 4);
}

void drawCraft(Canvas& c) {
  Shape hull = craftHull();
  Shape fins = unite(craftFin(-1), craftFin(1));
  // Later fills cover earlier ones, so the flame comes first and the hull and nozzle hide its
  // upper end.
  Shape flame = smoothUnite(ellipse({64, 110}, {9, 12}), circle({64, 103}, 9), 6);
  c.glow(flame, palette::sunflower.withAlpha(0.5f), 10);
  c.fill(flame, linear({0, 98}, palette::white, {0, 122}, palette::sunflower));
  outlined(c, fins, linear({0, 66}, palette::coral, {0, 108}, palette::coralDeep), 3);
  // The ink is 3 pixels larger than the hull filled over it, which leaves a dark edge and also
  // separates the hull from the fins behind it.
  c.fill(grown(hull, 3), palette::ink);
  c.fill(hull, radial({52, 50}, 60, {{0, palette::white}, {0.55f, palette::mist}, {1, palette::cloud}}));
  c.fill(roundedBox({64, 104}, {12, 4}, 4), palette::indigoLight);  // engine nozzle
  gloss(c, hull, {50, 42}, {8, 14}, 0.9f);

  Shape visor = roundedBox({64, 66}, {21, 13}, 12);
  c.fill(grown(visor, 2), palette::ink);
  c.fill(visor, linear({0, 53}, palette::indigo, {0, 79}, palette::navy));
  for (float x : {55.0f, 73.0f}) {
    Shape eye = capsule({x, 62}, {x, 68}, 3.2f);
    c.glow(eye, palette::sky.withAlpha(0.6f), 5);
    c.fill(eye, palette::sky);
  }
  // Angles run clockwise from the right, so 30 to 150 degrees passes through straight down and the
  // curve sags like a smile.
  c.fill(arc({64, 68}, 5, 2.2f, 30, 120), palette::sky);  // a small smile under the eyes
  c.fill(intersect(ellipse({56, 58}, {10, 4}), visor), palette::white.withAlpha(0.22f));
}

// The craft flying the other way: turned round, so that its nose leads.
void drawCraftTurned(Canvas& c) {
  drawCraft(c);
  // The turn acts on finished pixels, so it must follow the drawing; the highlights turn with the
  // craft.
  c.turnHalfway();
}

void drawCraftGlow(Canvas& c) {
  Vec2 centre{96, 96};
  Color gold = palette::sunflower;
  // The stops share one colour and differ only in alpha, so the disc stays nearly clear over the
  // craft and strengthens from 0.08 at 53 pixels to 0.3 at the rim.
  c.fill(circle(centre, 76),
         radial(centre, 76, {{0, gold.withAlpha(0)}, {0.7f, gold.withAlpha(0.08f)}, {1, gold.withAlpha(0.3f)}}));
  c.glow(ring(centre, 74, 4), palette::sunflower.withAlpha(0.55f), 16);
  c.fill(ring(centre, 74, 6), palette::sunflower);
  c.fill(ring(centre, 74, 2.5f), hex(0xFFF6D5));
  // Six sparks stand 60 degrees apart, the first 20 degrees past the top. Their points reach 74 +
  // 10 = 84 pixels from the centre, which leaves 12 before the picture's edge for the glow.
  for (Vec2 spark : regularPoints(centre, 74, 6, 20)) {
    c.glow(circle(spark, 3), palette::sunflower.withAlpha(0.7f), 8);
    c.fill(star(spark, 4, 10, 2.5f), hex(0xFFF6D5));
  }
}

// Enemies are white with grey shading and dark eyes so that the random tint colours them.
Paint enemyShade() { return radial({46, 44}, 84, {{0, palette::white}, {0.5f, palette::mist}, {1, palette::cloud}}); }

// Callers draw the face afterwards, so that neither the fill nor the inner shadow covers it.
void drawEnemyBody(Canvas& c, const Shape& body) {
  dropShadow(c, body, 6);
  outlined(c, body, enemyShade(), 4);
  c.innerShadow(body, palette::cloud.withAlpha(0.8f), {-6, -8}, 8);
}

// The enemies' silhouettes, shared by their bodies and by their rims.
Shape blobBody() {
  Shape dome = smoothUnite(circle({64, 60}, 36), roundedBox({64, 90}, {44, 14}, 13), 18);
  // The feet hang below the dome, whose base ends at y = 104: the outer pair reaches 109 and the
  // inner pair 113. They are joined with a blend of 8 instead of 18 so that they stay four
  // separate bumps.
  Shape feet = unite({circle({34, 100}, 9), circle({54, 104}, 9), circle({74, 104}, 9), circle({94, 100}, 9)});
  return smoothUnite(dome, feet, 8);
}

// Growing rounds the nine tips, which then reach about 54 pixels from the centre and leave some 10
// for the outline and the rim. The circle fills the valleys between them.
Shape spikeBody() { return smoothUnite(grown(star({64, 64}, 9, 50, 34, 0), 4), circle({64, 64}, 38), 6); }

Shape squareBody() {
  Shape body = roundedBox({64, 66}, {40, 38}, 18);
  // The antenna starts at y = 28, exactly the top edge of the body, so moving either one alone can
  // open a gap.
  Shape antenna = unite(capsule({64, 28}, {70, 14}, 3), circle({71, 12}, 6));
  Shape feet = unite(roundedBox({44, 104}, {10, 6}, 5), roundedBox({84, 104}, {10, 6}, 5));
  return unite({body, antenna, feet});
}

// The light rim drawn over a tinted sprite, untinted, so that the silhouette reads on the dark
// playfield at any tint: a soft halo outside, a pale line on the edge and a dark seam inside it
// that keeps light tints apart from the line.
void drawRim(Canvas& c, const Shape& silhouette) {
  // The silhouette must come from the same function as the tinted body's, or the rim will not line
  // up with it. The line is filled last, over its own halo and the seam.
  Shape line = outline(grown(silhouette, 1.5f), 3);
  c.glow(line, palette::mist.withAlpha(0.35f), 5);
  c.fill(outline(grown(silhouette, -2), 1.5f), palette::ink.withAlpha(0.7f));
  c.fill(line, palette::mist);
}

void drawEnemyBlob(Canvas& c) {
  drawEnemyBody(c, blobBody());
  // The face sits 8 pixels left of the body's middle and the eyes look left and slightly down,
  // since y grows downwards.
  cuteEyes(c, {56, 66}, 26, 16, {-1, 0.2f});
  c.fill(arc({52, 84}, 6, 3, 20, 140), palette::ink);
}

void drawEnemySpike(Canvas& c) {
  drawEnemyBody(c, spikeBody());
  cuteEyes(c, {58, 62}, 28, 15, {-1, 0.1f});
  c.fill(capsule({48, 82}, {62, 80}, 2.2f), palette::ink);  // a determined little mouth
  for (float side : {-1.0f, 1.0f}) {  // brows slanting down towards the middle
    float x = 58 + side * 14;
    // The first end is the inner one: for side 1, x is 72 and the brow runs from (66, 50) up to
    // (78, 44).
    c.fill(capsule({x - side * 6, 50}, {x + side * 6, 44}, 2.4f), palette::ink);
  }
}

void drawEnemySquare(Canvas& c) {
  drawEnemyBody(c, squareBody());
  cuteEyes(c, {56, 62}, 30, 17, {-1, 0});
  c.fill(roundedBox({54, 86}, {10, 3.5f}, 3.5f), palette::ink);
}

void drawPickupScore(Canvas& c) {
  Shape coin = circle({48, 48}, 40);
  c.glow(coin, palette::sunflower.withAlpha(0.35f), 8);
  outlined(c, coin, linear({0, 8}, palette::sunflower, {0, 88}, palette::gold), 3);
  c.fill(ring({48, 48}, 31, 4), palette::goldDeep.withAlpha(0.55f));
  c.fill(ring({48, 49}, 28, 2), hex(0xFFE9A6));
  // A five-pointed star reaches less far down than up, here from y = 30 to about 66, so a centre
  // at 50 balances it on the coin's middle at 48.
  Shape emblem = grown(star({48, 50}, 5, 20, 9, 0), 2);
  // The dark copy 2 pixels lower shows only below the emblem's edges, which makes it look raised.
  c.fill(translated(emblem, {0, 2}), palette::goldDeep);
  c.fill(emblem, linear({0, 28}, hex(0xFFF6D5), {0, 70}, palette::sunflower));
  gloss(c, coin, {30, 26}, {14, 8}, 0.55f);
}

void drawPickupPower(Canvas& c) {
  Shape orb = circle({48, 48}, 40);
  c.glow(orb, palette::violet.withAlpha(0.45f), 8);
  outlined(c, orb, radial({36, 32}, 62, palette::violet, palette::violetDeep), 3);
  c.fill(ring({48, 48}, 33, 3), palette::white.withAlpha(0.2f));
  Shape bolt = grown(polygon({{54, 16}, {30, 52}, {46, 52}, {40, 80}, {66, 40}, {50, 40}}), 1.5f);
  c.fill(grown(bolt, 3), palette::ink);
  // The glow lies over the bolt's ink edge but under the bolt itself, so it warms the edge and
  // leaves the bolt crisp.
  c.glow(bolt, palette::sunflower.withAlpha(0.5f), 6);
  c.fill(bolt, linear({0, 16}, hex(0xFFF6D5), {0, 80}, palette::sunflower));
  gloss(c, orb, {32, 26}, {13, 7}, 0.35f);
}

void drawBlastPiece(Canvas& c) {
  Shape spark = star({16, 16}, 4, 14, 3.5f, 0);
  c.glow(circle({16, 16}, 4), palette::white.withAlpha(0.6f), 9);
  c.fill(spark, palette::white);
}

// A soft round spark for the bursts: white, bright at its middle, tinted by the scene.
void drawSpark(Canvas& c) {
  c.glow(circle({16, 16}, 5), palette::white.withAlpha(0.7f), 10);
  c.fill(circle({16, 16}, 5), palette::white);
}

// The bar covers x from 4 to 124 and y from 6 to 50, which leaves more room below for the shadow.
// Its caps become straight at x = 26 and 102, inside the 28-pixel fixed edges of the nine-slice,
// so stretching does not distort them; keep the two in step.
Shape boundaryBar() { return capsule({26, 28}, {102, 28}, 22); }

void drawBoundary(Canvas& c) {
  Shape bar = boundaryBar();
  dropShadow(c, bar, 6);
  c.fill(bar, linear({0, 6}, palette::white, {0, 50}, palette::mist));
  c.innerShadow(bar, palette::cloud, {0, -6}, 6);
  c.fill(capsule({30, 16}, {98, 16}, 3.5f), palette::white.withAlpha(0.9f));
}

void drawTitle(Canvas& c) {
  Shape plate = roundedBox({256, 118}, {208, 58}, 40);
  for (float side : {-1.0f, 1.0f}) {
    auto x = [side](float offset) { return 256 + side * offset; };
    // The third corner is pulled in to x(226) to notch the ribbon's end. The inner end lies behind
    // the plate, which is drawn later and covers it.
    Shape tail = grown(polygon({{x(180), 130}, {x(246), 126}, {x(226), 158}, {x(246), 190}, {x(170), 186}}), 4);
    outlined(c, tail, linear({0, 126}, palette::violet, {0, 190}, palette::violetDeep), 5);
    c.fill(grown(polygon({{x(178), 166}, {x(200), 186}, {x(200), 168}}), 1), palette::ink.withAlpha(0.6f));
  }
  dropShadow(c, plate, 10);
  outlined(c, plate, linear({0, 60}, palette::coral, {0, 176}, palette::violet), 6);
  c.fill(outline(grown(plate, -9), 3), palette::white.withAlpha(0.35f));
  gloss(c, grown(plate, -4), {256, 62}, {200, 30}, 0.18f);
  Vec2 stars[] = {{196, 46}, {256, 34}, {316, 46}};
  float sizes[] = {20, 28, 20};
  for (int i = 0; i < 3; ++i) {
    Shape s = grown(star(stars[i], 5, sizes[i], sizes[i] * 0.45f, 0), 3);
    // Gradients are in picture space, so each star needs its own ends: the middle one runs from y
    // = 6 to 62.
    outlined(c, s, linear({0, stars[i].y - sizes[i]}, hex(0xFFF1B8), {0, stars[i].y + sizes[i]}, palette::gold), 4);
  }
  for (Vec2 spark : {Vec2{64, 60}, Vec2{454, 62}, Vec2{104, 196}, Vec2{410, 200}}) {
    c.glow(circle(spark, 2), palette::sky.withAlpha(0.6f), 8);
    c.fill(star(spark, 4, 11, 2.5f), palette::white);
  }
}

void drawVignette(Canvas& c) {
  Color edge = palette::ink;
  // 181 is the distance from the centre to a corner (128 × √2), so the darkest stop lands on the
  // corners. The middle of a side, at 128 / 181 = 0.71, gets an alpha of about 0.24, and the inner
  // 90 pixels stay clear.
  c.fill(roundedBox({128, 128}, {128, 128}, 0),
         radial({128, 128}, 181, {{0, edge.withAlpha(0)}, {0.5f, edge.withAlpha(0)}, {0.8f, edge.withAlpha(0.35f)},
                                  {1, edge.withAlpha(0.75f)}}));
}

void drawScoreLine(Canvas& c) {
  // The dots run from y = 8 to 248 with half a gap at either end, so copies stacked vertically
  // keep the 16-pixel spacing.
  for (int i = 0; i < 16; ++i)
    c.fill(circle({8, 8 + 16.0f * static_cast<float>(i)}, 3.5f), palette::white.withAlpha(0.75f));
}

}  // namespace

std::vector<Picture> gamePictures() {
  // Sizes must match the coordinates fixed in the drawing functions, and a rim must be as large as
  // its body to overlay it. An empty {} skips the border to reach the preview tint; rims keep the
  // white default because they are shown untinted.
  return {
      {"craft", 128, 128, drawCraft},
      {"craftTurned", 128, 128, drawCraftTurned},
      {"craftGlow", 192, 192, drawCraftGlow},
      {"enemyBlob", 128, 128, drawEnemyBlob, {}, palette::coral},
      {"enemySpike", 128, 128, drawEnemySpike, {}, palette::violet},
      {"enemySquare", 128, 128, drawEnemySquare, {}, palette::mint},
      {"enemyBlobRim", 128, 128, [](Canvas& c) { drawRim(c, blobBody()); }},
      {"enemySpikeRim", 128, 128, [](Canvas& c) { drawRim(c, spikeBody()); }},
      {"enemySquareRim", 128, 128, [](Canvas& c) { drawRim(c, squareBody()); }},
      {"pickupScore", 96, 96, drawPickupScore},
      {"pickupPower", 96, 96, drawPickupPower},
      {"blastPiece", 32, 32, drawBlastPiece, {}, palette::sunflower},
      {"spark", 32, 32, drawSpark, {}, palette::sunflower},
      {"boundary", 128, 60, drawBoundary, NineSlice{28, 28, 28, 28}, palette::sky},
      {"boundaryRim", 128, 60, [](Canvas& c) { drawRim(c, boundaryBar()); }, NineSlice{28, 28, 28, 28}},
      {"title", 512, 224, drawTitle},
      {"vignette", 256, 256, drawVignette},
      {"scoreLine", 16, 256, drawScoreLine},
  };
}

}  // namespace art
