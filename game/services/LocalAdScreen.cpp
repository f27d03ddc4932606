/*
 * Runs one reusable ad screen whose active state is also its "showing" state. Show arms the kind,
 * time and callback and activates the object; Update counts down, and both the countdown's end and
 * the close button go through Finish, which hides the screen and reports the result.
 */
#include "game/services/LocalAdScreen.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/i18n/Translate.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLibrary.h"

std::vector<LayoutNeed> LocalAdScreen::Needs() {
  return {{"AdCountdown", LayoutNeed::EPart::Text},
          {"AdNoRewardNote", LayoutNeed::EPart::Any},
          {"AdClose", LayoutNeed::EPart::Button}};
}

LocalAdScreen* LocalAdScreen::CreateService() {
  const BuiltScreen screen = ScreenBuilder::Build(ScreenLibrary::Get(kLayout, Needs()));
  eng::GameObject* root = screen.root();
  // A scene without an event system of its own still gets the close button.
  if (!eng::EventSystem::current()) root->AddComponent<eng::EventSystem>();
  auto* ad = root->AddComponent<LocalAdScreen>();
  ad->countdownText = screen.Get<eng::Text>("AdCountdown");
  ad->noRewardNote = screen.Find("AdNoRewardNote");
  screen.Get<eng::Button>("AdClose")->onClick.Subscribe([ad] { ad->Close(); });
  // Starts hidden, so IsShowing() is false until the first Show().
  root->SetActive(false);
  return ad;
}

void LocalAdScreen::Show(EKind kind, float seconds, std::function<void(bool)> onClosed) {
  kind_ = kind;
  left_ = seconds;
  onClosed_ = std::move(onClosed);
  if (noRewardNote) noRewardNote->SetActive(kind == EKind::Rewarded);
  // Writes the text before the object appears, so the previous ad's last number is not seen.
  ShowCountdown();
  gameObject()->SetActive(true);
}

bool LocalAdScreen::IsShowing() const { return gameObject()->activeSelf(); }

// 4.2 seconds left shows 5 and 0.1 shows 1; zero is not shown by Update, which finishes the ad at
// that point.
int LocalAdScreen::SecondsShown() const { return static_cast<int>(std::ceil(left_)); }

void LocalAdScreen::Close() {
  // Closing a hidden screen does nothing, so an ad's result is not reported twice.
  if (IsShowing()) Finish(false);
}

void LocalAdScreen::Update() {
  left_ -= eng::Time::UnscaledDeltaTime();
  if (left_ <= 0) {
    Finish(true);
    return;
  }
  ShowCountdown();
}

void LocalAdScreen::ShowCountdown() {
  const char* key = kind_ == EKind::Rewarded ? "ad_rewardIn" : "ad_closesIn";
  SetTranslatedText(countdownText.get(), TranslateFormat(key, std::to_string(SecondsShown())));
}

void LocalAdScreen::Finish(bool watched) {
  // Hidden before the callback runs, so the callback finds IsShowing() false and may show another
  // ad.
  gameObject()->SetActive(false);
  if (auto done = std::move(onClosed_)) {
    // Cleared before the call: a callback that calls Show() installs a new onClosed_, which
    // clearing afterwards would erase. The explicit null is needed because a moved-from
    // std::function has an unspecified state.
    onClosed_ = nullptr;
    done(watched);
  }
}
