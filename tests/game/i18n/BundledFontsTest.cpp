// The fonts the build bundles: every character of every dictionary text has a glyph in the font of
// its language (or in the fallback the text system takes it from), and the Korean font is the
// subset, not the whole 4.6 MB face.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/GlyphCache.h"
#include "engine/ui/TextLayout.h"
#include "game/content/GameTables.h"

namespace {

TEST(BundledFonts, EveryCharacterOfEveryDictionaryTextHasAGlyph) {
  const GameTables tables = GameTables::Load();
  const GameDictionary& d = tables.dictionary;
  eng::GlyphCache& cache = eng::GlyphCache::Instance();
  int checked = 0;
  for (const DictionaryWord& w : d.words) {
    for (const DictionaryText& t : w.str) {
      const auto font = std::find_if(d.fonts.begin(), d.fonts.end(), [&](const auto& f) { return f.lang == t.lang; });
      ASSERT_NE(font, d.fonts.end()) << t.lang;
      ASSERT_EQ(font->file.parent_path(), std::filesystem::path(eng::GlyphCache::FontDir())) << "a bundled font";
      const int face = cache.Face(font->font, 32);
      ASSERT_GE(face, 0) << font->file;
      for (char32_t cp : eng::TextLayout::DecodeUtf8(t.str)) {
        if (cp < 0x20) continue;  // line breaks and tabs are layout, not glyphs
        EXPECT_TRUE(cache.Get(cache.FaceFor(face, cp), cp).provided)
            << w.id << " (" << t.lang << "): U+" << std::hex << static_cast<unsigned>(cp);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 1000);
  const auto korean = std::filesystem::path(eng::GlyphCache::FontDir()) / "NanumGothicBold.ttf";
  ASSERT_TRUE(std::filesystem::exists(korean));
  EXPECT_LT(std::filesystem::file_size(korean), 1024u * 1024u) << "subset to the game's characters";
}

}  // namespace
