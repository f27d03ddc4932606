#pragma once
// Translation of every text the player reads: keys in, the current language's text out, with the
// default language as the fallback; and the font of the current language, which every caller sets on
// the text it fills (text->SetFont(LanguageManager::instance()->getLanguageFont())).
//
// A LanguageManager is placed in each scene that needs one, usually built from the authored
// dictionary (LanguageManager(const GameDictionary&)). The first one created is registered as
// instance() and serves until it is destroyed with its scene; the next one created then takes over.
// The language is chosen once, when a manager is created: in AUTO mode the device's language (or the
// one forced with ForceLanguage, the program's --lang), in MANUAL mode `language` as configured.
// There is no language switch while a scene runs.
//
// Missing keys and missing translations give the empty string and a line in the debug log.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "game/i18n/SystemLanguage.h"

class GameDictionary;

class LanguageManager : public eng::Behaviour,
                        public eng::SceneSingleton<LanguageManager, eng::ESingletonDuplicate::KeepFirst> {
 public:
  enum class Mode { AUTO = 0, MANUAL = 1 };
  struct Translated {
    SystemLanguage lang = SystemLanguage::Unknown;
    std::string str;
  };
  struct Word {
    std::string id;
    std::vector<Translated> str;  // in authored order; the first entry of a language serves
  };
  struct Fonts {
    SystemLanguage lang = SystemLanguage::Unknown;
    std::string font;  // a font name Text::SetFont takes ("DejaVuSans-Bold", "NanumGothicBold") or a path
  };

  // --- configured ---
  Mode mode = Mode::AUTO;                                    // AUTO: the device's language at creation
  std::vector<Word> words;                                   // the dictionary, searched in order
  SystemLanguage language = SystemLanguage::English;         // current language
  SystemLanguage defaultLanguage = SystemLanguage::English;  // fallback language
  std::vector<Fonts> fonts;                                  // font per language, first entry serves
  // --- chosen at creation ---
  std::string currentFont;  // font of the current language; empty when none could be chosen

  LanguageManager() = default;
  // Configured from the authored dictionary: its words, fonts and default language (entries in a
  // language this game does not know are left out with a log line).
  explicit LanguageManager(const GameDictionary& dictionary);
  void SetDictionary(const GameDictionary& dictionary);

  // The registered manager, or null when no live one exists (Instance(), by the game's own name).
  static LanguageManager* instance() { return Instance(); }

  // Makes `code` ("en", "ko", "es", …) what managers created from now on take as the device's
  // language in AUTO mode. False (and nothing changed) for a code of no known language.
  static bool ForceLanguage(std::string_view code);
  static void ClearForcedLanguage();
  static std::optional<SystemLanguage> ForcedLanguage();
  // The forced language if any, else the operating system's (eng::OS::SystemLanguage()).
  static SystemLanguage DeviceLanguage();

  // The text of `id` in the current language, else in the default language, else empty.
  std::string translate(std::string_view id) const;
  const std::string& getLanguageFont() const { return currentFont; }
  // Index of the first word whose id equals `id` exactly, or -1.
  int indexOf(std::string_view id) const;
  // The text of word `index` by the fallback rules of translate; empty for an index out of range.
  std::string getTranslated(int index) const;
  // Chooses currentFont: the first font of `language`, else the first of `defaultLanguage` (with a
  // log line), else leaves it as it is.
  void setCurrentFont();

  // Debug: every text of `lang`, in dictionary order, without separators.
  std::string getAllText(SystemLanguage lang) const;
  // Writes "All <language> Text : <getAllText>" to the debug log.
  void logAllText(SystemLanguage lang) const;
  // Computes getAllText without writing it (kept for the debug menu's binding).
  std::string logAllTextUnique(SystemLanguage lang) const;

  void Awake() override;

 private:
  static inline std::optional<SystemLanguage> forced_;
};
