/*
 * Supplies the colours that sprite drawing looks up by stage name or by tier number. The stage
 * table is built on the first call and then shared by const reference, so a palette obtained from
 * it stays valid until the program exits. Lookup by name is a linear search that throws when
 * nothing matches, while the tier functions accept any integer and treat one outside 0 to 3 as the
 * NOBLE tier.
 */
#include "Palette.h"

#include <stdexcept>

namespace artgen {

// Row values fill ThemePalette by position, from skyTop to groundTop, so reordering the struct's
// fields would recolour the stages without a compile error.
const std::vector<ThemePalette>& Themes() {
  static const std::vector<ThemePalette> themes = {
      {"forest", Hex(0xbfe6b0), Hex(0xe9f3c4), Hex(0xd8ecc4), Hex(0x9a6a3c), Hex(0x6b4424), Hex(0x5caa3c),
       Hex(0xe8556b), Hex(0xffd94a), Hex(0xffe9a0), Hex(0x6b4a2c), Hex(0x6cbf3f)},
      {"deepsea", Hex(0x1e6f94), Hex(0x54b8c4), Hex(0x4f9fb4), Hex(0x2fa7b5), Hex(0x1d6b86), Hex(0x5a7fd8),
       Hex(0xff8a5c), Hex(0xfff08a), Hex(0xb8f6ff), Hex(0xd9c38c), Hex(0xf0dca4)},
      {"sky", Hex(0x8fd3ff), Hex(0xe3f6ff), Hex(0xd6efff), Hex(0xfafcff), Hex(0xa8c6e6), Hex(0xff7f6e), Hex(0x66b7f2),
       Hex(0xffd05a), Hex(0xffe7a8), Hex(0xe9f2fb), Hex(0xffffff)},
      {"desert", Hex(0xffd89a), Hex(0xfff0cf), Hex(0xf7ddb0), Hex(0xe2a857), Hex(0xa8643a), Hex(0xc9613f),
       Hex(0x6aa24a), Hex(0x49b8c8), Hex(0xfff0b0), Hex(0xd79a52), Hex(0xf1c27a)},
      {"factory", Hex(0x6d5546), Hex(0xc39a6b), Hex(0x9c7b62), Hex(0xc8963e), Hex(0x7a5028), Hex(0xb8673a),
       Hex(0x4a4448), Hex(0x7fe0d0), Hex(0xffcf6a), Hex(0x4a3c36), Hex(0x8a7a6c)},
      {"hell", Hex(0x2a0a10), Hex(0x8a1a1c), Hex(0x5a1a1e), Hex(0xb81f2c), Hex(0x5c0d18), Hex(0x3a2f36), Hex(0xff8a2a),
       Hex(0xffd23a), Hex(0xffb13a), Hex(0x2b1d22), Hex(0x4a3238)},
  };
  return themes;
}

// The match is exact and case-sensitive.
const ThemePalette& Theme(const std::string& name) {
  for (const ThemePalette& t : Themes())
    if (t.theme == name) return t;
  throw std::runtime_error("unknown theme '" + name + "'");
}

// Tier 4 and out-of-range values share the default: -1 and 7 both give the NOBLE purple.
Color TierColor(int tier) {
  switch (tier) {
    case 0:
      return {0.756, 0.756, 0.756};
    case 1:
      return {0.388, 0.521, 0.388};
    case 2:
      return {0.596, 0.56, 0.415};
    case 3:
      return {0.611, 0.38, 0.38};
    default:
      return Hex(0xb07ae8);
  }
}

Color TierBright(int tier) {
  switch (tier) {
    case 0:
      return Hex(0xd9dde2);
    case 1:
      return Hex(0x6fd36f);
    case 2:
      return Hex(0xf2c94c);
    case 3:
      return Hex(0xff5c5c);
    default:
      return Hex(0xc98cff);
  }
}

// The range test keeps the index inside the five names.
const char* TierName(int tier) {
  static const char* names[] = {"C", "B", "A", "S", "NOBLE"};
  return tier >= 0 && tier < 5 ? names[tier] : "NOBLE";
}

}  // namespace artgen
