// Small draw lists rendered offscreen and compared with reference pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "ReferenceImage.h"
#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/MeshPainter.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/Shapes.h"
#include "platform/render/StarField.h"
#include "platform/render/TextLayout.h"

namespace engine {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

void setPixel(Bitmap& image, int x, int y, Rgba color) { std::copy(color.begin(), color.end(), image.pixel(x, y)); }

// Everything a case draws with.
struct Scene {
  TextureStore textures;
  FontLibrary fonts;
  GlyphAtlas atlas{textures};
  DrawList list;

  // 4 × 4 squares of orange and white, two pixels each.
  TextureRegion checker() {
    Bitmap image = Bitmap::filled(8, 8, 255, 255, 255, 255);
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
        float shade = 1.0f - y / 10.0f;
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
        bool insideX = x >= 4 && x < 8, insideY = y >= 4 && y < 8;
        if (insideX && insideY) setPixel(image, x, y, {220, 230, 255, 255});
        if (!insideX && !insideY) setPixel(image, x, y, {250, 210, 0, 255});
      }
    TextureRegion sprite = textures.sprite(textures.create(std::move(image)));
    sprite.border = {4, 4, 4, 4};
    return sprite;
  }
  void text(std::string_view content, const Rect& rect, float size, TextAlignment alignment = TextAlignment::upperLeft,
            Color color = Color::white()) {
    TextSettings settings;
    settings.font = &fonts.defaultFont();
    settings.size = size;
    settings.alignment = alignment;
    settings.color = color;
    TextLayout layout;
    layout.build(content, settings, rect);
    layout.draw(list, {}, atlas);
  }
};

struct ReferenceCase {
  const char* name;
  int width, height;
  std::function<void(Scene&)> draw;
};

void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }

const Color kTeal{0.1f, 0.6f, 0.6f, 1};

const ReferenceCase kCases[] = {
    {"quads", 64, 64,
     [](Scene& s) {
       addSprite(s.list, {4, 4, 24, 16}, {}, kTeal, {});
       addSprite(s.list, {36, 4, 24, 24}, {}, Color::white(), s.checker());
       TextureRegion wide = s.gradient();
       addSprite(s.list, {4, 32, 24, 28}, {}, Color::white(), wide, true);
       addSprite(s.list, {0, 0, 16, 16}, Affine2::translation({46, 46}) * Affine2::rotation(30), Color::white(),
                 s.checker());
     }},
    {"sliced", 96, 64,
     [](Scene& s) {
       TextureRegion frame = s.frame();
       addSlicedSprite(s.list, {2, 2, 60, 40}, {}, Color::white(), frame);
       addSlicedSprite(s.list, {66, 2, 28, 14}, {}, Color::white(), frame);
       addSlicedSprite(s.list, {66, 24, 6, 6}, {}, Color::white(), frame);  // smaller than its borders
       addSlicedSprite(s.list, {2, 46, 92, 16}, {}, Color{1, 0.5f, 0.5f, 1}, frame);
     }},
    {"linear_fills", 64, 64,
     [](Scene& s) {
       TextureRegion g = s.gradient();
       addLinearFill(s.list, {2, 2, 28, 14}, {}, Color::white(), g, FillOrigin::left, 0.3f);
       addLinearFill(s.list, {34, 2, 28, 14}, {}, Color::white(), g, FillOrigin::right, 0.6f);
       addLinearFill(s.list, {2, 20, 28, 40}, {}, Color::white(), g, FillOrigin::bottom, 0.5f);
       addLinearFill(s.list, {34, 20, 28, 40}, {}, Color::white(), g, FillOrigin::top, 0.75f);
     }},
    {"radial_fills", 96, 64,
     [](Scene& s) {
       TextureRegion c = s.checker();
       addRadialFill(s.list, {2, 34, 28, 28}, {}, Color::white(), c, FillOrigin::bottom, true, 0.25f);
       addRadialFill(s.list, {34, 34, 28, 28}, {}, Color::white(), c, FillOrigin::right, false, 0.4f);
       addRadialFill(s.list, {66, 34, 28, 28}, {}, Color::white(), c, FillOrigin::top, true, 0.66f);
       addRadialFill(s.list, {2, 2, 28, 28}, {}, kTeal, {}, FillOrigin::left, false, 0.9f);
       addRadialFill(s.list, {34, 2, 60, 28}, {}, Color::white(), c, FillOrigin::top, false, 1.0f);
     }},
    {"rich_text", 160, 64,
     [](Scene& s) {
       addSprite(s.list, {0, 0, 160, 64}, {}, Color{0.15f, 0.15f, 0.2f, 1}, {});
       s.text("Currently <color='green'>Valid</color>\n<color=#FF4040>red</color> <b>bold</b> <i>slanted</i> "
              "<size=20>big</size>",
              {4, 4, 152, 56}, 14);
     }},
    {"text_alignment", 128, 96,
     [](Scene& s) {
       addSprite(s.list, {0, 0, 128, 96}, {}, Color{0.9f, 0.9f, 0.85f, 1}, {});
       s.text("Upper left", {2, 2, 124, 92}, 11, TextAlignment::upperLeft, Color::black());
       s.text("Middle center wraps onto lines", {24, 2, 80, 92}, 11, TextAlignment::middleCenter, Color::black());
       s.text("Lower right", {2, 2, 124, 92}, 11, TextAlignment::lowerRight, Color::black());
     }},
    {"clip", 64, 64,
     [](Scene& s) {
       s.list.pushClip({8, 8, 40, 40});
       addSprite(s.list, {0, 0, 64, 64}, {}, kTeal, {});
       s.list.pushClip({24, 24, 40, 40});  // intersects with the outer clip: 24..48
       addSprite(s.list, {0, 0, 64, 64}, {}, Color::white(), s.checker());
       s.list.popClip();
       s.text("Clipped", {2, 2, 60, 44}, 12, TextAlignment::lowerLeft, Color::black());
       s.list.popClip();
       addSprite(s.list, {52, 52, 10, 10}, {}, Color{1, 0, 0, 1}, {});
     }},
    {"alpha_blending", 64, 64,
     [](Scene& s) {
       addSprite(s.list, {0, 0, 64, 64}, {}, Color::white(), s.checker());
       addSprite(s.list, {4, 4, 40, 40}, {}, Color{1, 0, 0, 0.5f}, {});
       addSprite(s.list, {20, 20, 40, 40}, {}, Color{0, 0, 1, 0.25f}, {});
       addSprite(s.list, {12, 28, 12, 32}, {}, Color{0, 0, 0, 0}, {});  // fully transparent: no mark
     }},
    {"world", 96, 96,
     [](Scene& s) {
       CameraView camera;
       camera.screenSize = {96, 96};
       camera.rotation = Quat::euler({0, 20, 0});
       StarField(7, 300).draw(s.list, camera);
       MeshPainter painter;
       Mat4 model = Mat4::trs(camera.rotation * Vec3{0, 0, 4}, Quat::euler({30, 40, 0}), Vec3::one());
       painter.add(Mesh::cube(1.5f, Color{0.9f, 0.5f, 0.2f, 1}), model, camera);
       painter.draw(s.list);
     }},
};

class RenderReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(RenderReference, MatchesItsPicture) {
  const ReferenceCase& c = GetParam();
  Scene scene;
  c.draw(scene);
  auto backend = makeOffscreenBackend(c.width, c.height);
  ASSERT_TRUE(backend);
  backend->beginFrame(Color::black());
  backend->draw(scene.list, scene.textures);
  backend->endFrame();
  EXPECT_TRUE(testing::matchesReference(backend->capture(), c.name));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderReference, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
