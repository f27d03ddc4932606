#include "game/i18n/Translator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageManager.h"

void Translator::Start() {
  auto* text = gameObject()->GetComponent<eng::Text>();
  if (!text) {
    eng::Log::Info("Translator on '{}' has no Text", gameObject()->name());
    return;
  }
  const LanguageManager* lm = LanguageManager::instance();
  if (!lm) {
    eng::Log::Info("Translator on '{}': no LanguageManager for '{}'", gameObject()->name(), wordId);
    return;
  }
  text->SetText(lm->translate(wordId));
  // With no font for either the current or the default language the label keeps its own.
  if (!lm->getLanguageFont().empty()) text->SetFont(lm->getLanguageFont());
}
