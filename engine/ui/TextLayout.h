#pragma once
// Lays text out for Text: UTF-8 decoding, rich-text tags, glyph advances and kerning from the
// GlyphCache, greedy word wrapping, line placement and alignment in a rectangle. Pure apart from the
// glyph metrics it reads; no image is made here.
//
// Rich text (when enabled): <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> … </color>,
// <size=N> … </size> (N pixels), and <b>, <i> (accepted and ignored: the font decides). A tag that
// does not parse is shown as it is written.
//
// Coordinates: canvas units (one font pixel is one canvas unit), y up. Lay() places glyph pens
// relative to the top-left of the text block; Align() moves them into a rectangle.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

struct RichChar {
  char32_t cp = 0;
  int size = 0;           // 0: the text's own size
  bool hasColor = false;  // a <color> tag applies
  Color color;
};

struct LaidGlyph {
  int face = -1;  // GlyphCache face (without outline)
  char32_t cp = 0;
  float x = 0;  // pen position
  float baseline = 0;
  bool hasColor = false;
  Color color;
};

struct TextLine {
  int first = 0, count = 0;  // glyphs of the line
  float width = 0;           // ink advance, trailing spaces excluded
  float baseline = 0;        // relative to the block's top (negative)
  float descent = 0;         // below the baseline (negative)
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;
  std::vector<TextLine> lines;
  float width = 0;         // widest line
  float height = 0;        // top of the first line to the bottom of the last
  bool brokeWord = false;  // a word longer than the width had to be split
};

class TextLayout {
 public:
  static std::u32string DecodeUtf8(std::string_view utf8);
  static std::vector<RichChar> Parse(std::string_view utf8, bool richText);
  // `maxWidth` <= 0: no wrapping. `lineSpacing` multiplies the font's line distance.
  static TextLayoutResult Lay(const std::vector<RichChar>& chars, std::string_view font, int fontSize,
                              float lineSpacing, float maxWidth);
  // Moves the block into `rect` (local coordinates) by `alignment`; with `truncate`, lines that
  // end below the rectangle's bottom are dropped.
  static void Align(TextLayoutResult& layout, Rect rect, ETextAnchor alignment, bool truncate);
};

}  // namespace eng
