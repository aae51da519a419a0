// The movie writer: frames scaled to the movie's size in its fixed palette, unchanged pixels left
// transparent, delays that keep the frame rate, and a file that only appears once finished.
#include "platform/app/detail/GifMovie.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {

// Opaque black, with red in the left 20 columns and blue in the right 20. A value of 0 leaves that
// half black, so halves(255, 0) differs from halves(255, 255) only on the right.
Bitmap halves(std::uint8_t leftRed, std::uint8_t rightBlue) {
  Bitmap image = Bitmap::filled(40, 20, 0, 0, 0, 255);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      std::uint8_t* p = image.pixel(x, y);
      if (x < 20) p[0] = leftRed;
      else p[2] = rightBlue;
    }
  return image;
}

// Reads a whole movie back with giflib and owns the handle. If opening or reading fails, gif stays
// null, so check it before calling the other methods.
struct ReadMovie {
  explicit ReadMovie(const std::filesystem::path& file) {
    int error = 0;
    gif = DGifOpenFileName(file.c_str(), &error);
    if (gif && DGifSlurp(gif) != GIF_OK) {
      DGifCloseFile(gif, &error);
      gif = nullptr;
    }
  }
  ~ReadMovie() {
    if (gif) DGifCloseFile(gif, nullptr);
  }
  GraphicsControlBlock control(int frame) const {
    GraphicsControlBlock block{};
    DGifSavedExtensionToGCB(gif, frame, &block);
    return block;
  }
  GifColorType colour(int frame, int x, int y) const {
    const SavedImage& image = gif->SavedImages[frame];
    // A frame stores only its own rectangle, row by row, so movie coordinates are shifted by its
    // corner. With Left 10, Top 0 and Width 10, the point (15, 5) is at 5 * 10 + 5 = 55. The point
    // must lie inside the rectangle.
    int index = image.RasterBits[(y - image.ImageDesc.Top) * image.ImageDesc.Width + (x - image.ImageDesc.Left)];
    return gif->SColorMap->Colors[index];
  }
  GifFileType* gif = nullptr;
};

// Frames of 40 by 20 go into a movie of 20 by 10, so the colour edge at column 20 lands exactly on
// column 10. The delays are checked by their sum, as rounding each to 7 hundredths would give 21
// instead of 20.
TEST(GifMovie, WritesScaledFramesWithOnlyTheirChanges) {
  // The process id keeps test programs running side by side from sharing a file.
  std::filesystem::path file = std::filesystem::temp_directory_path() / ("movie-" + std::to_string(::getpid()) + ".gif");
  auto created = GifMovie::create(file, 20, 10, 15);
  ASSERT_TRUE(created) << created.fault().message();
  GifMovie& movie = **created;
  ASSERT_TRUE(movie.add(halves(255, 255)));
  ASSERT_TRUE(movie.add(halves(255, 0)));    // the right half turns black
  ASSERT_TRUE(movie.add(halves(255, 0)));    // nothing changes
  EXPECT_FALSE(std::filesystem::exists(file)) << "the movie appears once finished";
  const Fault finished = movie.finish();
  ASSERT_FALSE(finished) << finished.message();

  ReadMovie read(file);
  ASSERT_TRUE(read.gif);
  EXPECT_EQ(read.gif->SWidth, 20);
  EXPECT_EQ(read.gif->SHeight, 10);
  ASSERT_EQ(read.gif->ImageCount, 3);
  GifColorType red = read.colour(0, 5, 5), blue = read.colour(0, 15, 5);
  EXPECT_EQ((std::array{red.Red, red.Green, red.Blue}), (std::array<GifByteType, 3>{255, 0, 0}));
  EXPECT_EQ((std::array{blue.Red, blue.Green, blue.Blue}), (std::array<GifByteType, 3>{0, 0, 255}));

  // Only source columns 20 to 39 changed, which are columns 10 to 19 of the movie, over its full
  // height.
  const GifImageDesc& changed = read.gif->SavedImages[1].ImageDesc;
  EXPECT_EQ(changed.Left, 10);
  EXPECT_EQ(changed.Width, 10);
  EXPECT_EQ(changed.Height, 10);
  EXPECT_EQ(read.control(1).TransparentColor, 255);
  EXPECT_EQ(read.gif->SavedImages[2].ImageDesc.Width, 1) << "an unchanged frame is one transparent pixel";
  EXPECT_EQ(read.gif->SavedImages[2].RasterBits[0], 255);
  // 15 frames a second: 7, 6 and 7 hundredths, 20 for the three.
  EXPECT_EQ(read.control(0).DelayTime + read.control(1).DelayTime + read.control(2).DelayTime, 20);
  std::filesystem::remove(file);
}

TEST(GifMovie, AFolderThatCannotBeWrittenIsOneLine) {
  // A plain file stands where the folder should be, so creating the movie fails whatever rights
  // the user running the test has.
  std::filesystem::path notAFolder = std::filesystem::temp_directory_path() / ("movie-" + std::to_string(::getpid()));
  std::fclose(std::fopen(notAFolder.c_str(), "w"));
  auto created = GifMovie::create(notAFolder / "movie.gif", 20, 10, 15);
  ASSERT_FALSE(created);
  const std::string& error = created.fault().message();
  EXPECT_NE(error.find((notAFolder / "movie.gif").string()), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  std::filesystem::remove(notAFolder);
}

}  // namespace
}  // namespace engine
