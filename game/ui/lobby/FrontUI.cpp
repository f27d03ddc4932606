/*
 * Builds the application-wide covers from their layout and fades or switches them. The loading
 * cover's fades and its delayed action share one tween target, the canvas group, so a single Kill
 * on it stops whatever is pending. Hiding happens when a fade-out completes, so a cover stays
 * active until then.
 */
#include "game/ui/lobby/FrontUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"

namespace {
using EPart = LayoutNeed::EPart;

// Fades `group` to `alpha` on real time and hides its object at 0.
void FadeOutAndHide(eng::CanvasGroup* group, float duration) {
  // Stops a fade-in still under way, which would otherwise pull the alpha the other way. No
  // starting alpha is set, so the cover fades from where it stands.
  eng::Tweens::Kill(group);
  eng::Ref<eng::CanvasGroup> ref = group;
  eng::UiTweens::Fade(group, 0, duration).SetUpdate(true).OnComplete([ref] {
    if (ref) ref->gameObject()->SetActive(false);
  });
}
}  // namespace

std::vector<LayoutNeed> FrontUI::Needs() {
  return {{"GameStartLoading", EPart::Group},
          {"Loading", EPart::Group},
          {"TouchBlock", EPart::Image},
          {"InappLoading", EPart::Any}};
}

FrontUI* FrontUI::CreateService() {
  const BuiltScreen screen = ScreenBuilder::Build(ScreenLibrary::Get(kLayout, Needs()));
  auto* front = screen.root()->AddComponent<FrontUI>();
  front->gamestartLoadingGroup = screen.Get<eng::CanvasGroup>("GameStartLoading");
  front->loadingGroup = screen.Get<eng::CanvasGroup>("Loading");
  front->touchBlockObj = screen.Find("TouchBlock");
  front->inappLoadingObj = screen.Find("InappLoading");
  return front;
}

void FrontUI::Awake() { BringUp(); }

// Without a loading group nothing happens, and `then` is not called either. Running tweens are
// killed before the alpha is reset, so none of them can write over the 0.
void FrontUI::FadeIn(float duration, std::function<void()> then) {
  eng::CanvasGroup* group = loadingGroup.get();
  if (!group) return;
  group->gameObject()->SetActive(true);
  eng::Tweens::Kill(group);
  group->SetAlpha(0);
  eng::Tween& fade = eng::UiTweens::Fade(group, 1, duration).SetUpdate(true);
  if (then) fade.OnComplete(std::move(then));
}

// With a delay of 0.1 s the action runs about 0.5 s after the call: 0.4 s of fade, then the wait.
// Another LoadingOn in that time drops the pending action too, since FadeIn kills the group's
// tweens.
void FrontUI::LoadingOn(std::function<void()> action, float delay) {
  eng::Ref<eng::CanvasGroup> group = loadingGroup;
  FadeIn(kFadeInWithAction, [group, action = std::move(action), delay] {
    if (!group || !action) return;
    // Targets the group, so LoadingOff cancels a load that has not started yet.
    eng::Tweens::DelayedCall(delay, action, true).SetTarget(group.get());
  });
}

void FrontUI::LoadingOn() { FadeIn(kFadeIn, nullptr); }

void FrontUI::LoadingOff() {
  if (!IsLoadingShown()) return;
  FadeOutAndHide(loadingGroup.get(), kFadeOut);
}

// Still true during a fade-out, so a second LoadingOff in that time starts the fade-out afresh.
bool FrontUI::IsLoadingShown() const { return loadingGroup && loadingGroup->gameObject()->activeSelf(); }

void FrontUI::GameStartLoadingOff() {
  if (gamestartLoadingGroup) FadeOutAndHide(gamestartLoadingGroup.get(), kGameStartFadeOut);
}

// This switch and the touch blocker's are plain on and off with no counting: one Off ends the
// effect of several Ons.
void FrontUI::InappLoadingOn() {
  if (inappLoadingObj) inappLoadingObj->SetActive(true);
}
void FrontUI::InappLoadingOff() {
  if (inappLoadingObj) inappLoadingObj->SetActive(false);
}
void FrontUI::TouchBlockOn() {
  if (touchBlockObj) touchBlockObj->SetActive(true);
}
void FrontUI::TouchBlockOff() {
  if (touchBlockObj) touchBlockObj->SetActive(false);
}
