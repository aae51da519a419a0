// GridLayoutGroup: the count of columns, the sizes the group asks for, and the cells' places.
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Registry.h"

namespace engine::ui {
namespace {

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

int GridLayoutGroup::columnsFor(float width) const {
  const int count = static_cast<int>(rectChildren_.size());
  int columns = constraintCount_;
  if (constraint_ == Constraint::FixedRowCount) columns = ceilDiv(std::max(count, 1), constraintCount_);
  if (constraint_ == Constraint::Flexible) {
    // A hair of slack, so that a width of exactly n cells holds n.
    float inner = width - padding().horizontal() + spacing_.x + 0.001f;
    columns = cellSize_.x + spacing_.x > 0 ? static_cast<int>(std::floor(inner / (cellSize_.x + spacing_.x))) : 1;
  }
  return std::clamp(columns, 1, std::max(count, 1));
}

float GridLayoutGroup::extent(int axis, int cells) const {
  float cell = cellSize_[axis], gap = spacing_[axis];
  float pad = axis == 0 ? padding().horizontal() : padding().vertical();
  return pad + cells * cell + std::max(cells - 1, 0) * gap;
}

void GridLayoutGroup::calculateLayoutInputHorizontal() {
  LayoutGroup::calculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren_.size());
  int least = 1, preferred = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  if (constraint_ != Constraint::Flexible) least = preferred = columnsFor(0);
  setLayoutInputForAxis(extent(0, least), extent(0, preferred), -1, 0);
}

void GridLayoutGroup::calculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren_.size());
  const float height = extent(1, count == 0 ? 0 : ceilDiv(count, columnsFor(size(0))));
  setLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::placeAlong(int axis) {
  const int count = static_cast<int>(rectChildren_.size());
  if (count == 0) return;
  const int columns = columnsFor(size(0));
  const int cells = axis == 0 ? std::min(columns, count) : ceilDiv(count, columns);
  const float cell = cellSize_[axis], step = cell + spacing_[axis];
  const float start = startOffset(axis, extent(axis, cells) - (axis == 0 ? padding().horizontal() : padding().vertical()));
  for (int i = 0; i < count; ++i)
    setChildAlongAxis(*rectChildren_[i], axis, start + (axis == 0 ? i % columns : i / columns) * step, cell);
}

}  // namespace engine::ui

using engine::ui::GridLayoutGroup;

void GridLayoutGroup::describe(engine::scene::TypeBuilder<GridLayoutGroup>& t) {
  engine::scene::registerEnum<GridLayoutGroup::Constraint>(
      "GridLayoutGroup.Constraint", {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
  t.base<engine::ui::LayoutGroup>();
  t.property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::setCellSize);
  t.property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::setSpacing);
  t.property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::setConstraint);
  t.property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::setConstraintCount);
}
