// Finds the pairs of rectangles that overlap, through a uniform grid sized from the rectangles
// themselves: each pair is compared in one cell only, so the cost follows the number of close
// pairs rather than the square of the count. Buffers are kept from call to call.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class BroadPhase2D {
 public:
  using Pair = std::pair<std::uint32_t, std::uint32_t>;  // indices into the rectangles, first < second

  // Pairs of overlapping rectangles (touching edges count), in no particular order. The
  // rectangles must be finite.
  const std::vector<Pair>& overlappingPairs(const std::vector<Rect>& rects);

 private:
  struct CellRange {
    int x0, y0, x1, y1;
  };
  void chooseGrid(const std::vector<Rect>& rects);
  CellRange cellsOf(const Rect& r) const;

  double originX_ = 0, originY_ = 0;
  double cellSize_ = 1;
  int columns_ = 1, rows_ = 1;
  std::vector<std::uint32_t> cellStart_;  // per cell, where its entries begin in items_
  std::vector<std::uint32_t> items_;
  std::vector<Pair> pairs_;
};

}  // namespace engine
