/*
 * Stateless helpers that turn a tier into a text key or a picture path, format numbers, play
 * sounds and change UI parts. The image, object and button helpers test for null here, while
 * SetText passes its label straight on to SetTranslatedText.
 */
#include "game/ui/lobby/LobbyUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/content/BigInteger.h"
#include "game/i18n/Translate.h"

namespace LobbyUi {

// The views point at string literals, so a caller may keep them without copying.
std::string_view TierKey(EObjectClass tier) {
  switch (tier) {
    case EObjectClass::C:
      return "common";
    case EObjectClass::B:
      return "epic";
    case EObjectClass::A:
      return "unique";
    case EObjectClass::S:
      return "legendary";
    default:
      return "";
  }
}

// The file name is the tier's own enum text, so renaming what ToString returns would break the
// picture paths.
std::string TierFrame(EObjectClass tier) {
  switch (tier) {
    case EObjectClass::C:
    case EObjectClass::B:
    case EObjectClass::A:
    case EObjectClass::S:
      return "ui/frame/" + std::string(ToString(tier));
    default:
      return {};
  }
}

std::string N0(long long value) { return BigInteger(value).ToStringN0(); }

void Sfx(std::string_view name) { AudioManager::GetOrCreate()->PlaySFX(name); }

void SetSprite(eng::Image* image, std::string_view sprite) {
  if (image && !sprite.empty()) image->SetSprite(sprite);
}

void SetActive(eng::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(eng::Text* text, std::string value) { SetTranslatedText(text, std::move(value)); }

void OnClick(const BuiltScreen& screen, std::string_view node, std::function<void()> fn) {
  if (auto* b = screen.Get<eng::Button>(node)) b->onClick.Subscribe(std::move(fn));
}

}  // namespace LobbyUi
