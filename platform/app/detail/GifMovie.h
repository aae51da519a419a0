// An animated GIF written frame by frame: each frame scaled to the movie's size, in one fixed
// palette of 6 × 7 × 6 levels of red, green and blue, and the pixels that did not change since the
// last frame left transparent, so that still parts of a run cost almost nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/AtomicFile.h"
#include "platform/core/Fault.h"
#include "platform/render/Bitmap.h"

struct GifFileType;

namespace engine {

class GifMovie {
 public:
  // The movie, or why its file cannot be made.
  static Result<std::unique_ptr<GifMovie>> create(const std::filesystem::path& file, int width, int height,
                                                  int framesPerSecond);
  ~GifMovie();
  GifMovie(const GifMovie&) = delete;
  GifMovie& operator=(const GifMovie&) = delete;

  // One frame, scaled to the movie's size. False once writing failed (told by finish).
  bool add(const Bitmap& frame);
  // Closes the file and puts it in place; the first fault of any of it.
  Fault finish();
  int frames() const { return frames_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GifMovie(const std::filesystem::path& file, int width, int height, int framesPerSecond);
  void scaleAndQuantize(const Bitmap& frame);
  bool putFrame();

  AtomicFile file_;
  GifFileType* gif_ = nullptr;
  int width_, height_, framesPerSecond_;
  int frames_ = 0;
  std::vector<std::uint8_t> indices_, previous_, row_;
  Fault fault_;
};

}  // namespace engine
