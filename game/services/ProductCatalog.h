#pragma once
// The eleven in-app products: the names the game and the store agree on, which of them are sold
// once (the packs, ad removal, double coins), and what the sandbox dialog lists for each (a
// dictionary key of its title and the price the store would list).
#include <array>
#include <string_view>

struct ProductInfo {
  std::string_view name;       // "stormfang_…"
  bool oneTime;                // sold once; the account keeps it and a restore returns it
  std::string_view titleKey;   // dictionary key of the title shown in the confirmation
  std::string_view listPrice;  // the price a real store would list; the sandbox charges nothing
};

namespace ProductCatalog {

inline constexpr std::array<ProductInfo, 11> kProducts{{
    {"stormfang_diamond_small", false, "iap_diamond_small", "$0.99"},
    {"stormfang_diamond_middle", false, "iap_diamond_middle", "$1.99"},
    {"stormfang_diamond_large", false, "iap_diamond_large", "$3.99"},
    {"stormfang_diamond_2800", false, "iap_diamond_2800", "$7.99"},
    {"stormfang_diamond_6000", false, "iap_diamond_6000", "$14.99"},
    {"stormfang_pack_starter", true, "store_package_starter", "$4.99"},
    {"stormfang_pack_knight", true, "store_package_knight", "$9.99"},
    {"stormfang_pack_noble", true, "store_package_noble", "$19.99"},
    {"stormfang_pack_supernoble", true, "store_package_supernoble", "$49.99"},
    {"stormfang_noads", true, "ui_noAds", "$2.99"},
    {"stormfang_coinx2", true, "ui_coinDouble", "$3.99"},
}};

// The product of that name, or null.
inline const ProductInfo* Find(std::string_view name) {
  for (const ProductInfo& p : kProducts)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace ProductCatalog
