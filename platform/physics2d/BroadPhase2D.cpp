#include "platform/physics2d/detail/BroadPhase2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Cells per rectangle at most, so a few huge rectangles cannot make the grid huge.
constexpr double kCellsPerRect = 4;
}  // namespace

// Grid arithmetic is done in doubles so that far-flung (but finite) rectangles cannot overflow it.
void BroadPhase2D::chooseGrid(const std::vector<Rect>& rects) {
  double minX = rects[0].x, minY = rects[0].y, maxX = rects[0].xMax(), maxY = rects[0].yMax();
  double sizeSum = 0;
  for (const Rect& r : rects) {
    minX = std::min<double>(minX, r.x);
    minY = std::min<double>(minY, r.y);
    maxX = std::max<double>(maxX, r.xMax());
    maxY = std::max<double>(maxY, r.yMax());
    sizeSum += std::max(r.width, r.height);
  }
  // Twice the typical size: most rectangles then cover one to four cells.
  double width = std::max(maxX - minX, 1e-3), height = std::max(maxY - minY, 1e-3);
  double cell = std::max(2 * sizeSum / static_cast<double>(rects.size()), 1e-3);
  double budget = kCellsPerRect * static_cast<double>(rects.size());
  if (width / cell * (height / cell) > budget) cell = std::sqrt(width * height / budget);
  originX_ = minX;
  originY_ = minY;
  cellSize_ = cell;
  columns_ = std::max(1, static_cast<int>(std::ceil(width / cell)));
  rows_ = std::max(1, static_cast<int>(std::ceil(height / cell)));
}

BroadPhase2D::CellRange BroadPhase2D::cellsOf(const Rect& r) const {
  auto index = [this](double at, double origin, int count) {
    double i = (at - origin) / cellSize_;
    return i <= 0 ? 0 : i >= count - 1 ? count - 1 : static_cast<int>(i);
  };
  return {index(r.x, originX_, columns_), index(r.y, originY_, rows_), index(r.xMax(), originX_, columns_),
          index(r.yMax(), originY_, rows_)};
}

const std::vector<BroadPhase2D::Pair>& BroadPhase2D::overlappingPairs(const std::vector<Rect>& rects) {
  pairs_.clear();
  if (rects.size() < 2) return pairs_;
  chooseGrid(rects);

  // Counting sort of the rectangles into the cells they cover.
  std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
  cellStart_.assign(cells + 1, 0);
  for (const Rect& r : rects) {
    CellRange c = cellsOf(r);
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) ++cellStart_[static_cast<std::size_t>(y * columns_ + x) + 1];
  }
  for (std::size_t i = 1; i <= cells; ++i) cellStart_[i] += cellStart_[i - 1];
  items_.resize(cellStart_[cells]);
  for (std::uint32_t i = 0; i < rects.size(); ++i) {
    CellRange c = cellsOf(rects[i]);
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) items_[cellStart_[static_cast<std::size_t>(y * columns_ + x)]++] = i;
  }
  // Filling moved every start to the next cell's; shift them back.
  for (std::size_t i = cells; i > 0; --i) cellStart_[i] = cellStart_[i - 1];
  cellStart_[0] = 0;

  for (int y = 0; y < rows_; ++y)
    for (int x = 0; x < columns_; ++x) {
      std::size_t cell = static_cast<std::size_t>(y * columns_ + x);
      for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i)
        for (std::uint32_t j = i + 1; j < cellStart_[cell + 1]; ++j) {
          std::uint32_t a = items_[i], b = items_[j];
          const Rect& ra = rects[a];
          const Rect& rb = rects[b];
          if (ra.x > rb.xMax() || rb.x > ra.xMax() || ra.y > rb.yMax() || rb.y > ra.yMax()) continue;
          // A pair sharing several cells is kept only in the cell of its overlap's lower corner.
          CellRange corner = cellsOf({std::max(ra.x, rb.x), std::max(ra.y, rb.y), 0, 0});
          if (corner.x0 != x || corner.y0 != y) continue;
          pairs_.push_back(a < b ? Pair{a, b} : Pair{b, a});
        }
    }
  return pairs_;
}

}  // namespace engine
