#pragma once
// The hero's paper-doll rig (content/hero_rig.json): which part hangs from which, where its
// joint sits and how big its sprite is. Costume parts are drawn to these measures so that
// every costume fits the same rig.
#include <map>
#include <string>
#include <vector>

#include "Draw.h"

namespace artgen {

struct RigPart {
  std::string name;
  std::string parent;                 // empty for the root
  double offsetX = 0, offsetY = 0;    // world units from the parent's pivot, y up
  double pivotX = 0.5, pivotY = 0.5;  // normalised from the sprite's bottom-left
  int w = 0, h = 0;                   // sprite pixels
  int order = 0;
};

class HeroRig {
 public:
  // Reads the rig; throws with a message when the file is missing or malformed.
  static void Load(const std::string& file);
  static const HeroRig& Get();

  const RigPart& Part(const std::string& name) const;
  const std::vector<RigPart>& Parts() const { return parts_; }
  int PixelsPerUnit() const { return ppu_; }

  // The pivot of `name` in its own canvas (px, y down).
  Pt PivotPx(const std::string& name) const;
  // Where the joint of `child` lies in its parent's canvas, relative to the parent's pivot (px, y down).
  Pt ChildJoint(const std::string& child) const;
  // The pivot of `name` at rest in hero space: px from the feet, y down (so y is negative above the ground).
  Pt RestPos(const std::string& name) const;

 private:
  int ppu_ = 100;
  std::vector<RigPart> parts_;
  std::map<std::string, size_t> byName_;
};

}  // namespace artgen
