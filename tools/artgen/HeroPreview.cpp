/*
 * Paints a grid of whole heroes, one for each clothes key, and writes it as a PNG. Every hero is
 * built by walking the rig's parts from back to front and letting AtRest place each costume
 * drawing. The rig must be loaded first, as part names decide which drawing runs.
 */
#include "HeroPreview.h"

#include <algorithm>
#include <stdexcept>

#include "HeroParts.h"
#include "PngWriter.h"
#include "Weapons.h"

namespace artgen {

void WriteHeroPreview(const std::filesystem::path& file) {
  const HeroRig& rig = HeroRig::Get();
  // One hero per clothes key, with head, pants, hat, shield and weapon cycling through theirs.
  int n = static_cast<int>(ClothesKeys().size());
  int cols = 10, cellW = 150, cellH = 230;
  // Rounds up: 19 heroes in 10 columns need 2 rows.
  int rows = (n + cols - 1) / cols;
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cellW, rows * cellH);
  cairo_t* cr = cairo_create(surf);
  SetColor(cr, Hex(0xd8e4ec));
  cairo_paint(cr);
  std::vector<const RigPart*> parts;
  for (const RigPart& p : rig.Parts()) parts.push_back(&p);
  // A stable sort keeps parts of equal order in file order.
  std::stable_sort(parts.begin(), parts.end(), [](const RigPart* a, const RigPart* b) { return a->order < b->order; });
  for (int i = 0; i < n; ++i) {
    double x = (i % cols) * cellW + cellW / 2.0, y = (i / cols) * cellH + cellH - 16.0;
    Stroke(cr, Path::Poly({{x - 60, y}, {x + 60, y}, {x, y}}), Hex(0x8a9aa8), 3);
    // 7 and 19 share no factor, so each pants key appears once, mostly away from its matching
    // clothes.
    int head = i % static_cast<int>(HeadKeys().size()), pants = (i * 7) % n;
    int hat = i % static_cast<int>(HatKeys().size()), shield = i % static_cast<int>(ShieldKeys().size());
    int weapon = i % 17;
    for (const RigPart* p : parts) {
      const std::string& name = p->name;
      AtRest(cr, name, x, y, 1.0, [&](cairo_t* c) {
        if (name == "head")
          DrawHeadPart(c, head);
        else if (name == "hat")
          DrawHatPart(c, hat);
        else if (name == "shield")
          DrawShieldPart(c, shield);
        else if (name == "weapon")
          DrawWeaponPart(c, weapon);
        else if (name == "butt" || name.find("leg") != std::string::npos || name.find("foot") != std::string::npos)
          DrawPantsPart(c, pants, name);
        else
          DrawClothesPart(c, i, name);
      });
    }
    Text(cr, ClothesKeys()[i], x, (i / cols) * cellH + 14.0, 11, kInk, kInk, 0, false);
  }
  // The surface holds its own reference and outlives the context.
  cairo_destroy(cr);
  WritePng(surf, file, 1);
  cairo_surface_destroy(surf);
}

}  // namespace artgen
