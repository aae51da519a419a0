/*
 * Turns a run's frames into an animated GIF, written through giflib into an AtomicFile. create()
 * writes the header, the palette and the loop block. Each add() then shrinks a frame to palette
 * indices, writes what changed and keeps the indices as the base of the next comparison. finish()
 * closes the GIF and commits the file. The first fault sticks: later frames are refused and
 * nothing is committed.
 */
#include "platform/app/detail/GifMovie.h"

#include <gif_lib.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// 6 * 7 * 6 = 252 colours take the indices 0 to 251, which leaves 255 free to mean transparent.
constexpr int kReds = 6, kGreens = 7, kBlues = 6;  // the eye tells greens apart best
constexpr GifByteType kTransparent = 255;

// Rounds to the nearest level: with 6 levels, 128 gives (640 + 127) / 255 = 3, and 255 gives the
// highest, 5.
int level(int channel, int levels) { return (channel * (levels - 1) + 127) / 255; }

// Must number the colours as fixedPalette() does. White is (5 * 7 + 6) * 6 + 5 = 251.
GifByteType paletteIndex(const std::uint8_t* rgba) {
  return static_cast<GifByteType>((level(rgba[0], kReds) * kGreens + level(rgba[1], kGreens)) * kBlues +
                                  level(rgba[2], kBlues));
}

// Undoes paletteIndex(): 251 gives r = 5, g = 41 % 7 = 6, b = 5, which is white again. Entries
// from 252 on are black and no pixel maps to them. The caller frees the map.
ColorMapObject* fixedPalette() {
  ColorMapObject* map = GifMakeMapObject(256, nullptr);
  if (!map) return nullptr;
  for (int i = 0; i < 256; ++i) {
    int r = i / (kGreens * kBlues), g = i / kBlues % kGreens, b = i % kBlues;
    bool used = i < kReds * kGreens * kBlues;
    map->Colors[i] = {static_cast<GifByteType>(used ? r * 255 / (kReds - 1) : 0),
                      static_cast<GifByteType>(used ? g * 255 / (kGreens - 1) : 0),
                      static_cast<GifByteType>(used ? b * 255 / (kBlues - 1) : 0)};
  }
  return map;
}

// giflib takes any count other than `size` as a failed write, so a fault of the file comes back as
// an error of the EGif call that caused it.
int writeToFile(GifFileType* gif, const GifByteType* bytes, int size) {
  auto* file = static_cast<AtomicFile*>(gif->UserData);
  return file->write({reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)}) ? size : 0;
}

}  // namespace

GifMovie::GifMovie(const std::filesystem::path& file, int width, int height, int framesPerSecond)
    : file_(file.string()), width_(width), height_(height), framesPerSecond_(framesPerSecond) {}

Result<std::unique_ptr<GifMovie>> GifMovie::create(const std::filesystem::path& file, int width, int height,
                                                   int framesPerSecond) {
  // On the heap before the GIF is opened, because giflib keeps the address of file_ for
  // writeToFile().
  std::unique_ptr<GifMovie> movie(new GifMovie(file, width, height, framesPerSecond));
  int code = 0;
  movie->gif_ = movie->file_.handle() ? EGifOpen(&movie->file_, writeToFile, &code) : nullptr;
  if (movie->gif_) EGifSetGifVersion(movie->gif_, true);  // transparency and looping need GIF89a
  ColorMapObject* palette = movie->gif_ ? fixedPalette() : nullptr;
  bool opened = palette && EGifPutScreenDesc(movie->gif_, width, height, 8, 0, palette) == GIF_OK;
  // giflib has made its own copy for the screen; freeing null is allowed when an earlier step
  // failed.
  GifFreeMapObject(palette);
  // Loops for ever.
  const GifByteType loop[] = {1, 0, 0};
  opened = opened && EGifPutExtensionLeader(movie->gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(movie->gif_, 11, "NETSCAPE2.0") == GIF_OK &&
           EGifPutExtensionBlock(movie->gif_, 3, loop) == GIF_OK && EGifPutExtensionTrailer(movie->gif_) == GIF_OK;
  if (!opened) {
    // EGifOpen reports through `code`, the later calls through the GIF's own Error.
    if (movie->gif_ && !code) code = movie->gif_->Error;
    if (movie->file_.fault()) return movie->file_.fault();
    return Fault("Cannot write the movie " + file.string() + ": " + GifErrorString(code));
  }
  movie->indices_.resize(static_cast<std::size_t>(width) * height);
  movie->row_.resize(static_cast<std::size_t>(width));
  return movie;
}

// Closes a movie dropped before finish(), which clears gif_ so that it is not closed twice.
GifMovie::~GifMovie() {
  if (gif_) EGifCloseFile(gif_, nullptr);
}

// Each movie pixel is the average of the frame's pixels it covers.
void GifMovie::scaleAndQuantize(const Bitmap& frame) {
  for (int y = 0; y < height_; ++y) {
    // Neighbouring ranges meet without gaps: 100 rows shrunk to 30 give 3 to 6 for y = 1 and 6 to
    // 10 for y = 2. The max keeps at least one row when the movie is larger than the frame, so
    // `count` below is never zero.
    int top = y * frame.height / height_, bottom = std::max(top + 1, (y + 1) * frame.height / height_);
    for (int x = 0; x < width_; ++x) {
      int left = x * frame.width / width_, right = std::max(left + 1, (x + 1) * frame.width / width_);
      unsigned sum[3] = {0, 0, 0};
      for (int sy = top; sy < bottom; ++sy)
        for (int sx = left; sx < right; ++sx) {
          const std::uint8_t* p = frame.pixel(sx, sy);
          sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
        }
      unsigned count = static_cast<unsigned>((bottom - top) * (right - left));
      std::uint8_t average[3] = {static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
                                 static_cast<std::uint8_t>(sum[2] / count)};
      indices_[static_cast<std::size_t>(y) * width_ + x] = paletteIndex(average);
    }
  }
}

bool GifMovie::add(const Bitmap& frame) {
  // An empty frame is refused without setting a fault, so the movie can go on.
  if (fault_ || frame.width <= 0 || frame.height <= 0) return false;
  scaleAndQuantize(frame);
  if (!putFrame()) {
    fault_ = Fault("Cannot write the movie: " +
                   (file_.fault() ? file_.fault().message() : std::string(GifErrorString(gif_->Error))));
    return false;
  }
  // Only after putFrame(), which compares the new indices with the old ones.
  previous_ = indices_;
  ++frames_;
  return true;
}

// Only the rectangle that changed is written, its unchanged pixels transparent.
bool GifMovie::putFrame() {
  int left = 0, top = 0, right = width_, bottom = height_;
  if (frames_ > 0) {
    // Starts inside out so that the first changed pixel sets all four sides. Right and bottom are
    // exclusive: changes at (3, 2) and (5, 4) give a 3 x 3 rectangle from (3, 2).
    left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        std::size_t i = static_cast<std::size_t>(y) * width_ + x;
        if (indices_[i] == previous_[i]) continue;
        left = std::min(left, x), right = std::max(right, x + 1), top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
    if (right <= left) left = 0, top = 0, right = 1, bottom = 1;  // nothing changed: one transparent pixel
  }
  // Delays are in hundredths of a second; rounding each frame's end keeps the movie on time.
  GraphicsControlBlock control{};
  // The earlier picture stays on the screen, which the transparent pixels rely on to show through.
  control.DisposalMode = DISPOSE_DO_NOT;
  // At 15 frames a second the ends round to 7, 13 and 20, so the delays are 7, 6 and 7.
  control.DelayTime = static_cast<int>(std::lround((frames_ + 1) * 100.0 / framesPerSecond_) -
                                       std::lround(frames_ * 100.0 / framesPerSecond_));
  control.TransparentColor = frames_ > 0 ? kTransparent : NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK) return false;
  if (EGifPutImageDesc(gif_, left, top, right - left, bottom - top, false, nullptr) != GIF_OK) return false;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      std::size_t i = static_cast<std::size_t>(y) * width_ + x;
      row_[static_cast<std::size_t>(x - left)] = frames_ > 0 && indices_[i] == previous_[i] ? kTransparent : indices_[i];
    }
    if (EGifPutLine(gif_, row_.data(), right - left) != GIF_OK) return false;
  }
  return true;
}

Fault GifMovie::finish() {
  int code = 0;
  // Closing still writes the GIF's trailer through file_, so it has to come before the commit.
  bool closed = EGifCloseFile(gif_, &code) == GIF_OK;
  gif_ = nullptr;
  if (!closed && !fault_) fault_ = Fault(std::string("Cannot write the movie: ") + GifErrorString(code));
  if (!fault_) fault_ = file_.commit();
  return fault_;
}

}  // namespace engine
