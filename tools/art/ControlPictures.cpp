// The engine's controls: buttons, the dialog panel, slider and toggle parts.
// Most are white with grey shading so that scenes tint them to any colour.
#include "tools/art/Catalogue.h"
#include "tools/art/Motifs.h"
#include "tools/art/Palette.h"

namespace art {
namespace {

// A raised face with a darker lip below it, the casual "press me" look.
void drawRaised(Canvas& c, const Shape& face, float lip) {
  // The base is the face moved down, so painting the face over it leaves only a strip as deep as
  // the lip. The shadow comes from the base, the part nearest the ground.
  Shape base = translated(face, {0, lip});
  dropShadow(c, base, 6);
  c.fill(base, palette::cloud);
  c.fill(face, tintableShade(face.bounds));
}

void drawButton(Canvas& c) { drawRaised(c, roundedBox({80, 36}, {72, 28}, 24), 6); }

void drawButtonRound(Canvas& c) { drawRaised(c, circle({64, 58}, 52), 7); }

void drawPanel(Canvas& c) {
  Shape body = roundedBox({96, 90}, {84, 80}, 32);
  c.shadow(body, palette::shadow, {0, 8}, 10);
  c.fill(body, tintableShade(body.bounds));
  c.fill(outline(grown(body, -6), 2), palette::mist);
}

// Shared by track and fill so that they line up when stacked. With radius 10 the bar covers x 6 to
// 122 and y 6 to 26.
Shape sliderBar() { return capsule({16, 16}, {112, 16}, 10); }

void drawSliderTrack(Canvas& c) {
  Shape bar = sliderBar();
  c.fill(grown(bar, 1.5f), palette::white.withAlpha(0.18f));
  c.fill(bar, palette::ink.withAlpha(0.55f));
  // The downward offset darkens the top edge, so the groove looks sunken; the fill uses an upward
  // offset and darkens its bottom edge, so it looks rounded.
  c.innerShadow(bar, hex(0x05061A, 0.6f), {0, 4}, 4);
}

void drawSliderFill(Canvas& c) {
  Shape bar = sliderBar();
  c.fill(bar, tintableShade(bar.bounds));
  c.innerShadow(bar, palette::cloud, {0, -4}, 4);
  c.fill(capsule({20, 11}, {108, 11}, 2), palette::white.withAlpha(0.9f));
}

void drawSliderHandle(Canvas& c) {
  Shape knob = circle({32, 30}, 22);
  dropShadow(c, knob, 6);
  c.fill(translated(knob, {0, 3}), palette::cloud);
  c.fill(knob, tintableShade(knob.bounds));
  c.fill(ring({32, 30}, 11, 4), palette::mist);
  c.fill(circle({32, 30}, 5), palette::cloud);
}

void drawToggleBox(Canvas& c) {
  Shape box = roundedBox({32, 30}, {24, 24}, 10);
  dropShadow(c, box, 4);
  c.fill(translated(box, {0, 3}), palette::cloud);
  c.fill(box, palette::white);
  c.innerShadow(box, palette::cloud, {0, 4}, 5);
}

void drawToggleCheck(Canvas& c) {
  auto mark = [](float width) {
    return unite(capsule({18, 31}, {28, 41}, width), capsule({28, 41}, {46, 20}, width));
  };
  // Three layers from back to front: a deep mint lip 2 pixels lower, a dark mark, and a narrower
  // mint one that leaves 3 pixels of the dark showing as an outline.
  c.fill(translated(mark(7), {0, 2}), palette::mintDeep);
  c.fill(mark(7.5f), palette::ink);
  c.fill(mark(4.5f), linear({0, 18}, palette::mint, {0, 44}, palette::mintDeep));
}

}  // namespace

// Slice and colour are left out where a picture needs none. The draw functions never receive the
// colour, so the rendered pixels do not carry it; the contact sheet multiplies it in.
std::vector<Picture> controlPictures() {
  return {
      {"button", 160, 80, drawButton, NineSlice{32, 40, 32, 32}, palette::coral},
      {"buttonRound", 128, 128, drawButtonRound, {}, palette::sky},
      {"panel", 192, 192, drawPanel, NineSlice{44, 56, 44, 44}},
      {"sliderTrack", 128, 32, drawSliderTrack, NineSlice{16, 14, 16, 14}},
      {"sliderFill", 128, 32, drawSliderFill, NineSlice{16, 14, 16, 14}, palette::mint},
      {"sliderHandle", 64, 64, drawSliderHandle},
      {"toggleBox", 64, 64, drawToggleBox},
      {"toggleCheck", 64, 64, drawToggleCheck},
  };
}

}  // namespace art
