#pragma once
// Review sheets: every sprite as a thumbnail on a checkerboard with its name under it.
#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

class ContactSheet {
 public:
  // Cells of `cell` px (thumbnail area) laid out in `columns` columns.
  ContactSheet(int columns, int cell);

  // Copies a thumbnail of `src` (w x h at x, y) into the sheet's list under `name`.
  void Add(const std::string& name, cairo_surface_t* src, int x, int y, int w, int h);

  size_t Count() const { return items_.size(); }
  // Pixel height the sheet needs.
  int Height() const;
  // Writes the sheet; splits it into numbered files when it is taller than maxHeight.
  // Returns the file names written.
  std::vector<std::string> Write(const std::filesystem::path& dir, const std::string& stem, int maxHeight) const;

 private:
  struct Item {
    std::string name;
    cairo_surface_t* thumb;  // shared, owned by the sheet
  };
  int RowHeight() const { return cell_ + 3 * ((cell_ >= 160 ? 11 : 9) + 3) + 8; }

  int columns_, cell_;
  std::vector<Item> items_;

 public:
  ~ContactSheet();
  ContactSheet(const ContactSheet&) = delete;
  ContactSheet& operator=(const ContactSheet&) = delete;
};

}  // namespace artgen
