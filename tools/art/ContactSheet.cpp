/*
 * Lays the pictures out eight to a row on a navy sheet, in list order. Each cell gets a backing
 * tile, the rendered picture shrunk to fit, and the name below it, which is drawn as small filled
 * rectangles taken from a bitmap font's quads.
 */
#include "tools/art/ContactSheet.h"

#include <algorithm>
#include <string>

#include <stb/stb_easy_font.h>

#include "tools/art/Palette.h"
#include "tools/art/PictureFiles.h"

namespace art {
namespace {

constexpr int kColumns = 8;
constexpr float kCell = 168;
constexpr float kPreview = 144;
constexpr float kLabelHeight = 18;

// stb_easy_font writes 16-byte vertices of this layout, four to a quad.
struct EasyFontVertex {
  float x, y, z;
  unsigned char color[4];
};

void label(Canvas& sheet, const std::string& text, Vec2 at) {
  EasyFontVertex vertices[2000];
  unsigned char color[4] = {255, 255, 255, 255};
  std::string copy = text;
  int quads = stb_easy_font_print(0, 0, copy.data(), color, vertices, sizeof vertices);
  float width = static_cast<float>(stb_easy_font_width(copy.data()));
  // Vertices 0 and 2 are opposite corners of a quad, enough for a box; subtracting half the text
  // width centres the line on at.x.
  for (int q = 0; q < quads; ++q) {
    const EasyFontVertex& a = vertices[q * 4];
    const EasyFontVertex& c = vertices[q * 4 + 2];
    Vec2 half{(c.x - a.x) * 0.5f, (c.y - a.y) * 0.5f};
    sheet.fill(roundedBox(at + Vec2{a.x - width * 0.5f, a.y} + half, half, 0), palette::mist);
  }
}

}  // namespace

Canvas contactSheet(const std::vector<Picture>& pictures) {
  // Rounds up, so 9 pictures take (9 + 7) / 8 = 2 rows; an empty list gives a sheet of zero
  // height.
  int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
  Canvas sheet(static_cast<int>(kCell) * kColumns, static_cast<int>(kCell + kLabelHeight) * rows);
  Vec2 size{static_cast<float>(sheet.width()), static_cast<float>(sheet.height())};
  sheet.fill(roundedBox(size * 0.5f, size * 0.5f, 0), palette::navy);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    Vec2 corner{static_cast<float>(i % kColumns) * kCell, static_cast<float>(i / kColumns) * (kCell + kLabelHeight)};
    Vec2 centre = corner + Vec2{kCell * 0.5f, kCell * 0.5f};
    sheet.fill(roundedBox(centre, {kCell * 0.5f - 4, kCell * 0.5f - 4}, 10), hex(0x2A3170));
    float largest = static_cast<float>(std::max(picture.width, picture.height));
    // Capped at 1 so that small pictures keep their size; 512 × 224 becomes 144 × 63.
    float scale = std::min(kPreview / largest, 1.0f);
    Vec2 shown{static_cast<float>(picture.width) * scale, static_cast<float>(picture.height) * scale};
    sheet.draw(render(picture), {centre.x - shown.x * 0.5f, centre.y - shown.y * 0.5f, shown.x, shown.y},
               picture.previewTint);
    label(sheet, picture.name, corner + Vec2{kCell * 0.5f, kCell + 2});
  }
  return sheet;
}

}  // namespace art
