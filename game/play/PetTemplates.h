#pragma once
// The pets' templates, made from their records: a root object with the Pet behaviour and a child
// "Model" with the picture, in one of two views. In the world (play) the picture is a sprite on the
// hero's sorting layer, in front of him; on a canvas (the lobby's pages) it is an image of
// kUiSize canvas units. The pictures are named after the record's petPrefabs ("pet/DRAGON/0").
#include <string>

#include "engine/core/GameObject.h"
#include "game/content/DataRecords.h"

namespace PetTemplates {

enum class EView { World, Canvas };

inline constexpr float kUiSize = 300;          // canvas units of a pet's picture on a page
inline constexpr int kWorldSortingOrder = 20;  // on "Character", in front of every part of the hero
inline constexpr float kWorldScale = 1;        // a 128-pixel picture: 1.28 units, most of the hero's height

// The pet of `data` in `view`; empty when the record names no template (a missing pet).
eng::Template Get(const PetData& data, EView view);

}  // namespace PetTemplates
