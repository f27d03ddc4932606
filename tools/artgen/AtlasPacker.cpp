#include "AtlasPacker.h"

#include <algorithm>

namespace artgen {

// The skyline is kept for a page one padding wider and taller, so that a rectangle may touch
// the right and bottom page edges while every cell still reserves its gap.
AtlasPacker::AtlasPacker(int width, int height, int padding)
    : width_(width + padding), height_(height + padding), padding_(padding) {
  skyline_.push_back({0, 0, width_});
}

int AtlasPacker::FitAt(size_t i, int w, int h) const {
  int x = skyline_[i].x;
  if (x + w > width_) return -1;
  int y = 0, left = w;
  for (size_t j = i; j < skyline_.size() && left > 0; ++j) {
    y = std::max(y, skyline_[j].y);
    if (y + h > height_) return -1;
    left -= skyline_[j].w;
  }
  return left > 0 ? -1 : y;
}

std::optional<PackRect> AtlasPacker::Insert(int w, int h) {
  int cw = w + padding_, ch = h + padding_;
  int bestY = -1, bestX = 0;
  size_t bestI = 0;
  for (size_t i = 0; i < skyline_.size(); ++i) {
    int y = FitAt(i, cw, ch);
    if (y < 0) continue;
    if (bestY < 0 || y < bestY || (y == bestY && skyline_[i].x < bestX)) {
      bestY = y;
      bestX = skyline_[i].x;
      bestI = i;
    }
  }
  if (bestY < 0) return std::nullopt;

  // Raise the skyline under the new cell.
  Segment cell{bestX, bestY + ch, cw};
  size_t i = bestI;
  int end = bestX + cw;
  while (i < skyline_.size() && skyline_[i].x < end) {
    int segEnd = skyline_[i].x + skyline_[i].w;
    if (segEnd <= end) {
      skyline_.erase(skyline_.begin() + static_cast<long>(i));
    } else {
      skyline_[i].w = segEnd - end;
      skyline_[i].x = end;
      break;
    }
  }
  skyline_.insert(skyline_.begin() + static_cast<long>(bestI), cell);
  // Merge neighbours of equal height.
  for (size_t k = 0; k + 1 < skyline_.size();) {
    if (skyline_[k].y == skyline_[k + 1].y) {
      skyline_[k].w += skyline_[k + 1].w;
      skyline_.erase(skyline_.begin() + static_cast<long>(k) + 1);
    } else {
      ++k;
    }
  }
  usedW_ = std::max(usedW_, bestX + w);
  usedH_ = std::max(usedH_, bestY + h);
  return PackRect{bestX, bestY, w, h};
}

}  // namespace artgen
