#pragma once
// Where a text sits in its rectangle, and where a layout group puts its children: the nine anchors,
// rows top to bottom, columns left to right (value % 3 is the column, value / 3 the row).
namespace eng {

enum class ETextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0, 0.5 or 1: the share of the free space left of (column) or above (row) the content.
inline float AnchorColumn(ETextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorRow(ETextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace eng
