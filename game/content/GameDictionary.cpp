/*
 * Turns dictionary.json into font and word lists, refusing bad content while it reads, and answers
 * lookups by scanning those lists. Fonts are read before words, because each text is checked
 * against the languages that have a font. The check for the game's own keys comes last, since it
 * searches the finished word list. Lookups keep no index, so there is nothing to rebuild when the
 * lists change.
 */
#include "game/content/GameDictionary.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/ui/GlyphCache.h"
#include "game/content/ContentFile.h"

// Only names in kBundledFonts resolve. The path is built without checking that the file exists.
std::optional<std::filesystem::path> GameDictionary::FontFile(std::string_view shortName) {
  for (std::string_view name : kBundledFonts)
    if (name == shortName) return std::filesystem::path(eng::GlyphCache::FontDir()) / (std::string(name) + ".ttf");
  return std::nullopt;
}

GameDictionary GameDictionary::Load(const std::filesystem::path& folder) {
  const ContentFile file = ContentFile::Open(folder, kFileName);
  file.CheckKeys({"defaultLanguage", "fonts", "words"});
  GameDictionary dict;

  const auto& root = file.Root();
  const auto lang = root.find("defaultLanguage");
  if (lang == root.end() || !lang->is_string() || lang->get<std::string>().empty())
    file.Fail("defaultLanguage", "must name a language");
  dict.defaultLanguage = lang->get<std::string>();

  const auto& fonts = file.Array("fonts");
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    ContentRow row(file, fonts[i], "fonts[" + std::to_string(i) + "]");
    DictionaryFont f{row.String("lang"), row.String("font"), {}};
    row.SetKeyName(f.lang);
    row.CheckKeys({"lang", "font"});
    const auto path = FontFile(f.font);
    // Fail has to end the load here, because `path` is dereferenced right after this block.
    if (!path) {
      std::string known;
      for (std::string_view name : kBundledFonts) known += (known.empty() ? "" : ", ") + std::string(name);
      row.Fail("unknown font " + Quoted(f.font) + " (known: " + known + ")");
    }
    f.file = *path;
    dict.fonts.push_back(std::move(f));
  }
  // Taken once all fonts are in; hasFont searches this copy for the default language and for each
  // text.
  const std::vector<std::string> languages = dict.Languages();
  const auto hasFont = [&](std::string_view l) {
    return std::find(languages.begin(), languages.end(), l) != languages.end();
  };
  if (!hasFont(dict.defaultLanguage))
    file.Fail("fonts", "no font for the default language " + Quoted(dict.defaultLanguage));

  const auto& words = file.Array("words");
  std::unordered_set<std::string> seen;
  for (std::size_t i = 0; i < words.size(); ++i) {
    ContentRow row(file, words[i], "words[" + std::to_string(i) + "]");
    DictionaryWord w{row.String("id"), {}};
    row.SetKeyName(Quoted(w.id));
    row.CheckKeys({"id", "str"});
    // insert reports false in `second` when the id is already in the set, so the later of two
    // equal ids is the one named.
    if (!seen.insert(w.id).second) row.Fail("the id appears twice");
    const auto& texts = row.Array("str");
    bool hasDefault = false;
    for (std::size_t t = 0; t < texts.size(); ++t) {
      ContentRow text(file, texts[t], row.Entry() + ".str[" + std::to_string(t) + "]");
      text.CheckKeys({"lang", "str"});
      DictionaryText entry{text.String("lang"), text.String("str")};
      if (!hasFont(entry.lang)) text.Fail("language " + Quoted(entry.lang) + " has no font entry");
      hasDefault = hasDefault || entry.lang == dict.defaultLanguage;
      w.str.push_back(std::move(entry));
    }
    if (!hasDefault) row.Fail("no text in the default language " + Quoted(dict.defaultLanguage));
    dict.words.push_back(std::move(w));
  }
  for (std::string_view key : kGameKeys)
    if (!dict.Find(key)) file.Fail("words", "missing the key " + Quoted(key) + " that the game translates");
  return dict;
}

// The pointer aims into `words`, so adding or removing words can invalidate it.
const DictionaryWord* GameDictionary::Find(std::string_view id) const {
  for (const auto& w : words)
    if (w.id == id) return &w;
  return nullptr;
}

// The requested language is tried first, then the default one. With default English and a word
// that has only an English text, asking for Korean returns the English text. An unknown id gives
// an empty string, and if a word lists a language twice, the first text is used.
std::string GameDictionary::Text(std::string_view id, std::string_view lang) const {
  const DictionaryWord* w = Find(id);
  if (!w) return {};
  for (const auto& t : w->str)
    if (t.lang == lang) return t.str;
  for (const auto& t : w->str)
    if (t.lang == defaultLanguage) return t.str;
  return {};
}

std::vector<std::string> GameDictionary::Languages() const {
  std::vector<std::string> out;
  for (const auto& f : fonts)
    if (std::find(out.begin(), out.end(), f.lang) == out.end()) out.push_back(f.lang);
  return out;
}
