/*
 * Renders the whole catalogue once and then checks the results as a set: names, sizes, visible
 * content, nine-slice borders, lightness of tinted art, repeatable drawing and total size. The
 * fixture fills a shared list before its first test runs, and the tests only read that list, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>

#include "tools/art/Catalogue.h"
#include "tools/art/PictureFiles.h"

using namespace art;

namespace {

float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class Catalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const Picture& picture : allPictures()) drawn().emplace_back(picture, render(picture));
  }
  // The function-local static is built on first use, so it needs no definition outside the class.
  static std::vector<std::pair<Picture, Canvas>>& drawn() {
    static std::vector<std::pair<Picture, Canvas>> pictures;
    return pictures;
  }
};

TEST_F(Catalogue, NamesAreUniqueAndEveryPictureShowsSomething) {
  std::set<std::string> names;
  for (const auto& [picture, canvas] : drawn()) {
    EXPECT_TRUE(names.insert(picture.name).second) << picture.name << " twice";
    EXPECT_GE(picture.width, 16) << picture.name;
    EXPECT_LE(picture.width, 512) << picture.name;
    EXPECT_LE(picture.height, 512) << picture.name;
    int visible = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) visible += canvas.pixel(x, y).a > 0.2f;
    // Integer division sets the floor: a 64 by 64 picture needs more than 4096 / 50 = 81 visible
    // pixels.
    EXPECT_GT(visible, canvas.width() * canvas.height() / 50) << picture.name;
  }
}

TEST_F(Catalogue, NineSliceBordersLeaveAMiddleToStretch) {
  for (const auto& [picture, canvas] : drawn()) {
    if (!picture.border) continue;
    const NineSlice& b = *picture.border;
    EXPECT_GT(picture.width - b.left - b.right, 0) << picture.name;
    EXPECT_GT(picture.height - b.top - b.bottom, 0) << picture.name;
  }
}

// Pictures the engine tints multiply their colour with the tint, so they must be mostly light.
TEST_F(Catalogue, TintedPicturesAreMostlyLight) {
  for (const auto& [picture, canvas] : drawn()) {
    if (picture.previewTint == Color::white()) continue;
    int visible = 0, light = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        Color c = canvas.pixel(x, y);
        if (c.a < 0.9f) continue;
        ++visible;
        light += luminance(c) > 0.7f;
      }
    // With 100 nearly opaque pixels at least 61 must be light. A tinted picture without such a
    // pixel fails too, because 0 > 0 is false.
    EXPECT_GT(light, visible * 6 / 10) << picture.name;
  }
}

TEST_F(Catalogue, DrawingIsDeterministicAndTheSetStaysSmall) {
  size_t total = 0;
  for (const auto& [picture, canvas] : drawn()) {
    std::vector<std::uint8_t> png = encodePng(canvas);
    // Drawing again from scratch exposes a painter whose result depends on leftover state or
    // unseeded randomness.
    EXPECT_EQ(png, encodePng(render(picture))) << picture.name;
    total += png.size();
  }
  EXPECT_LT(total, 2u * 1024 * 1024);
}

}  // namespace
