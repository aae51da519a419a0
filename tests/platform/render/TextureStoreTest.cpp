/*
 * Checks what a texture store gives for pictures that load, that fail to load and for ids it does
 * not know, and that editing moves a texture's version on. The fixture captures the log, so tests
 * can count the messages a failure leaves. Tests that need a file write it below the temporary
 * folder, make that folder the asset root during the load, and then put the earlier roots back.
 */
#include "platform/render/TextureStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class TextureStoreTest : public ::testing::Test {
 protected:
  testing_support::LogCapture log;
};

TEST_F(TextureStoreTest, MissingPictureLogsOnceAndShowsAMagentaSquare) {
  TextureStore store;
  TextureId id = store.load("pictures/no-such-picture.png");
  EXPECT_EQ(store.load("pictures/no-such-picture.png"), id);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("pictures/no-such-picture.png"), std::string::npos);
  const Bitmap& image = store.image(id);
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.height, 8);
  EXPECT_EQ(image.rgba, Bitmap::filled(8, 8, 255, 0, 255, 255).rgba);
}

TEST_F(TextureStoreTest, UnreadablePictureGetsThePlaceholderToo) {
  std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "texture-store-broken";
  std::filesystem::create_directories(folder / "pictures");
  std::FILE* file = std::fopen((folder / "pictures/broken.png").c_str(), "wb");
  std::fputs("not a picture", file);
  std::fclose(file);
  auto roots = assets::roots();
  assets::setRoots({folder});
  TextureStore store;
  TextureId id = store.load("pictures/broken.png");
  // The roots are shared by the whole program, so they go back before the checks; later tests
  // would otherwise search this folder.
  assets::setRoots(roots);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(store.pixelSize(id), (Vec2{8, 8}));
}

TEST_F(TextureStoreTest, LoadsPicturesFromTheAssets) {
  std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "texture-store-assets";
  std::filesystem::create_directories(folder / "pictures");
  Bitmap written = Bitmap::filled(3, 2, 10, 20, 30, 40);
  // Changes the last pixel of the last row, so a flipped or mirrored picture would not compare
  // equal. The alpha of 40 would likewise show up colours multiplied by alpha.
  written.pixel(2, 1)[0] = 200;
  ASSERT_EQ(savePng(written, folder / "pictures/small.png").message(), "");
  auto roots = assets::roots();
  assets::setRoots({folder});
  TextureStore store;
  TextureId id = store.load("pictures/small.png");
  assets::setRoots(roots);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(store.image(id).rgba, written.rgba);
  TextureRegion sprite = store.sprite(id);
  EXPECT_EQ(sprite.texture, id);
  EXPECT_EQ(sprite.pixelSize, (Vec2{3, 2}));
}

TEST_F(TextureStoreTest, EditingMovesTheVersionOn) {
  TextureStore store;
  TextureId id = store.create(Bitmap::filled(2, 2, 0, 0, 0, 255));
  // Has to be read before the edit, which is what raises it.
  std::uint64_t before = store.version(id);
  store.edit(id).pixel(0, 0)[0] = 255;
  EXPECT_GT(store.version(id), before);
  EXPECT_EQ(store.image(id).pixel(0, 0)[0], 255);
  TextureStore other;
  EXPECT_NE(other.version(kWhiteTexture), store.version(kWhiteTexture));  // versions never repeat across stores
}

TEST_F(TextureStoreTest, UnknownIdsReadAsWhite) {
  TextureStore store;
  EXPECT_EQ(store.pixelSize(99), (Vec2{1, 1}));
  EXPECT_EQ(store.image(99).rgba, (std::vector<std::uint8_t>{255, 255, 255, 255}));
  // The reads above and this edit leave one log line between them, and the edit must not reach the
  // shared white pixel.
  store.edit(99);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(store.image(kWhiteTexture).rgba, (std::vector<std::uint8_t>{255, 255, 255, 255}));
}

}  // namespace
}  // namespace engine
