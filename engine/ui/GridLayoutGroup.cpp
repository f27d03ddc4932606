/*
 * Computes a grid's preferred size and places its children in equal cells. SetCells first settles
 * how many columns and rows there are, then how many are really occupied, aligns that block in the
 * group and turns each child's index into a cell. Both layout passes run SetCells in full, so each
 * sets positions and sizes on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace eng {
namespace {
// Division rounded up: 7 children in rows of 3 give (7 + 3 - 1) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

// A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing: width
// 320, no padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 absorbs float
// rounding that would lose an exact fit. At least one column is returned, however narrow the
// group.
int GridLayoutGroup::FittingColumns() const {
  const float width = rectTransform()->size().x;
  if (cellSize.x + spacing.x <= 0) return INT_MAX;
  return std::max(
      1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

// A flexible grid asks for a roughly square width: 7 children give ceil(2.65) = 3 columns, so 3 *
// 110 - 10 = 320 with cells of 100 and spacing 10. Its preferred height uses the columns that fit
// the current width, so the width has to be settled first.
float GridLayoutGroup::PreferredSize(EAxis axis) {
  const int n = static_cast<int>(rectChildren().size());
  const int count = std::max(1, constraintCount);
  if (axis == EAxis::Horizontal) {
    int cols = 0;
    if (constraint == EConstraint::FixedColumnCount)
      cols = count;
    else if (constraint == EConstraint::FixedRowCount)
      cols = CeilDiv(n, count);
    else
      cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    return padding.horizontal() + (cols > 0 ? (cellSize.x + spacing.x) * static_cast<float>(cols) - spacing.x : 0.f);
  }
  int rows = 0;
  if (constraint == EConstraint::FixedColumnCount)
    rows = CeilDiv(n, count);
  else if (constraint == EConstraint::FixedRowCount)
    rows = count;
  else
    rows = CeilDiv(n, std::min(FittingColumns(), std::max(1, n)));
  return padding.vertical() + (rows > 0 ? (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y : 0.f);
}

void GridLayoutGroup::SetCells() {
  const auto children = rectChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int count = std::max(1, constraintCount);
  int cellsX = 1, cellsY = 1;
  if (constraint == EConstraint::FixedColumnCount) {
    cellsX = count;
    cellsY = std::max(1, CeilDiv(n, cellsX));
  } else if (constraint == EConstraint::FixedRowCount) {
    cellsY = count;
    cellsX = std::max(1, CeilDiv(n, cellsY));
  } else {
    cellsX = FittingColumns();
    const float height = rectTransform()->size().y;
    cellsY = cellSize.y + spacing.y <= 0
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) /
                                                           (cellSize.y + spacing.y))));
  }
  // Relies on the order of ECorner: the remainder is 1 for the right corners, the quotient 1 for
  // the lower ones.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int perMainAxis = 0, actualX = 0, actualY = 0;
  if (startAxis == EAxisOrder::Horizontal) {
    perMainAxis = cellsX;
    // Only occupied cells count towards the aligned block: 2 children in a 5-column grid make it 2
    // wide.
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
  }
  const Vec2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                      static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  const Vec2 start{GetStartOffset(EAxis::Horizontal, required.x), GetStartOffset(EAxis::Vertical, required.y)};
  for (int i = 0; i < n; ++i) {
    int px = 0, py = 0;
    if (startAxis == EAxisOrder::Horizontal) {
      px = i % perMainAxis;
      py = i / perMainAxis;
    } else {
      px = i / perMainAxis;
      py = i % perMainAxis;
    }
    // Mirrors the index within the block: with 3 columns, 0 becomes 2 and 2 becomes 0.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], EAxis::Horizontal,
                      start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], EAxis::Vertical,
                      start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
  }
}

}  // namespace eng
