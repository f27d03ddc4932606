#pragma once
// The named sorting layers, drawn in list order (earlier layers behind later ones). "Default" always
// exists; the game lists its layers once at start, e.g.
//   SortingLayers::Set({"Background", "Default", "Building", "Character", "Effect", "UI"});
// ("Default" is put first when the list leaves it out). An unknown name sorts as "Default" and is
// logged once.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayers {
 public:
  static void Set(std::vector<std::string> names);
  static const std::vector<std::string>& Names();
  // Position of the layer in the drawing order; "Default"'s position for unknown names.
  static int Rank(std::string_view name);
  static bool Exists(std::string_view name);
  // Bumped by every Set, so holders of a cached rank know to look it up again.
  static std::uint32_t Version() { return version_; }

 private:
  static inline std::uint32_t version_ = 1;
};

}  // namespace eng
