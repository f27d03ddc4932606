#pragma once
// Builds the play screen from its layouts onto one canvas, in drawing order: the heads-up display and
// thumb controls (content/ui/play.json), the end screens (play_end.json) and the popups
// (play_popups.json); the floating labels and icons are made from play_templates.json where they
// appear. UIGameManager is bound to the nodes by name, and each control to its operation. Every
// control is also a named control for scripts and bots ("attack", "jump", "shield", "left",
// "right", "pause", "resume", "retry", "lobby", "bonus", "continueYes", "continueNo", "skip",
// "tutorialAttack", ...). The tutorial panels become the spawner's panels.
#include <array>
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

// The named controls the play screen registers.
inline constexpr std::array<std::string_view, 6> kPlayScreenControls{"left", "right",  "shield",
                                                                     "jump", "attack", "pause"};

namespace eng {
class GameObject;
}
class BuildingManager;

namespace PlayScreen {
inline constexpr std::string_view kLayout = "ui/play.json";
inline constexpr std::string_view kEndLayout = "ui/play_end.json";
inline constexpr std::string_view kPopupLayout = "ui/play_popups.json";
inline constexpr std::string_view kTemplateLayout = "ui/play_templates.json";
// The nodes the screen's code binds to, per layout.
std::vector<LayoutNeed> Needs();
std::vector<LayoutNeed> EndNeeds();
std::vector<LayoutNeed> PopupNeeds();
std::vector<LayoutNeed> TemplateNeeds();
}  // namespace PlayScreen

// `spawner` (may be null) gets the tutorial panels.
eng::GameObject* BuildPlayScreen(BuildingManager* spawner = nullptr);
