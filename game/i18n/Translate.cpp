/*
 * Label code gets its text here: a key is looked up in the registered LanguageManager, optionally
 * filled with an argument, and written to a label together with the language's font.
 */
#include "game/i18n/Translate.h"

#include "engine/ui/Text.h"
#include "game/i18n/LanguageManager.h"

std::string Translate(std::string_view key) {
  const LanguageManager* lm = LanguageManager::instance();
  return lm ? lm->translate(key) : std::string();
}

std::string FormatText(std::string_view pattern, std::string_view arg) {
  constexpr std::string_view kSlot = "{0}";
  std::string out;
  // For "WAVE {0}" and "3", the slot is at 5: "WAVE " and "3" are appended, then the search
  // resumes at 8. Inserted text is not searched again, so an argument containing "{0}" cannot
  // loop.
  for (std::size_t at = 0;;) {
    const std::size_t slot = pattern.find(kSlot, at);
    out += pattern.substr(at, slot == std::string_view::npos ? std::string_view::npos : slot - at);
    if (slot == std::string_view::npos) return out;
    out += arg;
    at = slot + kSlot.size();
  }
}

std::string TranslateFormat(std::string_view key, std::string_view arg) { return FormatText(Translate(key), arg); }

void SetTranslatedText(eng::Text* text, std::string value) {
  if (!text) return;
  text->SetText(std::move(value));
  if (const LanguageManager* lm = LanguageManager::instance(); lm && !lm->getLanguageFont().empty())
    text->SetFont(lm->getLanguageFont());
}
