// Lays its children out in cells of one size, row by row from the top left, the block of cells
// placed in the group by the child alignment. The count of columns is as many as the width
// holds (Flexible: a list that becomes two columns on a wide screen), or fixed, or follows from
// a fixed count of rows.
#pragma once

#include "platform/scene/Describe.h"
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  static void describe(engine::scene::TypeBuilder<GridLayoutGroup>& t);
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cellSize_; }
  void setCellSize(Vec2 size) { change(cellSize_, size); }
  Vec2 spacing() const { return spacing_; }
  void setSpacing(Vec2 spacing) { change(spacing_, spacing); }
  Constraint constraint() const { return constraint_; }
  void setConstraint(Constraint constraint) { change(constraint_, constraint); }
  int constraintCount() const { return constraintCount_; }
  void setConstraintCount(int count) { change(constraintCount_, count < 1 ? 1 : count); }

  void calculateLayoutInputHorizontal() override;
  void calculateLayoutInputVertical() override;
  void setLayoutHorizontal() override { placeAlong(0); }
  void setLayoutVertical() override { placeAlong(1); }

 private:
  // The columns the children take in a group of this width (during a rebuild, which counts them).
  int columnsFor(float width) const;
  float extent(int axis, int cells) const;
  void placeAlong(int axis);

  Vec2 cellSize_{100, 100};
  Vec2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine::ui
