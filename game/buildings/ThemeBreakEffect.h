#pragma once
// The shape shared by almost every member of the break-effect family: burst one particle operation
// of the member's stage theme (when that theme's Instance is set) and play one of two sound sets.
//   Hard set: break "wood_break1", hit "wood_hit1".
//   Soft set: break "slime_break", hit "forest_mushroom_hit".
// The members themselves are plain classes naming their data (see ForestBreakEffects.h and its
// siblings), so a template picks its member by class name.
#include "game/buildings/FloorBreakEffect.h"

enum class ESoundSet { Hard, Soft };

template <typename Theme, void (Theme::*Operation)(eng::Vec3, int), int EmitCount, ESoundSet Sounds>
class ThemeBreakEffect : public FloorBreakEffect {
 public:
  static constexpr int kEmitCount = EmitCount;
  static constexpr ESoundSet kSounds = Sounds;

  void BrokenEffect() override {
    if (Theme* theme = Theme::Instance()) (theme->*Operation)(BurstPosition(), EmitCount);
  }
  void BrokenSound() override { Play(Sounds == ESoundSet::Hard ? "wood_break1" : "slime_break"); }
  void HitSound() override { Play(Sounds == ESoundSet::Hard ? "wood_hit1" : "forest_mushroom_hit"); }
};
