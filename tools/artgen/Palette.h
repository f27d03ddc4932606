#pragma once
// Stage palettes and the game's tier colours. Each stage reads distinct at a glance; its
// background colours are hazed versions of the building colours so the play stands out.
#include <string>
#include <vector>

#include "Color.h"

namespace artgen {

struct ThemePalette {
  std::string theme;
  Color skyTop, skyBottom;  // background gradient
  Color haze;               // what backgrounds wash towards
  Color main, mainDark;     // dominant building colours
  Color second, third;      // secondary building colours
  Color accent;             // small bright details
  Color window;             // window / eye / glow colour
  Color ground, groundTop;  // ground strip
};

// forest, deepsea, sky, desert, factory, hell, in stage order.
const std::vector<ThemePalette>& Themes();
const ThemePalette& Theme(const std::string& name);

// Tier colours C, B, A, S (as the game defines them) and NOBLE.
Color TierColor(int tier);
// A brighter, more saturated version for art that must glow with the tier.
Color TierBright(int tier);
const char* TierName(int tier);

// Skin tones of the hero.
constexpr Color kSkin = Hex(0xffd3b0);
constexpr Color kDiamond = Hex(0x3fe0f0);
constexpr Color kGold = Hex(0xf7c531);
constexpr Color kHeart = Hex(0xf0384a);

}  // namespace artgen
