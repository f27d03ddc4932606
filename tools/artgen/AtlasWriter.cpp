#include "AtlasWriter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "AtlasPacker.h"
#include "ContactSheet.h"
#include "PngWriter.h"
#include "WebpWriter.h"

namespace artgen {
namespace {

struct Placed {
  const SpriteDef* def;
  int page;  // global page index
  PackRect rect;
};

struct Page {
  std::string file;
  int w = 0, h = 0;
  std::vector<size_t> sprites;  // indices into the placed list
};

// Renders one page's sprites, each clipped to its own cell.
cairo_surface_t* RenderPage(const Page& page, const std::vector<Placed>& placed) {
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.w, page.h);
  cairo_t* cr = cairo_create(surf);
  for (size_t idx : page.sprites) {
    const Placed& p = placed[idx];
    cairo_save(cr);
    cairo_translate(cr, p.rect.x, p.rect.y);
    cairo_rectangle(cr, 0, 0, p.rect.w, p.rect.h);
    cairo_clip(cr);
    cairo_new_path(cr);
    Rng rng = Rng::FromName(p.def->name);
    if (p.def->draw) p.def->draw(cr, rng);
    cairo_restore(cr);
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("drawing '" + p.def->name + "' failed: " + cairo_status_to_string(cairo_status(cr)));
  }
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  return surf;
}

// Encodes pages on a few threads while the next ones are drawn: each page is encoded several
// times (lossy qualities and lossless, WebpEncoder.h), the slowest part of the run. Each encoding is single-threaded,
// so the bytes do not depend on how many run at once. At most `limit` pages wait or encode.
class PageEncoders {
 public:
  explicit PageEncoders(size_t limit) : limit_(std::max<size_t>(1, limit)) {}
  ~PageEncoders() {
    for (std::future<void>& job : jobs_)
      if (job.valid()) job.wait();
  }

  // Takes the pixels of `surface` now; the surface may be changed or freed at once.
  void Write(cairo_surface_t* surface, const std::filesystem::path& file, const WebpQuality& quality) {
    std::vector<unsigned char> rgba = StraightRgba(surface);
    if (rgba.empty()) throw std::runtime_error("cannot encode " + file.string() + ": not an ARGB32 image");
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    while (jobs_.size() >= limit_) WaitOldest();
    jobs_.push_back(std::async(
        std::launch::async, [rgba = std::move(rgba), w, h, file, quality] { WriteWebp(rgba, w, h, file, quality); }));
  }

  // Waits for every page; rethrows the first failure.
  void Finish() {
    while (!jobs_.empty()) WaitOldest();
  }

 private:
  void WaitOldest() {
    std::future<void> job = std::move(jobs_.front());
    jobs_.pop_front();
    job.get();
  }

  size_t limit_;
  std::deque<std::future<void>> jobs_;
};

}  // namespace

void WriteAtlases(const SpriteRegistry& reg, const std::filesystem::path& outDir, const AtlasOptions& opt) {
  namespace fs = std::filesystem;
  // The folder holds nothing but this program's pages: pages of an older run or format go.
  fs::remove_all(outDir / "atlas");
  fs::create_directories(outDir / "atlas");

  std::vector<Placed> placed;
  std::vector<Page> pages;
  // One sheet of full-size cells when it stays reviewable; otherwise a compact overview of
  // everything plus one full-size sheet per group.
  constexpr int kColumns = 12, kCell = 200;
  size_t total = reg.All().size();
  bool single = static_cast<int>((total + kColumns - 1) / kColumns) * (kCell + 50) + 8 <= opt.contactMaxHeight;
  ContactSheet overview(single ? kColumns : 32, single ? kCell : 96);
  // Four at most: the build runs other steps beside this one.
  PageEncoders encoders(std::min(4u, std::max(1u, std::thread::hardware_concurrency())));

  for (const std::string& group : AtlasGroups()) {
    std::vector<const SpriteDef*> defs;
    for (const SpriteDef& d : reg.All())
      if (d.group == group) defs.push_back(&d);
    if (defs.empty()) continue;
    // Tall first, then wide, then by name: a stable order gives the same pages on every run.
    std::sort(defs.begin(), defs.end(), [](const SpriteDef* a, const SpriteDef* b) {
      if (a->h != b->h) return a->h > b->h;
      if (a->w != b->w) return a->w > b->w;
      return a->name < b->name;
    });
    std::vector<AtlasPacker> packers;
    size_t firstPage = pages.size();
    for (const SpriteDef* d : defs) {
      std::optional<PackRect> r;
      size_t k = 0;
      for (; k < packers.size() && !r; ++k) r = packers[k].Insert(d->w, d->h);
      if (!r) {
        packers.emplace_back(opt.pageSize, opt.pageSize, opt.padding);
        pages.push_back({group + "_" + std::to_string(packers.size() - 1) + ".webp", 0, 0, {}});
        r = packers.back().Insert(d->w, d->h);
        k = packers.size();
        if (!r) throw std::runtime_error("sprite '" + d->name + "' does not fit on an atlas page");
      }
      size_t pageIndex = firstPage + k - 1;
      pages[pageIndex].sprites.push_back(placed.size());
      placed.push_back({d, static_cast<int>(pageIndex), *r});
    }
    ContactSheet sheet(kColumns, kCell);
    const bool screen = std::find(opt.screenGroups.begin(), opt.screenGroups.end(), group) != opt.screenGroups.end();
    for (size_t k = 0; k < packers.size(); ++k) {
      Page& page = pages[firstPage + k];
      page.w = packers[k].UsedWidth();
      page.h = packers[k].UsedHeight();
      cairo_surface_t* surf = RenderPage(page, placed);
      encoders.Write(surf, outDir / "atlas" / page.file, screen ? opt.screenQuality : opt.quality);
      for (size_t idx : page.sprites) {
        const Placed& p = placed[idx];
        if (!single) sheet.Add(p.def->name, surf, p.rect.x, p.rect.y, p.rect.w, p.rect.h);
        overview.Add(p.def->name, surf, p.rect.x, p.rect.y, p.rect.w, p.rect.h);
      }
      cairo_surface_destroy(surf);
    }
    if (!single) sheet.Write(outDir, "contact_sheet_" + group, opt.contactMaxHeight);
  }

  encoders.Finish();

  // The index: pages in group order, then one sprite per line, by name.
  std::vector<const Placed*> byName;
  for (const Placed& p : placed) byName.push_back(&p);
  std::sort(byName.begin(), byName.end(), [](const Placed* a, const Placed* b) { return a->def->name < b->def->name; });
  std::ofstream out(outDir / "atlas" / "index.json", std::ios::binary);
  out << "{\n \"pixelsPerUnit\": " << opt.pixelsPerUnit << ",\n \"pages\": [";
  for (size_t i = 0; i < pages.size(); ++i) out << (i ? ", " : "") << nlohmann::json(pages[i].file).dump();
  // Page sizes let the game place sprites without decoding a page it does not draw yet.
  out << "],\n \"pageSizes\": [";
  for (size_t i = 0; i < pages.size(); ++i) out << (i ? ", " : "") << "[" << pages[i].w << ", " << pages[i].h << "]";
  out << "],\n \"sprites\": {\n";
  for (size_t i = 0; i < byName.size(); ++i) {
    const Placed* p = byName[i];
    nlohmann::ordered_json s;
    s["page"] = p->page;
    s["x"] = p->rect.x;
    s["y"] = p->rect.y;
    s["w"] = p->rect.w;
    s["h"] = p->rect.h;
    // Four decimals keep the index readable and exact enough for any sprite size.
    auto round4 = [](double v) { return std::round(v * 10000) / 10000; };
    s["pivot"] = {round4(p->def->pivotX), round4(p->def->pivotY)};
    if (p->def->border) s["border"] = *p->def->border;
    if (p->def->noMirror) s["noMirror"] = true;
    if (p->def->additive) s["blend"] = "additive";
    out << "  " << nlohmann::json(p->def->name).dump() << ": " << s.dump() << (i + 1 < byName.size() ? ",\n" : "\n");
  }
  out << " }\n}\n";
  if (!out) throw std::runtime_error("cannot write " + (outDir / "atlas" / "index.json").string());

  overview.Write(outDir, "contact_sheet", opt.contactMaxHeight);
}

}  // namespace artgen
