#pragma once
// The hero's rig as a figure on a canvas: one image per part of content/hero_rig.json, placed where
// the rig puts it at rest and drawn in the rig's sorting order, `scale` canvas units per sprite
// pixel, feet at the root's origin, holding the equipped weapon, dressed from the save by the
// CharacterCostume on its root (which is returned). The part objects keep the rig's part names.
namespace eng {
class RectTransform;
}
class CharacterCostume;

CharacterCostume* BuildCostumeFigure(eng::RectTransform* parent, float scale);
