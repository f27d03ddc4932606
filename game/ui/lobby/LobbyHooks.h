#pragma once
// What the store and the inventory pages tell the lobby around them, as typed signals of the
// lobby scene: the lobby (UIMainManager: its touch and scroll blocks, the tutorial chain, the mini
// display of the equipped weapon) connects its operations to them, and a page never needs the
// lobby to exist. Emits are synchronous, in the order the pages make their calls.
//
// One LobbyHooks exists per scene (Current(): the scene being built, else the active one), made
// on first use and dropped with the scene. Subscribers that are scene objects connect with
// themselves as owner.
#include "engine/core/Signal.h"
#include "game/content/Enums.h"

struct LobbyHooks {
  static LobbyHooks& Current();

  // A reward burst flies into the counters: true when it starts, false when it is done
  // (UIMainManager.TouchBlockOn / TouchBlockOff).
  eng::Signal<bool> touchBlock;
  // A popup or the gacha screen opened (true) or closed (false): page dragging is blocked while
  // it shows (UIMainManager.OnlyScrollBlockOn / OnlyScrollBlockOff).
  eng::Signal<bool> scrollBlock;
  // The tutorial's box has been paid and drawn (the chain's box step: TutorialGaChaComplete).
  eng::Signal<> boxOpened;
  // The last weapon of a reveal was tapped away while the inventory step is pending
  // (TutorialGoInvenStart).
  eng::Signal<> goInventoryStart;
  // A weapon went up one level (the chain's upgrade step: TutorialUpgradeComplete).
  eng::Signal<EWeapon> weaponUpgraded;
  // The equipped weapon changed or was upgraded: the lobby's mini display and hero redraw.
  eng::Signal<> equippedChanged;
  // Weapons were added to the inventory (a box, a pack): a list on screen rebuilds.
  eng::Signal<> inventoryChanged;
};
