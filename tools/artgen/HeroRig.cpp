/*
 * Reads the hero's joints from JSON and answers questions about them in pixels. Load fills and
 * checks a local rig before it replaces the single shared instance that Get returns, so a failed
 * load leaves the earlier rig in use. Lookups go from name to index, and the position methods turn
 * y-up world units into y-down pixels.
 */
#include "HeroRig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace artgen {
namespace {
HeroRig& Instance() {
  static HeroRig rig;
  return rig;
}
}  // namespace

void HeroRig::Load(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read hero rig '" + file + "'");
  nlohmann::json j;
  try {
    in >> j;
  } catch (const std::exception& e) {
    throw std::runtime_error("hero rig '" + file + "' is not valid JSON: " + e.what());
  }
  HeroRig rig;
  rig.ppu_ = j.value("pixelsPerUnit", 100);
  if (!j.contains("parts") || !j["parts"].is_array()) throw std::runtime_error("hero rig: expected a \"parts\" array");
  for (const auto& p : j["parts"]) {
    RigPart part;
    try {
      part.name = p.at("name").get<std::string>();
      // A null parent becomes an empty string, the mark of a root that RestPos stops at.
      part.parent = p.at("parent").is_null() ? "" : p.at("parent").get<std::string>();
      part.offsetX = p.at("offset").at(0).get<double>();
      part.offsetY = p.at("offset").at(1).get<double>();
      part.pivotX = p.at("pivot").at(0).get<double>();
      part.pivotY = p.at("pivot").at(1).get<double>();
      part.w = p.at("size").at(0).get<int>();
      part.h = p.at("size").at(1).get<int>();
      part.order = p.at("order").get<int>();
    } catch (const std::exception& e) {
      throw std::runtime_error("hero rig: part " + p.dump() + " needs name, parent, offset, pivot, size, order (" +
                               e.what() + ")");
    }
    // The index is the size before the push, so this line must come first.
    rig.byName_[part.name] = rig.parts_.size();
    rig.parts_.push_back(part);
  }
  // Checked after all parts are read, so a child may be listed before its parent.
  for (const RigPart& p : rig.parts_)
    if (!p.parent.empty() && !rig.byName_.count(p.parent))
      throw std::runtime_error("hero rig: part '" + p.name + "' names unknown parent '" + p.parent + "'");
  for (const char* need : {"butt", "body", "neck", "head", "hat", "left_arm", "left_elbow", "left_hand", "right_arm",
                           "right_elbow", "right_hand", "left_leg1", "left_leg2", "left_foot", "right_leg1",
                           "right_leg2", "right_foot", "shield", "weapon"})
    if (!rig.byName_.count(need)) throw std::runtime_error(std::string("hero rig: part '") + need + "' is missing");
  Instance() = std::move(rig);
}

const HeroRig& HeroRig::Get() { return Instance(); }

const RigPart& HeroRig::Part(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) throw std::runtime_error("hero rig has no part '" + name + "'");
  return parts_[it->second];
}

Pt HeroRig::PivotPx(const std::string& name) const {
  const RigPart& p = Part(name);
  // Flips the vertical share: a 40 by 60 sprite with pivot (0.5, 0.25) gives (20, 45).
  return {p.pivotX * p.w, (1 - p.pivotY) * p.h};
}

Pt HeroRig::ChildJoint(const std::string& child) const {
  const RigPart& c = Part(child);
  return {c.offsetX * ppu_, -c.offsetY * ppu_};
}

Pt HeroRig::RestPos(const std::string& name) const {
  Pt pos;
  // Sums offsets from the part up to and including the root, so every chain of parents must end at
  // one. Offsets of 0.5 and 0.3 up at 100 px per unit give y -80. The break comes before the loop
  // step, which would otherwise look up an empty name and throw.
  for (const RigPart* p = &Part(name);; p = &Part(p->parent)) {
    pos.x += p->offsetX * ppu_;
    pos.y -= p->offsetY * ppu_;
    if (p->parent.empty()) break;
  }
  return pos;
}

}  // namespace artgen
