#pragma once
// Children in a grid of equal cells, filled row by row (startAxis Horizontal) or column by column
// from `startCorner`. The column count comes from the constraint: a fixed number of columns or of
// rows, or (Flexible) as many cells as fit the width. The block of cells is aligned in the group's
// inside by childAlignment. Cells are `cellSize`, `spacing` apart; children are sized to the cell.
#include "engine/ui/LayoutGroup.h"

namespace eng {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class ECorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class EAxisOrder { Horizontal, Vertical };
  enum class EConstraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};                        // canvas units
  Vec2 spacing{0, 0};                             // between cells, canvas units
  ECorner startCorner = ECorner::UpperLeft;       // where the first child goes
  EAxisOrder startAxis = EAxisOrder::Horizontal;  // fill rows first (Horizontal) or columns
  EConstraint constraint = EConstraint::Flexible;
  int constraintCount = 2;  // columns or rows for the fixed constraints

  void SetLayoutHorizontal() override { SetCells(); }
  void SetLayoutVertical() override { SetCells(); }
  float PreferredSize(EAxis axis) override;
  std::uint64_t SettingsFingerprint() const override {
    return Fold(GroupFingerprint(),
                Fingerprint(cellSize, spacing, startCorner, startAxis, constraint, constraintCount));
  }

 private:
  int FittingColumns() const;
  void SetCells();
};

}  // namespace eng
