#pragma once
// The authored dictionary (content/dictionary.json): every text the player reads, by key, in each
// language, and the font of each language. The shape follows the translator's own: a word is an id
// with a list of (language, text) entries; a font entry pairs a language with a font. Languages are
// named as the platform's language names ("English", "Korean", "Spanish"); fonts by short names that
// FontFile resolves to font files, so the content never holds machine paths.
//
// Load validates: every font name is known, the default language has a font, every text's language
// has a font (a Korean text drawn with a Latin font shows boxes), every word has a text in the default
// language, no id appears twice, and the keys the game's code uses directly are all present.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DictionaryText {
  std::string lang;
  std::string str;
};

struct DictionaryWord {
  std::string id;
  std::vector<DictionaryText> str;
};

struct DictionaryFont {
  std::string lang;
  std::string font;            // short name, e.g. "DejaVuSans-Bold"
  std::filesystem::path file;  // the font file it names
};

class GameDictionary {
 public:
  static constexpr std::string_view kFileName = "dictionary.json";

  // Keys the game's operations translate directly (page titles, centred messages, class names,
  // weapon pop-up labels); the dictionary must hold every one.
  static constexpr std::array<std::string_view, 16> kGameKeys{
      "main", "shop", "weapon",     "costume", "pet",  "diamond", "notEnoughMoney", "notEnoughDiamond",
      "lock", "atk",  "noblepower", "common",  "epic", "unique",  "legendary",      "nohavepet"};

  // The font short names the game bundles (tools/fonts: Debian's DejaVu Sans Bold, and Nanum Gothic
  // Bold subset to the game's characters); each is NAME.ttf in the text system's font folder.
  static constexpr std::array<std::string_view, 2> kBundledFonts{"DejaVuSans-Bold", "NanumGothicBold"};

  // Reads and validates `folder/dictionary.json`. Throws ContentError.
  static GameDictionary Load(const std::filesystem::path& folder);

  // The font file of a short font name, or nothing for a name the game does not know.
  static std::optional<std::filesystem::path> FontFile(std::string_view shortName);

  std::string defaultLanguage;
  std::vector<DictionaryFont> fonts;  // in authored order; the first entry of a language serves
  std::vector<DictionaryWord> words;  // in authored order

  // The word with this id (ids are unique after Load), or null.
  const DictionaryWord* Find(std::string_view id) const;
  // The text of `id` in `lang`, else in the default language, else empty.
  std::string Text(std::string_view id, std::string_view lang) const;
  // The languages that have a font, in authored order, each once.
  std::vector<std::string> Languages() const;
};
