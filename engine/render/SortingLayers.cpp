/*
 * Ranks layer names by linear search of one process-wide list; replacing that list also resets the
 * warnings and outdates cached ranks.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> names{"Default"};
  return names;
}
std::unordered_set<std::string>& Reported() {
  static std::unordered_set<std::string> r;
  return r;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  // The first of any duplicates keeps its place: {"A", "B", "A"} becomes Default, A, B, ranked 0,
  // 1, 2.
  std::vector<std::string> out;
  for (auto& n : names)
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
  if (std::find(out.begin(), out.end(), "Default") == out.end()) out.insert(out.begin(), "Default");
  List() = std::move(out);
  // A name the new list still lacks is warned about again.
  Reported().clear();
  ++version_;
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::Rank(std::string_view name) {
  const auto& l = List();
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return static_cast<int>(i);
  if (Reported().insert(std::string(name)).second)
    Log::Warn("sorting layer '{}' is not defined; drawn as Default", name);
  // Recurses just once, because the initial list and Set both guarantee "Default".
  return Rank("Default");
}

bool SortingLayers::Exists(std::string_view name) {
  const auto& l = List();
  return std::find(l.begin(), l.end(), name) != l.end();
}

}  // namespace eng
