#pragma once
// The centred message of the lobby's pages ("Not enough coins!"): a dark rounded panel with the
// text, over every page and popup (a canvas layer of its own), shown for kShowTime seconds of real
// time and faded out. A new message replaces the one showing. Texts arrive translated and are set
// in the current language's font.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

class CenterToast : public eng::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "CenterToast";
  static constexpr float kShowTime = 1.4f;  // real seconds at full strength
  static constexpr float kFadeTime = 0.3f;
  static constexpr int kSortingOrder = 800;  // above the pages' popups, below the ad and the covers

  eng::Ref<eng::Text> label;
  eng::Ref<eng::CanvasGroup> group;

  // Shows `text`, building the toast in the current scene on first use.
  static void Show(const std::string& text);
  // The text showing now; empty when none is (tests read it).
  static std::string Showing();
};
