// Small draw lists rendered offscreen and compared with reference pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "ReferenceImage.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenRenderBackend.h"
#include "platform/render/detail/FontLibrary.h"
#include "platform/render/detail/GlyphAtlas.h"
#include "platform/render/detail/MeshPainter.h"
#include "platform/render/detail/Shapes.h"
#include "platform/render/detail/StarField.h"
#include "platform/render/detail/TextLayout.h"

namespace engine {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

void setPixel(Bitmap& image, int x, int y, Rgba color) { std::copy(color.begin(), color.end(), image.pixel(x, y)); }

// Everything a case draws with.
struct Drawing {
  // Members are initialised in the order they are declared, so the store has to stand before the
  // atlas, which is built from it.
  TextureStore textures;
  FontLibrary fonts;
  GlyphAtlas atlas{textures};
  DrawList list;

  // 4 × 4 squares of orange and white, two pixels each.
  TextureRegion checker() {
    Bitmap image = Bitmap::filled(8, 8, 255, 255, 255, 255);
    // Halving x and y groups the pixels in twos: (2, 0) sums to 1 and turns orange, (2, 2) sums to
    // 2 and stays white.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if ((x / 2 + y / 2) % 2) setPixel(image, x, y, {255, 128, 0, 255});
    return textures.sprite(textures.create(std::move(image)));
  }
  // Red to blue from left to right, darker towards the bottom, 16 × 8.
  TextureRegion gradient() {
    Bitmap image = Bitmap::filled(16, 8, 0, 0, 0, 255);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x) {
        std::uint8_t* p = image.pixel(x, y);
        // The last row, y = 7, keeps 0.3 of its brightness, so no row goes fully black.
        float shade = 1.0f - y / 10.0f;
        // With x at most 15, x * 17 ends at exactly 255, so red and blue stay within a byte at
        // each end.
        p[0] = static_cast<std::uint8_t>((255 - x * 17) * shade);
        p[2] = static_cast<std::uint8_t>(x * 17 * shade);
      }
    return textures.sprite(textures.create(std::move(image)));
  }
  // 12 × 12 with a 4-pixel dark border, yellow corners and a light centre.
  TextureRegion frame() {
    Bitmap image = Bitmap::filled(12, 12, 40, 60, 160, 255);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) {
        // A pixel inside on one axis only belongs to an edge and keeps the blue fill: (5, 0) is an
        // edge, (0, 0) a corner, (5, 5) the centre.
        bool insideX = x >= 4 && x < 8, insideY = y >= 4 && y < 8;
        if (insideX && insideY) setPixel(image, x, y, {220, 230, 255, 255});
        if (!insideX && !insideY) setPixel(image, x, y, {250, 210, 0, 255});
      }
    TextureRegion sprite = textures.sprite(textures.create(std::move(image)));
    // The slice borders equal the painted ones, so the cuts fall exactly where the colours change
    // and a misplaced cut shows as a wrong colour.
    sprite.border = {4, 4, 4, 4};
    return sprite;
  }
  // A white ring with soft edges, drawn from its distance like the generated art: 32 × 32.
  TextureRegion ring() {
    Bitmap image = Bitmap::filled(32, 32, 255, 255, 255, 0);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // Negative inside a band 6 pixels wide around radius 12: -3 in its middle, 0 at radii 9
        // and 15.
        float distance = std::fabs(std::hypot(x + 0.5f - 16, y + 0.5f - 16) - 12) - 3;
        // Alpha falls from full to none over one pixel across the edge. At distance 0 it is 0.5,
        // which rounds to 128; only alpha is written, so the colour stays white throughout.
        image.pixel(x, y)[3] = static_cast<std::uint8_t>(std::lround(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255));
      }
    return textures.sprite(textures.create(std::move(image)));
  }
  // A rounded rectangle of 24 × 24 with 8-pixel corners, sliced at its corners.
  TextureRegion roundedBox() {
    Bitmap image = Bitmap::filled(24, 24, 250, 190, 60, 0);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        // How far the pixel centre lies outside an inner square reaching 4 from the middle; taking
        // off the radius of 8 then rounds the corners. Pixel (0, 0) gives 7.5 and 7.5, a distance
        // of about 2.6, and is clear; pixel (0, 12) gives 7.5 and 0, a distance of -0.5, and is
        // solid.
        float dx = std::max(std::fabs(x + 0.5f - 12) - 4, 0.0f), dy = std::max(std::fabs(y + 0.5f - 12) - 4, 0.0f);
        float distance = std::hypot(dx, dy) - 8;
        image.pixel(x, y)[3] = static_cast<std::uint8_t>(std::lround(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255));
      }
    TextureRegion sprite = textures.sprite(textures.create(std::move(image)));
    // Pixels 8 to 15 of each side are straight, so borders of 8 keep the curves out of the cells
    // that stretch.
    sprite.border = {8, 8, 8, 8};
    return sprite;
  }
  void text(std::string_view content, const Rect& rect, float size, TextAlignment alignment = TextAlignment::upperLeft,
            Color color = Color::white()) {
    TextSettings settings;
    // Only a pointer is kept here; the font belongs to the fonts member, which outlives this call.
    settings.font = &fonts.defaultFont();
    settings.size = size;
    settings.alignment = alignment;
    settings.color = color;
    TextLayout layout;
    layout.build(content, settings, rect);
    layout.draw(list, {}, atlas);
  }
};

// One picture to check. The name serves both as the file name of the reference and as the gtest
// parameter name, so it must be unique and hold only letters, digits and underscores. Width and
// height give the size of the offscreen target.
struct ReferenceCase {
  const char* name;
  int width, height;
  std::function<void(Drawing&)> draw;
};

// gtest finds this by argument-dependent lookup when it prints a parameter; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }

const Color kTeal{0.1f, 0.6f, 0.6f, 1};

const ReferenceCase kCases[] = {
    {"quads", 64, 64,
     [](Drawing& s) {
       addSprite(s.list, {4, 4, 24, 16}, {}, kTeal, {});
       addSprite(s.list, {36, 4, 24, 24}, {}, Color::white(), s.checker());
       TextureRegion wide = s.gradient();
       // The last argument keeps the 16 × 8 aspect: in 24 × 28 the picture becomes 24 × 12 and is
       // centred, from y 40 to 52.
       addSprite(s.list, {4, 32, 24, 28}, {}, Color::white(), wide, true);
       // The rect begins at the origin, so the rotation turns it about its own corner before it is
       // moved to (46, 46).
       addSprite(s.list, {0, 0, 16, 16}, Affine2::translation({46, 46}) * Affine2::rotation(30), Color::white(),
                 s.checker());
     }},
    {"sliced", 96, 64,
     [](Drawing& s) {
       TextureRegion frame = s.frame();
       addSlicedSprite(s.list, {2, 2, 60, 40}, {}, Color::white(), frame);
       addSlicedSprite(s.list, {66, 2, 28, 14}, {}, Color::white(), frame);
       // Borders of 4 + 4 do not fit in 6 and shrink to 3 + 3, which leaves only the four corners.
       addSlicedSprite(s.list, {66, 24, 6, 6}, {}, Color::white(), frame);  // smaller than its borders
       addSlicedSprite(s.list, {2, 46, 92, 16}, {}, Color{1, 0.5f, 0.5f, 1}, frame);
     }},
    {"linear_fills", 64, 64,
     [](Drawing& s) {
       TextureRegion g = s.gradient();
       // The cut falls between pixels here: 0.3 of 28 is 8.4, so the fill ends at x = 10.4 and its
       // soft edge is part of the picture.
       addLinearFill(s.list, {2, 2, 28, 14}, {}, Color::white(), g, FillOrigin::left, 0.3f);
       addLinearFill(s.list, {34, 2, 28, 14}, {}, Color::white(), g, FillOrigin::right, 0.6f);
       addLinearFill(s.list, {2, 20, 28, 40}, {}, Color::white(), g, FillOrigin::bottom, 0.5f);
       addLinearFill(s.list, {34, 20, 28, 40}, {}, Color::white(), g, FillOrigin::top, 0.75f);
     }},
    {"radial_fills", 96, 64,
     [](Drawing& s) {
       TextureRegion c = s.checker();
       addRadialFill(s.list, {2, 34, 28, 28}, {}, Color::white(), c, FillOrigin::bottom, true, 0.25f);
       addRadialFill(s.list, {34, 34, 28, 28}, {}, Color::white(), c, FillOrigin::right, false, 0.4f);
       addRadialFill(s.list, {66, 34, 28, 28}, {}, Color::white(), c, FillOrigin::top, true, 0.66f);
       addRadialFill(s.list, {2, 2, 28, 28}, {}, kTeal, {}, FillOrigin::left, false, 0.9f);
       // A full turn has no cut edges, and the rect is not square, so this covers the fan
       // stretched over its whole area.
       addRadialFill(s.list, {34, 2, 60, 28}, {}, Color::white(), c, FillOrigin::top, false, 1.0f);
     }},
    {"rich_text", 160, 64,
     [](Drawing& s) {
       addSprite(s.list, {0, 0, 160, 64}, {}, Color{0.15f, 0.15f, 0.2f, 1}, {});
       // Uses bold, italic, size and colour tags, the colour both as a quoted name and as hex
       // digits, and a line break between two coloured spans.
       s.text("Currently <color='green'>Valid</color>\n<color=#FF4040>red</color> <b>bold</b> <i>slanted</i> "
              "<size=20>big</size>",
              {4, 4, 152, 56}, 14);
     }},
    {"text_alignment", 128, 96,
     [](Drawing& s) {
       // The frame is cleared to black, so black text needs this light backdrop underneath.
       addSprite(s.list, {0, 0, 128, 96}, {}, Color{0.9f, 0.9f, 0.85f, 1}, {});
       s.text("Upper left", {2, 2, 124, 92}, 11, TextAlignment::upperLeft, Color::black());
       // Narrower than the other two rects, so that the sentence has to wrap and centring applies
       // to several lines.
       s.text("Middle center wraps onto lines", {24, 2, 80, 92}, 11, TextAlignment::middleCenter, Color::black());
       s.text("Lower right", {2, 2, 124, 92}, 11, TextAlignment::lowerRight, Color::black());
     }},
    {"clip", 64, 64,
     [](Drawing& s) {
       s.list.pushClip({8, 8, 40, 40});
       addSprite(s.list, {0, 0, 64, 64}, {}, kTeal, {});
       s.list.pushClip({24, 24, 40, 40});  // intersects with the outer clip: 24..48
       addSprite(s.list, {0, 0, 64, 64}, {}, Color::white(), s.checker());
       s.list.popClip();
       // Only the outer clip is left here. The text rect starts at x = 2 and the clip at 8, so the
       // first letters are cut on their left.
       s.text("Clipped", {2, 2, 60, 44}, 12, TextAlignment::lowerLeft, Color::black());
       s.list.popClip();
       // Lies wholly outside the outer clip, which ends at 48, so it would vanish if a clip were
       // still in force.
       addSprite(s.list, {52, 52, 10, 10}, {}, Color{1, 0, 0, 1}, {});
     }},
    {"alpha_blending", 64, 64,
     [](Drawing& s) {
       addSprite(s.list, {0, 0, 64, 64}, {}, Color::white(), s.checker());
       addSprite(s.list, {4, 4, 40, 40}, {}, Color{1, 0, 0, 0.5f}, {});
       // Red reaches from 4 to 44 and blue from 20 to 60, so the square from 20 to 44 shows both
       // over the checker and depends on the order of the two calls.
       addSprite(s.list, {20, 20, 40, 40}, {}, Color{0, 0, 1, 0.25f}, {});
       addSprite(s.list, {12, 28, 12, 32}, {}, Color{0, 0, 0, 0}, {});  // fully transparent: no mark
     }},
    {"fractional_shapes", 96, 64,
     [](Drawing& s) {
       TextureRegion ring = s.ring(), box = s.roundedBox();
       // Larger, smaller and cut, all off the pixel grid.
       addSprite(s.list, {0, 0, 32, 32}, Affine2::translation({2.3f, 30.6f}) * Affine2::scaling({0.97f, 0.97f}),
                 Color::white(), ring);
       addSprite(s.list, {0, 0, 32, 32}, Affine2::translation({35.7f, 34.2f}) * Affine2::scaling({0.43f, 0.43f}),
                 Color{0.5f, 0.9f, 1, 1}, ring);
       addRadialFill(s.list, {0, 0, 32, 32}, Affine2::translation({56.4f, 28.9f}) * Affine2::scaling({1.1f, 1.1f}),
                     Color{1, 0.6f, 0.3f, 1}, ring, FillOrigin::top, true, 0.62f);
       addSlicedSprite(s.list, {0, 0, 40.5f, 20.25f}, Affine2::translation({3.37f, 4.71f}) * Affine2::scaling({1.2f, 1.2f}),
                       Color::white(), box);
       addLinearFill(s.list, {54.2f, 6.6f, 38.5f, 14.3f}, {}, Color{0.4f, 1, 0.5f, 1}, box, FillOrigin::left, 0.55f);
       // This rect is centred on the origin, so it turns about its middle, unlike the tilted
       // checker in the quads case.
       addSprite(s.list, {-6, -6, 12, 12}, Affine2::translation({40.6f, 14.3f}) * Affine2::rotation(27), kTeal, {});
     }},
    {"world", 96, 96,
     [](Drawing& s) {
       CameraView camera;
       // Matches the target size of this case, so the projected scene fills the picture.
       camera.screenSize = {96, 96};
       camera.rotation = Quat::euler({0, 20, 0});
       // The stars enter the list before the cube, which is therefore painted over them.
       StarField(7, 300).draw(s.list, camera);
       MeshPainter painter;
       // The offset is turned along with the camera, so the cube keeps its direction in the view
       // if the 20 degrees change.
       Mat4 model = Mat4::trs(camera.rotation * Vec3{0, 0, 4}, Quat::euler({30, 40, 0}), Vec3::one());
       painter.add(Mesh::cube(1.5f, Color{0.9f, 0.5f, 0.2f, 1}), model, camera);
       painter.draw(s.list);
     }},
};

// Instantiated below with the prefix Cases, which gives test names such as
// Cases/RenderReference.MatchesItsPicture/clip. The plain TEST of the same name therefore lands in
// a suite of its own.
class RenderReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(RenderReference, MatchesItsPicture) {
  const ReferenceCase& c = GetParam();
  // Built anew for each case, so no textures or cached glyphs carry over from another. It must
  // live until the backend has drawn, because the list and the textures are handed over together.
  Drawing scene;
  c.draw(scene);
  auto backend = makeOffscreenBackend(c.width, c.height);
  // A fatal check, since the lines after it dereference the backend.
  ASSERT_TRUE(backend);
  backend->beginFrame(Color::black());
  backend->draw(scene.list, scene.textures);
  backend->endFrame();
  EXPECT_TRUE(testing::matchesReference(backend->capture(), c.name));
}

// A nine-slice moved across a pixel in hundredths, and scaled: wherever it stands, its cells meet
// without a column or row that shows what is behind.
TEST(RenderReference, NineSliceShowsNoSeamAtAnySubPixelOffset) {
  TextureStore textures;
  // One flat opaque colour over black: a gap, an overlap that blends or a half-covered edge would
  // each give a red value other than 200.
  TextureRegion sprite = textures.sprite(textures.create(Bitmap::filled(12, 12, 200, 40, 40, 255)));
  sprite.border = {4, 4, 4, 4};
  auto backend = makeOffscreenBackend(64, 32);
  for (int step = 0; step < 100; ++step) {
    float offset = step / 100.0f;
    DrawList list;
    // The offset runs from 0 to 0.99. Moving y by 0.7 of it and widening x by up to 0.297 gives
    // the two axes different fractions in the same step.
    addSlicedSprite(list, {0, 0, 37.3f, 17.9f},
                    Affine2::translation({5 + offset, 6 + offset * 0.7f}) * Affine2::scaling({1.0f + offset * 0.3f, 1.1f}),
                    Color::white(), sprite);
    backend->beginFrame(Color::black());
    backend->draw(list, textures);
    backend->endFrame();
    Bitmap frame = backend->capture();
    // Starts as an inside-out box, so a frame with nothing drawn leaves left at 64 and right at
    // -1, and the check after the scan fails.
    int left = frame.width, right = -1, top = frame.height, bottom = -1;
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (frame.pixel(x, y)[0] > 0) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                                         bottom = std::max(bottom, y);
    ASSERT_LE(left, right) << "offset " << offset;
    // The box includes its outermost rows and columns, so this also demands that the outer edges
    // are fully covered, not only the joints between cells.
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x)
        ASSERT_EQ(frame.pixel(x, y)[0], 200) << "offset " << offset << ": pixel (" << x << ", " << y << ")";
  }
}

// The generator replaces gtest's default numbering with the case names.
INSTANTIATE_TEST_SUITE_P(Cases, RenderReference, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
