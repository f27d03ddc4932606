#pragma once
// Templates by name, for content that names a template (a pet's follower, a building of a theme).
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace eng {

class TemplateRegistry {
 public:
  static void Register(std::string name, Template t) { Map()[std::move(name)] = std::move(t); }
  // The template of that name, or an empty one (Instantiate of an empty template returns null).
  static Template Get(std::string_view name) {
    auto it = Map().find(name);
    return it == Map().end() ? Template{} : it->second;
  }
  static bool Has(std::string_view name) { return Map().find(name) != Map().end(); }
  static void Clear() { Map().clear(); }

 private:
  static std::map<std::string, Template, std::less<>>& Map() {
    static std::map<std::string, Template, std::less<>> m;
    return m;
  }
};

}  // namespace eng
