// Button glyphs: bold white shapes on a 96 × 96 picture, tinted or not by the scene.
#include <cmath>

#include "tools/art/Catalogue.h"
#include "tools/art/Motifs.h"

namespace art {
namespace {

constexpr Vec2 kCentre{48, 48};

// A triangle pointing right with softly rounded corners.
Shape playTriangle(Vec2 centre, float size) {
  // The back edge lies 0.36 of the size behind `centre` and the tip 0.5 ahead, so the triangle's
  // centre of mass falls about 0.07 of the size to the left of it.
  return roundedTriangle(centre + Vec2{-size * 0.36f, -size * 0.5f}, centre + Vec2{size * 0.5f, 0},
                         centre + Vec2{-size * 0.36f, size * 0.5f}, size * 0.12f);
}

Shape musicNote() {
  Shape heads = unite(ellipse({30, 68}, {10, 8}), ellipse({66, 62}, {10, 8}));
  // The stems' right edges, at x = 40 and 76, meet the right edges of the heads.
  Shape stems = unite(roundedBox({37, 45}, {3, 23}, 2), roundedBox({73, 39}, {3, 23}, 2));
  Shape beam = polygon({{34, 20}, {76, 12}, {76, 26}, {34, 34}});
  return unite({heads, stems, grown(beam, 1)});
}

Shape arrowHead(Vec2 tip, Vec2 direction, float size) {
  // `direction` must have unit length, because both the head's length and its half width are
  // scaled from it.
  Vec2 side{-direction.y, direction.x};
  Vec2 back = tip - direction * size;
  return roundedTriangle(tip, back + side * size * 0.8f, back - side * size * 0.8f, 2);
}

// The shift of 4 pixels cancels the triangle's leftward weight, 0.07 × 52, so it looks centred.
void drawIconPlay(Canvas& c) { glyph(c, playTriangle(kCentre + Vec2{4, 0}, 52)); }

void drawIconResume(Canvas& c) {
  glyph(c, unite(roundedBox({28, 48}, {6, 24}, 4), playTriangle({58, 48}, 44)));
}

void drawIconRestart(Canvas& c) {
  // 240 is the arc's start plus its sweep, -20 + 260; change them together or the arrow leaves the
  // loop's end.
  constexpr float kRadius = 24, kEnd = 240 * engine::kDegToRad;
  Shape loop = arc(kCentre, kRadius, 11, -20, 260);
  Vec2 end = kCentre + Vec2{std::cos(kEnd), std::sin(kEnd)} * kRadius;
  Vec2 along{-std::sin(kEnd), std::cos(kEnd)};  // clockwise on the picture
  // The tip lies 16 pixels past the loop's end and the head is 22 long, so its base overlaps the
  // stroke by 6 and no gap shows.
  glyph(c, unite(loop, arrowHead(end + along * 16, along, 22)));
}

void drawIconMusicOn(Canvas& c) { glyph(c, musicNote()); }

void drawIconMusicOff(Canvas& c) {
  Shape slash = capsule({16, 16}, {80, 80}, 4.5f);
  // Cutting with a slash 3.5 pixels larger leaves a clear gap on both sides, without which the
  // white slash would merge with the white note.
  glyph(c, unite(subtract(musicNote(), grown(slash, 3.5f)), slash));
}

void drawIconAd(Canvas& c) {
  Shape body = roundedBox({40, 50}, {26, 20}, 8);
  Shape lens = grown(polygon({{62, 46}, {82, 34}, {82, 66}, {62, 56}}), 3);
  Shape reels = unite(circle({28, 24}, 9), circle({50, 22}, 10));
  glyph(c, subtract(unite({body, lens, reels}), playTriangle({41, 50}, 18)));
}

void drawIconClose(Canvas& c) {
  glyph(c, unite(capsule({26, 26}, {70, 70}, 8), capsule({70, 26}, {26, 70}, 8)));
}

void drawIconHome(Canvas& c) {
  Shape roof = roundedTriangle({48, 14}, {84, 46}, {12, 46}, 4);
  Shape house = roundedBox({48, 60}, {24, 20}, 5);
  // The door reaches y = 81, one pixel below the house, so that no sliver remains under it.
  Shape door = roundedBox({48, 70}, {7, 11}, 4);
  glyph(c, subtract(unite(roof, house), door));
}

void drawIconBack(Canvas& c) {
  glyph(c, unite({capsule({30, 48}, {74, 48}, 7), capsule({24, 48}, {44, 28}, 7), capsule({24, 48}, {44, 68}, 7)}));
}

void drawIconPause(Canvas& c) { glyph(c, unite(roundedBox({34, 48}, {9, 28}, 4), roundedBox({62, 48}, {9, 28}, 4))); }

// A phone on its side turning upright.
void drawIconTurn(Canvas& c) {
  Shape phone = subtract(roundedBox({56, 54}, {18, 30}, 6), roundedBox({56, 52}, {12, 22}, 2));
  Shape turn = arc({40, 40}, 26, 6, 190, 80);
  // The arrow sits at the arc's start, near (14, 36), and points down, so the turn reads as
  // anticlockwise.
  glyph(c, unite({phone, turn, arrowHead({14, 44}, {0, 1}, 12)}));
}

}  // namespace

std::vector<Picture> iconPictures() {
  return {
      {"iconPlay", 96, 96, drawIconPlay},       {"iconRestart", 96, 96, drawIconRestart},
      {"iconResume", 96, 96, drawIconResume},   {"iconMusicOn", 96, 96, drawIconMusicOn},
      {"iconMusicOff", 96, 96, drawIconMusicOff}, {"iconAd", 96, 96, drawIconAd},
      {"iconClose", 96, 96, drawIconClose},     {"iconHome", 96, 96, drawIconHome},
      {"iconBack", 96, 96, drawIconBack},       {"iconPause", 96, 96, drawIconPause},
      {"iconTurn", 96, 96, drawIconTurn},
  };
}

}  // namespace art
