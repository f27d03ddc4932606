#pragma once
// Skyline bottom-left packing of sprite rectangles onto fixed-size pages, keeping a
// transparent gap between neighbours.
#include <optional>
#include <vector>

namespace artgen {

struct PackRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class AtlasPacker {
 public:
  // A page of width x height pixels; `padding` px stay clear between packed rectangles.
  AtlasPacker(int width, int height, int padding);

  // Places a w x h rectangle as low (then as far left) as it fits; nothing if it does not fit.
  std::optional<PackRect> Insert(int w, int h);

  // The extent actually used (for cropping the page).
  int UsedWidth() const { return usedW_; }
  int UsedHeight() const { return usedH_; }

 private:
  struct Segment {
    int x, y, w;
  };
  // Lowest y at which a rectangle of width w can sit starting at segment i, or -1.
  int FitAt(size_t i, int w, int h) const;

  int width_, height_, padding_;
  int usedW_ = 0, usedH_ = 0;
  std::vector<Segment> skyline_;
};

}  // namespace artgen
