/*
 * Draws lists into memory without a window and checks the captured pixels. A helper runs one
 * complete frame, and most tests compare single pixels or whole byte arrays of its result. Byte
 * equality is demanded between repeated frames and between separate backends, so cached or
 * retained state must not alter a picture. The background is a known grey, which lets a test tell
 * an untouched pixel from a drawn one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/OffscreenRenderBackend.h"
#include "platform/render/detail/Shapes.h"

namespace engine {
namespace {

Bitmap render(RenderBackend& backend, const DrawList& list, const TextureStore& textures) {
  backend.beginFrame(Color{0.2f, 0.2f, 0.2f, 1});
  backend.draw(list, textures);
  backend.endFrame();
  return backend.capture();
}

TEST(OffscreenBackend, NeedsNoDisplay) {
  // Takes away the variables that could point to a display. The change lasts for the rest of the
  // process, so tests that run later see it as well.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  auto backend = makeOffscreenBackend(32, 16);
  ASSERT_TRUE(backend);
  EXPECT_EQ(backend->screenSize(), (Vec2{32, 16}));
  Bitmap frame = render(*backend, DrawList{}, TextureStore{});
  EXPECT_EQ(frame.width, 32);
  EXPECT_EQ(frame.height, 16);
  // The last column and row, to show that the clear reaches the far corner.
  EXPECT_EQ(frame.pixel(31, 15)[0], 51);
}

TEST(OffscreenBackend, SameListGivesTheSameBytes) {
  TextureStore textures;
  Bitmap checker = Bitmap::filled(4, 4, 255, 255, 255, 255);
  // One odd pixel keeps the texture from being uniform, so the filtering has something to blend.
  checker.pixel(1, 2)[1] = 0;
  TextureRegion sprite = textures.sprite(textures.create(checker));
  DrawList list;
  addSprite(list, {3, 3, 40, 30}, Affine2::translation({20, 10}) * Affine2::rotation(17), Color{1, 0.5f, 0.5f, 0.7f},
            sprite);
  addRadialFill(list, {40, 5, 20, 20}, {}, Color::white(), sprite, FillOrigin::top, true, 0.6f);
  auto first = makeOffscreenBackend(64, 48), second = makeOffscreenBackend(64, 48);
  Bitmap a = render(*first, list, textures);
  // Once more on the same backend, to catch state left from the first frame, then on a second one,
  // to catch dependence on a particular instance.
  EXPECT_EQ(a.rgba, render(*first, list, textures).rgba);
  EXPECT_EQ(a.rgba, render(*second, list, textures).rgba);
}

// Large stretched pictures are cached from the second frame on, fading ones included: the
// cached copy must give the bytes of the first, directly filtered frame.
TEST(OffscreenBackend, CachedLayersDrawTheSameBytes) {
  TextureStore textures;
  Bitmap gradient = Bitmap::filled(16, 16, 0, 0, 0, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      std::uint8_t* p = gradient.pixel(x, y);
      // Colour and alpha differ from pixel to pixel, so a cached copy that is shifted or filtered
      // differently shows up. The largest values, 15 × 16 = 240 and 15 × 15 = 225, fit a byte.
      p[0] = static_cast<std::uint8_t>(x * 16), p[1] = static_cast<std::uint8_t>(y * 16), p[3] = static_cast<std::uint8_t>(x * y);
    }
  TextureRegion sprite = textures.sprite(textures.create(gradient));
  DrawList list;
  addSprite(list, {0.3f, 0.6f, 150.5f, 97.2f}, {}, Color{1, 1, 1, 0.8f}, sprite);
  addSprite(list, {10, 10, 100, 60}, {}, Color{0.5f, 1, 1, 0.5f}, sprite);
  auto backend = makeOffscreenBackend(160, 100);
  Bitmap first = render(*backend, list, textures);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(render(*backend, list, textures).rgba, first.rgba) << frame;
  // A new backend has nothing cached yet, so this compares against direct filtering again.
  EXPECT_EQ(render(*makeOffscreenBackend(160, 100), list, textures).rgba, first.rgba);
}

// A shrink of 4 turns 80 × 60 into 20 × 15 pixels, and the 40 × 20 sprite into columns 0 to 9 of
// rows 10 to 14. The three pixels checked are the sprite's last column and its neighbours to the
// right and above.
TEST(OffscreenBackend, ShrinkDrawsTheSmallPictureDirectly) {
  DrawList list;
  addSprite(list, {0, 0, 40, 20}, {}, Color{1, 0, 0, 1}, {});
  auto backend = makeOffscreenBackend(80, 60, 4);
  EXPECT_EQ(backend->screenSize(), (Vec2{80, 60})) << "the engine screen keeps its size";
  Bitmap frame = render(*backend, list, TextureStore{});
  ASSERT_EQ(frame.width, 20);
  ASSERT_EQ(frame.height, 15);
  EXPECT_EQ(frame.pixel(9, 14)[0], 255);  // bottom-left quarter of the screen, now 10 × 5 pixels
  EXPECT_EQ(frame.pixel(10, 14)[0], 51);
  EXPECT_EQ(frame.pixel(9, 9)[0], 51);
}

// The 4 × 4 sprite fills rows 4 to 7 of the frame. Its red upper half must come out on row 4 and
// green on row 7, while row 3 is still background.
TEST(OffscreenBackend, ScreenIsYUpAndPicturesUpright) {
  TextureStore textures;
  Bitmap picture = Bitmap::filled(1, 2, 255, 0, 0, 255);  // red above green
  // Turns the lower pixel from red to green.
  picture.pixel(0, 1)[0] = 0;
  picture.pixel(0, 1)[1] = 255;
  DrawList list;
  addSprite(list, {0, 0, 4, 4}, {}, Color::white(), textures.sprite(textures.create(picture)));
  auto backend = makeOffscreenBackend(8, 8);
  Bitmap frame = render(*backend, list, textures);
  // The bottom-left corner of the screen is the last rows of the frame.
  EXPECT_EQ(frame.pixel(0, 4)[0], 255);
  EXPECT_EQ(frame.pixel(0, 7)[1], 255);
  EXPECT_EQ(frame.pixel(0, 3)[0], 51);
}

TEST(OffscreenBackend, UploadsAgainWhenATextureChanges) {
  TextureStore textures;
  TextureId id = textures.create(Bitmap::filled(2, 2, 255, 0, 0, 255));
  DrawList list;
  addSprite(list, {0, 0, 8, 8}, {}, Color::white(), textures.sprite(id));
  auto backend = makeOffscreenBackend(8, 8);
  EXPECT_EQ(render(*backend, list, textures).pixel(4, 4)[0], 255);
  // The draw list still names the same id, so the backend has to notice by itself that the
  // contents behind it changed.
  textures.edit(id) = Bitmap::filled(4, 4, 0, 0, 255, 255);  // a new size as well
  Bitmap frame = render(*backend, list, textures);
  EXPECT_EQ(frame.pixel(4, 4)[0], 0);
  EXPECT_EQ(frame.pixel(4, 4)[2], 255);
}

TEST(OffscreenBackend, FramesSaveAsPng) {
  DrawList list;
  addSprite(list, {0, 0, 4, 4}, {}, Color{0, 0, 1, 1}, {});
  auto backend = makeOffscreenBackend(8, 8);
  Bitmap frame = render(*backend, list, TextureStore{});
  std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "offscreen-frame.png";
  // Comparing the message instead of a flag makes a failure print its reason; an empty one means
  // success.
  ASSERT_EQ(savePng(frame, file).message(), "");
  auto read = loadBitmap(file);
  ASSERT_TRUE(read) << read.fault().message();
  // PNG is lossless, so the bytes must survive the round trip unchanged.
  EXPECT_EQ(read->rgba, frame.rgba);
}

}  // namespace
}  // namespace engine
