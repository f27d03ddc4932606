/*
 * Gathers scaled copies of sprites and lays them out by name, with captions on a checkerboard, as
 * one or more PNG sheets. Add renders a region of a source surface into a thumbnail of its own,
 * which the sheet keeps until it is destroyed. Write reads these thumbnails without using them up,
 * so it can run again with another height limit. Height gives the size of one unsplit sheet.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Draw.h"
#include "PngWriter.h"

namespace artgen {

// Both values are used as divisors or sizes later on and have to be positive.
ContactSheet::ContactSheet(int columns, int cell) : columns_(columns), cell_(cell) {}

ContactSheet::~ContactSheet() {
  for (Item& it : items_) cairo_surface_destroy(it.thumb);
}

// The region must have a positive width and height, since both are divisors. With a cell of 160, a
// 400 by 200 sprite gets scale 0.4 and becomes 160 by 80, while a 50 by 40 one stops at the 2x
// limit and becomes 100 by 80.
void ContactSheet::Add(const std::string& name, cairo_surface_t* src, int x, int y, int w, int h) {
  // Fit into the cell; small sprites are enlarged up to 2x so that details can be judged.
  double s = std::min({static_cast<double>(cell_) / w, static_cast<double>(cell_) / h, 2.0});
  // At least one pixel: 1000 by 2 in a cell of 160 would otherwise round to a height of 0.
  int tw = std::max(1, static_cast<int>(std::lround(w * s)));
  int th = std::max(1, static_cast<int>(std::lround(h * s)));
  cairo_surface_t* thumb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
  cairo_t* cr = cairo_create(thumb);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, src, -x, -y);
  // Must follow the source call, which installs a new pattern with the default filter.
  cairo_pattern_set_filter(cairo_get_source(cr), s < 1 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_destroy(cr);
  items_.push_back({name, thumb});
}

int ContactSheet::Height() const {
  // Rounds up to whole rows; with no items it is 0 and the height is just the margin of 8.
  int rows = static_cast<int>((items_.size() + columns_ - 1) / columns_);
  return rows * RowHeight() + 8;
}

std::vector<std::string> ContactSheet::Write(const std::filesystem::path& dir, const std::string& stem,
                                             int maxHeight) const {
  std::vector<std::string> written;
  // Listed by name, so related sprites sit side by side.
  std::vector<const Item*> items;
  for (const Item& it : items_) items.push_back(&it);
  // Sorts pointers, so the stored order stays as added, and equal names keep that order.
  std::stable_sort(items.begin(), items.end(), [](const Item* a, const Item* b) { return a->name < b->name; });
  int rowsPerSheet = std::max(1, (maxHeight - 8) / RowHeight());
  size_t perSheet = static_cast<size_t>(rowsPerSheet * columns_);
  // With 24 cells per sheet, 50 items need (50 + 23) / 24 = 3 sheets, the last holding two. An
  // empty collection still gives one blank sheet.
  size_t sheets = std::max<size_t>(1, (items_.size() + perSheet - 1) / perSheet);
  for (size_t sheet = 0; sheet < sheets; ++sheet) {
    size_t first = sheet * perSheet, last = std::min(items_.size(), first + perSheet);
    int rows = static_cast<int>((last - first + columns_ - 1) / columns_);
    int W = columns_ * (cell_ + 8) + 8, H = std::max(1, rows) * RowHeight() + 8;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(surf);
    SetColor(cr, Hex(0x3a3a44));
    cairo_paint(cr);
    for (size_t i = first; i < last; ++i) {
      int col = static_cast<int>((i - first) % columns_), row = static_cast<int>((i - first) / columns_);
      double cx = 8 + col * (cell_ + 8), cy = 8 + row * RowHeight();
      // Checkerboard behind the thumbnail shows transparency.
      for (int ty = 0; ty < cell_; ty += 16)
        for (int tx = 0; tx < cell_; tx += 16) {
          SetColor(cr, ((tx + ty) / 16) % 2 ? Hex(0x9a9aa4) : Hex(0xc4c4cc));
          cairo_rectangle(cr, cx + tx, cy + ty, std::min(16, cell_ - tx), std::min(16, cell_ - ty));
          cairo_fill(cr);
        }
      cairo_surface_t* t = items[i]->thumb;
      int tw = cairo_image_surface_get_width(t), th = cairo_image_surface_get_height(t);
      double ox = cx + (cell_ - tw) / 2.0, oy = cy + (cell_ - th) / 2.0;
      // Whole pixel positions keep the thumbnail from being blurred by resampling.
      cairo_set_source_surface(cr, t, std::floor(ox), std::floor(oy));
      cairo_paint(cr);
      // The name, wrapped at '/' into up to three lines; a line still too wide is set smaller.
      double size = cell_ >= 160 ? 11 : 9, lineH = size + 3;
      std::vector<std::string> lines{""};
      std::string name = items[i]->name;
      size_t start = 0;
      while (start < name.size()) {
        size_t cut = name.find('/', start);
        // A segment keeps its slash, so "boss/rose/head" splits into "boss/", "rose/" and "head".
        std::string seg = name.substr(start, cut == std::string::npos ? std::string::npos : cut - start + 1);
        start = cut == std::string::npos ? name.size() : cut + 1;
        if (!lines.back().empty() && TextWidth(cr, lines.back() + seg, size, false) > cell_ + 4 && lines.size() < 3)
          lines.push_back("");
        lines.back() += seg;
      }
      for (size_t l = 0; l < lines.size(); ++l) {
        // A caption 200 wide at size 11 in a cell of 160 shrinks to 11 * 164 / 200, about 9. The
        // floor of 1.0 avoids dividing by a zero width.
        double fit = std::min(size, size * (cell_ + 4) / std::max(1.0, TextWidth(cr, lines[l], size, false)));
        Text(cr, lines[l], cx + cell_ / 2.0, cy + cell_ + 4 + lineH * (l + 1) - 2, fit,
             l == 0 ? Hex(0xffffff) : Hex(0xffe08a), kInk, 0, false);
      }
    }
    cairo_destroy(cr);
    std::string file = stem + (sheets > 1 ? "_" + std::to_string(sheet) : "") + ".png";
    WritePng(surf, dir / file, 1);
    cairo_surface_destroy(surf);
    written.push_back(file);
  }
  return written;
}

}  // namespace artgen
