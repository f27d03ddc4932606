/*
 * Builds the tutorial's completion panel: the layout is fetched with the list of nodes it needs
 * and built under the given canvas, then a TutorialIngameComplete is added to the root and given
 * the group it fades and the content it scales.
 */
#include "game/ui/lobby/TutorialCompleteScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"
#include "game/ui/lobby/TutorialIngameComplete.h"

std::vector<LayoutNeed> TutorialCompleteScreen::Needs() {
  using EPart = LayoutNeed::EPart;
  return {{"TutorialComplete", EPart::Group},
          {"TutorialCompleteContent", EPart::Any},
          {"TutorialCompleteButton", EPart::Button}};
}

eng::GameObject* BuildTutorialCompletePanel(eng::RectTransform* canvas) {
  const BuiltScreen s = ScreenBuilder::Build(
      ScreenLibrary::Get(TutorialCompleteScreen::kLayout, TutorialCompleteScreen::Needs()), canvas);
  auto* panel = s.root()->AddComponent<TutorialIngameComplete>();
  // Both names must stay the same as in Needs.
  panel->canvasGroup = s.Get<eng::CanvasGroup>("TutorialComplete");
  panel->contentTrans = s.Rect("TutorialCompleteContent");
  return s.root();
}
