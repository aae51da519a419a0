/*
 * Checks the file names and border text derived from a picture, and the header of its encoded PNG.
 * The pictures are made on the spot with tiny painters, so the catalogue plays no part.
 */
#include <gtest/gtest.h>

#include "tools/art/PictureFiles.h"

using namespace art;

namespace {

TEST(PictureFiles, NineSlicedPicturesGetABorderFileBesideThePng) {
  Picture plain{"dot", 8, 8, [](Canvas&) {}};
  Picture sliced{"bar", 32, 16, [](Canvas&) {}, NineSlice{4, 3, 2, 1}};
  EXPECT_EQ(fileNames(plain), (std::vector<std::string>{"dot.png"}));
  EXPECT_EQ(fileNames(sliced), (std::vector<std::string>{"bar.png", "bar.sprite.json"}));
  EXPECT_EQ(sliceJson(*sliced.border), "{\"border\": [4, 3, 2, 1]}\n");
}

TEST(PictureFiles, EncodesAPngOfThePictureSize) {
  Picture square{"square", 24, 10, [](Canvas& c) { c.fill(circle({5, 5}, 4), Color::white()); }};
  std::vector<std::uint8_t> png = encodePng(render(square));
  // Stops here on a short result, because the reads below reach byte 23.
  ASSERT_GT(png.size(), 24u);
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
  // Width starts at byte 16, after the 8 signature bytes and the chunk's 4 length and 4 type
  // bytes.
  auto bigEndian = [&](size_t at) { return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3]; };
  EXPECT_EQ(bigEndian(16), 24);  // width and height in the header chunk
  EXPECT_EQ(bigEndian(20), 10);
}

}  // namespace
