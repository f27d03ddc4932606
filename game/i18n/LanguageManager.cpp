/*
 * Turns word ids into text in the current language and picks the font for it. SetDictionary copies
 * the dictionary's names into enum-keyed lists; Awake then settles the language and the font, and
 * the translation calls search those lists. The dictionary must be set before Awake for a font to
 * be found.
 */
#include "game/i18n/LanguageManager.h"

#include "engine/core/Log.h"
#include "engine/platform/OS.h"
#include "game/content/GameDictionary.h"

namespace {

// The language of a dictionary name; Unknown (with a log line) for a name this game does not list.
SystemLanguage DictionaryLanguage(const std::string& name) {
  const SystemLanguage lang = SystemLanguageFromName(name);
  if (lang == SystemLanguage::Unknown)
    eng::Log::Info("Dictionary language '{}' is not a known language; skipped", name);
  return lang;
}

}  // namespace

LanguageManager::LanguageManager(const GameDictionary& dictionary) { SetDictionary(dictionary); }

void LanguageManager::SetDictionary(const GameDictionary& dictionary) {
  defaultLanguage = SystemLanguageFromName(dictionary.defaultLanguage);
  fonts.clear();
  for (const DictionaryFont& f : dictionary.fonts) {
    const SystemLanguage lang = DictionaryLanguage(f.lang);
    if (lang != SystemLanguage::Unknown) fonts.push_back({lang, f.font});
  }
  // Replaces the old words entirely but leaves `language` and `currentFont` as they are, so after
  // a later dictionary change setCurrentFont has to be called to pick from the new fonts.
  words.clear();
  words.reserve(dictionary.words.size());
  for (const DictionaryWord& w : dictionary.words) {
    Word word{w.id, {}};
    for (const DictionaryText& t : w.str) {
      const SystemLanguage lang = DictionaryLanguage(t.lang);
      if (lang != SystemLanguage::Unknown) word.str.push_back({lang, t.str});
    }
    words.push_back(std::move(word));
  }
}

// ---- Registration and the language ----

bool LanguageManager::ForceLanguage(std::string_view code) {
  // An unknown code leaves any earlier forced language in place. Success only stores the choice;
  // `language` follows when Awake runs in AUTO mode.
  const SystemLanguage lang = SystemLanguageFromCode(code);
  if (lang == SystemLanguage::Unknown) return false;
  forced_ = lang;
  return true;
}

void LanguageManager::ClearForcedLanguage() { forced_.reset(); }
std::optional<SystemLanguage> LanguageManager::ForcedLanguage() { return forced_; }

SystemLanguage LanguageManager::DeviceLanguage() {
  if (forced_) return *forced_;
  return SystemLanguageFromCode(eng::OS::SystemLanguage());
}

void LanguageManager::Awake() {
  RegisterInstance();  // the first live one serves; a later one works unregistered
  // The language comes first because setCurrentFont matches fonts against it. Outside AUTO the
  // value already in `language` is kept.
  if (mode == Mode::AUTO) language = DeviceLanguage();
  setCurrentFont();
}

void LanguageManager::setCurrentFont() {
  for (const Fonts& f : fonts) {
    if (f.lang == language) {
      currentFont = f.font;
      return;
    }
  }
  // Reached only when no font matches the current language. If the default has none either,
  // currentFont keeps its previous value.
  for (const Fonts& f : fonts) {
    if (f.lang == defaultLanguage) {
      currentFont = f.font;
      eng::Log::Info("Set current font FAIL, Set Default font");
      return;
    }
  }
}

// ---- Translation ----

int LanguageManager::indexOf(std::string_view id) const {
  // A linear search in dictionary order, so the first of two equal ids wins.
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i].id == id) return static_cast<int>(i);
  return -1;
}

std::string LanguageManager::getTranslated(int index) const {
  // Covers the -1 that indexOf returns for an unknown id.
  if (index < 0 || static_cast<std::size_t>(index) >= words.size()) return {};
  const Word& word = words[static_cast<std::size_t>(index)];
  for (const Translated& t : word.str)
    if (t.lang == language) return t.str;
  // A second pass, so the default language is used only after the whole entry lacks the current
  // one.
  for (const Translated& t : word.str)
    if (t.lang == defaultLanguage) return t.str;
  eng::Log::Info("There is no translated default words");
  return {};
}

std::string LanguageManager::translate(std::string_view id) const {
  const int index = indexOf(id);
  if (index < 0) {
    eng::Log::Info("Invalid word ID");
    return {};
  }
  return getTranslated(index);
}

// ---- Debug ----

std::string LanguageManager::getAllText(SystemLanguage lang) const {
  std::string all;
  for (const Word& word : words)
    for (const Translated& t : word.str)
      if (t.lang == lang) all += t.str;
  return all;
}

void LanguageManager::logAllText(SystemLanguage lang) const {
  eng::Log::Info("All {} Text : {}", SystemLanguageName(lang), getAllText(lang));
}

std::string LanguageManager::logAllTextUnique(SystemLanguage lang) const { return getAllText(lang); }
