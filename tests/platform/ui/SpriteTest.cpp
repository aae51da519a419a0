// Sprites from PNG headers and border files, and what happens when files are missing or bad.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Assets.h"
#include "platform/ui/PngSize.h"
#include "platform/ui/Sprite.h"
#include "tests/support/FileBytes.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace engine::ui;
using testing_support::pngHeader;

namespace {

// Pictures in a folder of their own, as the only asset root.
class Sprites : public ::testing::Test {
 protected:
  // The old roots are saved before they are replaced, since they are shared by the whole process.
  // The process id in the folder name keeps test programs running at the same time apart.
  void SetUp() override {
    saved_ = assets::roots();
    folder_ = std::filesystem::temp_directory_path() / ("ui_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "pictures");
    assets::setRoots({folder_});
  }
  // The roots go back first, so they do not name a folder that is already deleted.
  void TearDown() override {
    assets::setRoots(saved_);
    std::filesystem::remove_all(folder_);
  }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before a
  // test loads it. It creates no folders: `path` must lie in one that SetUp made.
  void write(const std::string& path, const std::string& bytes) {
    std::ofstream(folder_ / path, std::ios::binary) << bytes;
  }
  testing_support::LogCapture log_;
  std::vector<std::filesystem::path> saved_;
  std::filesystem::path folder_;
};

TEST_F(Sprites, SizeComesFromThePngHeaderAndTheBorderFromTheSidecar) {
  write("pictures/panel.png", pngHeader(96, 64));
  // The border file shares the picture's name, with .sprite.json in place of .png; its numbers run
  // left, bottom, right, top.
  write("pictures/panel.sprite.json", R"({"border": [10, 12, 14, 16]})");
  Sprite panel = Sprite::load("pictures/panel.png");
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel.missing());
  EXPECT_EQ(panel.pixelSize(), (Vec2{96, 64}));
  EXPECT_EQ(panel.border(), (SpriteBorder{10, 12, 14, 16}));
  EXPECT_EQ(Sprite::load("pictures/panel.png"), panel) << "loaded once, shared";
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(Sprites, MissingAndBrokenFilesGiveOneLogLineAndNoCrash) {
  Sprite missing = Sprite::load("pictures/nothing.png");
  (void)Sprite::load("pictures/nothing.png");  // again: not told again
  // A missing picture still gives a sprite that tests true, so callers must ask missing() to tell
  // the difference.
  EXPECT_TRUE(missing && missing.missing());
  EXPECT_EQ(log_.count("Picture 'pictures/nothing.png' not found"), 1u);

  write("pictures/text.png", "not a picture at all, only words");
  EXPECT_TRUE(Sprite::load("pictures/text.png").missing());
  EXPECT_TRUE(log_.contains("Picture 'pictures/text.png' is not a PNG file"));

  // A bad border file costs only the border: the picture itself stays usable.
  write("pictures/odd.png", pngHeader(8, 8));
  write("pictures/odd.sprite.json", R"({"border": [1, 2]})");
  Sprite odd = Sprite::load("pictures/odd.png");
  EXPECT_FALSE(odd.missing());
  EXPECT_FALSE(odd.hasBorder());
  EXPECT_TRUE(
      log_.contains("Sprite border file 'pictures/odd.sprite.json' is not {\"border\": [left, bottom, right, top]}"));
}

TEST(PngSize, RefusesWhatIsNotAPngHeader) {
  EXPECT_EQ(*pngPixelSize(pngHeader(3, 5)), (Vec2{3, 5}));
  // Twenty bytes end after the width, which fills bytes 16 to 19, so the height is cut off.
  EXPECT_EQ(pngPixelSize(pngHeader(3, 5).substr(0, 20)).fault().message(), "is not a PNG file");
  EXPECT_EQ(pngPixelSize(pngHeader(0, 5)).fault().message(), "is a PNG file without pixels");
  std::string wrongChunk = pngHeader(3, 5);
  // Byte 12 follows the 8 signature bytes and the 4 length bytes, so this spoils the first letter
  // of IHDR while the signature stays intact.
  wrongChunk[12] = 'X';
  EXPECT_EQ(pngPixelSize(wrongChunk).fault().message(), "is not a PNG file");
}

}  // namespace
