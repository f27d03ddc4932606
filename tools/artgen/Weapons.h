#pragma once
// The 17 weapons (four families in four ranks, then the legendary STORMFANG) and the dragon
// weapon of the gigantic skill. Drawn upright about the grip, where the hand holds them.
#include <cairo.h>

namespace artgen {

// Weapon `index` (EWeapon value; 17 = the dragon weapon) about its grip.
void DrawWeaponPart(cairo_t* cr, int index);

}  // namespace artgen
