#pragma once
// The in-play tutorial's completion panel (content/ui/tutorial_complete.json) with its
// TutorialIngameComplete, built hidden under a screen's canvas; the play flow shows it when the
// tutorial is done and binds its button ("tutorialCompleteOk").
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace TutorialCompleteScreen {
inline constexpr std::string_view kLayout = "ui/tutorial_complete.json";
std::vector<LayoutNeed> Needs();
}  // namespace TutorialCompleteScreen

// The panel's root (hidden), with TutorialIngameComplete on it.
eng::GameObject* BuildTutorialCompletePanel(eng::RectTransform* canvas);
