#pragma once
// The opening scene's screen (content/ui/opening.json): the logo strikes in on a lightning slash
// (its animator's one state, "Opening"), drawn above the start-up cover, while GoMain loads the
// lobby in the background and lets it in once the animation has played through.
#include <memory>
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

namespace eng {
class AnimatorController;
class GameObject;
}  // namespace eng

namespace Opening {
inline constexpr std::string_view kLayout = "ui/opening.json";
inline constexpr float kLength = 2.4f;  // seconds the opening plays
std::vector<LayoutNeed> Needs();
std::shared_ptr<const eng::AnimatorController> Controller();
}  // namespace Opening

eng::GameObject* BuildOpeningScreen();
