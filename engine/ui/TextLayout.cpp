/*
 * Turns UTF-8 text into positioned glyphs in three steps: Parse decodes it and resolves tags into
 * a colour and size per character, Lay breaks the characters into lines, and Align moves the lines
 * into a rectangle. Lay works from x 0 with the first line's top at y 0, so its baselines are
 * negative. Align adds its shifts in place and must run once on each fresh Lay result.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/GlyphCache.h"

namespace eng {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

bool ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Six digits leave the alpha at 255.
  unsigned v[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    auto r = std::from_chars(hex.data() + i * 2, hex.data() + i * 2 + 2, v[i], 16);
    // The end pointer matters because "1g" parses without error after one digit.
    if (r.ec != std::errc() || r.ptr != hex.data() + i * 2 + 2) return false;
  }
  out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
  return true;
}

bool NamedColor(std::string_view n, Color& out) {
  struct Named {
    const char* name;
    Color c;
  };
  static const Named kNames[] = {
      {"white", {1, 1, 1}},           {"black", {0, 0, 0}},         {"red", {1, 0, 0}},
      {"green", {0, 0.5f, 0}},        {"lime", {0, 1, 0}},          {"blue", {0, 0, 1}},
      {"yellow", {1, 0.92f, 0.016f}}, {"cyan", {0, 1, 1}},          {"aqua", {0, 1, 1}},
      {"magenta", {1, 0, 1}},         {"orange", {1, 0.65f, 0}},    {"purple", {0.5f, 0, 0.5f}},
      {"grey", {0.5f, 0.5f, 0.5f}},   {"gray", {0.5f, 0.5f, 0.5f}}, {"brown", {0.65f, 0.16f, 0.16f}},
  };
  for (const Named& k : kNames)
    if (n == k.name) {
      out = k.c;
      return true;
    }
  return false;
}

}  // namespace

// Each lead byte gives the number of following bytes and the top bits of the code point. C3 A9
// gives 3, then 3 << 6 | 0x29 = 0xE9. Malformed input yields U+FFFD instead of failing.
std::u32string TextLayout::DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80)
      cp = c;
    else if ((c >> 5) == 0x6) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c >> 4) == 0xE) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c >> 3) == 0x1E) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }                                                       // a stray continuation byte
    // This check also keeps the reads below inside the string.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {  // cut short at the end
      out.push_back(0xFFFD);
      break;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc >> 6) != 0x2) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so a valid character right after a broken sequence
      // survives.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::vector<RichChar> TextLayout::Parse(std::string_view utf8, bool richText) {
  const std::u32string cps = DecodeUtf8(utf8);
  std::vector<RichChar> out;
  out.reserve(cps.size());
  // Open tags nest as stacks, and a closing tag returns to the enclosing value.
  std::vector<Color> colors;
  std::vector<int> sizes;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    if (richText && cps[i] == U'<') {
      const std::size_t close = cps.find(U'>', i + 1);
      // At most 30 characters may stand between the brackets. Anything not recognised as a tag
      // stays visible as ordinary text, so "a < b" is kept.
      if (close != std::u32string::npos && close - i < 32) {
        std::string tag;
        bool ascii = true;
        for (std::size_t k = i + 1; k < close; ++k) {
          if (cps[k] > 0x7F) {
            ascii = false;
            break;
          }
          tag.push_back(static_cast<char>(cps[k]));
        }
        bool taken = false;
        if (ascii) {
          Color c;
          int n = 0;
          // Bold and italic tags are removed without any effect on the glyphs.
          if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
            taken = true;
          } else if (tag == "/color") {
            // A closing tag with nothing open is still swallowed.
            if (!colors.empty()) colors.pop_back();
            taken = true;
          } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
            taken = true;
          } else if (tag.starts_with("color=")) {
            std::string_view v = std::string_view(tag).substr(6);
            if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
            if ((!v.empty() && v.front() == '#' && ParseHexColor(v.substr(1), c)) || NamedColor(v, c)) {
              colors.push_back(c);
              taken = true;
            }
          } else if (tag.starts_with("size=")) {
            const std::string_view v = std::string_view(tag).substr(5);
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            // The whole value must be a positive number; "20px" leaves the tag as text.
            if (r.ec == std::errc() && r.ptr == v.data() + v.size() && n > 0) {
              sizes.push_back(n);
              taken = true;
            }
          }
        }
        if (taken) {
          // The loop's increment then steps past the closing bracket.
          i = close;
          continue;
        }
      }
    }
    RichChar rc;
    rc.cp = cps[i];
    // Size 0 stands for the base size given to Lay.
    rc.size = sizes.empty() ? 0 : sizes.back();
    rc.hasColor = !colors.empty();
    if (rc.hasColor) rc.color = colors.back();
    out.push_back(rc);
  }
  return out;
}

TextLayoutResult TextLayout::Lay(const std::vector<RichChar>& chars, std::string_view font, int fontSize,
                                 float lineSpacing, float maxWidth) {
  TextLayoutResult res;
  GlyphCache& gc = GlyphCache::Instance();
  const int baseFace = gc.Face(font, fontSize);
  // The empty result has no lines and zero size, so callers must not assume a first line.
  if (baseFace < 0 || chars.empty()) return res;

  struct Item {
    LaidGlyph g;
    float advance;
    int metricsFace;  // whose ascent/line skip the line takes
  };
  std::vector<std::vector<Item>> lines(1);
  float pen = 0;
  int lastSpace = -1;
  char32_t prevCp = 0;
  int prevFace = -1;
  const auto newLine = [&] {
    lines.emplace_back();
    pen = 0;
    lastSpace = -1;
    prevCp = 0;
    prevFace = -1;
  };
  for (const RichChar& rc : chars) {
    if (rc.cp == U'\r') continue;
    if (rc.cp == U'\n') {
      newLine();
      continue;
    }
    // Line height follows this face even when a fallback face draws the glyph, so fallback glyphs
    // do not shift the lines.
    const int sizeFace = rc.size > 0 ? gc.Face(font, rc.size) : baseFace;
    const int face = gc.FaceFor(sizeFace, rc.cp);
    if (face < 0) continue;
    const GlyphCache::Glyph& g = gc.Get(face, rc.cp);
    // Kerning applies only between neighbours of the same face.
    float x = pen + static_cast<float>(prevFace == face ? gc.Kerning(face, prevCp, rc.cp) : 0);
    // Taking the larger of advance and maxX keeps a glyph that reaches past its advance inside the
    // width.
    const float right = x + static_cast<float>(std::max(g.advance, g.maxX));
    // Spaces may hang past the edge, and an empty line accepts its first glyph however wide it is.
    if (maxWidth > 0 && !IsSpace(rc.cp) && right > maxWidth + 0.01f && !lines.back().empty()) {
      std::vector<Item> tail;
      if (lastSpace >= 0) {
        auto& cur = lines.back();
        // If the d of "ab cd" overflows, lastSpace is 2: c becomes the tail, the line is cut to
        // "ab" and the space vanishes. The tail must be taken before newLine resets lastSpace.
        tail.assign(cur.begin() + lastSpace + 1, cur.end());
        cur.resize(static_cast<std::size_t>(lastSpace));
      } else {
        res.brokeWord = true;
      }
      newLine();
      if (!tail.empty()) {
        // The carried word keeps its inner spacing and starts at x 0.
        const float shift = tail.front().g.x;
        for (Item& it : tail) it.g.x -= shift;
        pen = tail.back().g.x + tail.back().advance;
        prevCp = tail.back().g.cp;
        prevFace = tail.back().g.face;
        lines.back() = std::move(tail);
      }
      // The pen and the previous glyph have changed, so the position and kerning are worked out
      // again.
      x = pen + static_cast<float>(prevFace == face ? gc.Kerning(face, prevCp, rc.cp) : 0);
      if (!lines.back().empty() && x + static_cast<float>(std::max(g.advance, g.maxX)) > maxWidth + 0.01f) {
        res.brokeWord = true;  // the carried word and this character do not fit together either
        newLine();
        x = 0;
      }
    }
    Item it{{face, rc.cp, x, 0, rc.hasColor, rc.color}, static_cast<float>(g.advance), sizeFace};
    lines.back().push_back(it);
    pen = x + it.advance;
    if (IsSpace(rc.cp)) lastSpace = static_cast<int>(lines.back().size()) - 1;
    prevCp = rc.cp;
    prevFace = face;
  }

  float baseline = 0;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const auto& items = lines[li];
    int asc = 0, desc = 0, skip = 0;
    // A blank line takes the base face's metrics and so keeps its height.
    if (items.empty()) {
      const auto& m = gc.Metrics(baseFace);
      asc = m.ascent;
      desc = m.descent;
      skip = m.lineSkip;
    }
    for (const Item& it : items) {
      const auto& m = gc.Metrics(it.metricsFace);
      asc = std::max(asc, m.ascent);
      // Descents count downwards as negative values, so the deepest is the minimum.
      desc = std::min(desc, m.descent);
      skip = std::max(skip, m.lineSkip);
    }
    // With ascent 30, descent -8, skip 40 and spacing 1, two lines get baselines -30 and -70, and
    // the height comes to 78.
    baseline = li == 0 ? -static_cast<float>(asc) : baseline - static_cast<float>(skip) * lineSpacing;
    TextLine line;
    line.first = static_cast<int>(res.glyphs.size());
    line.baseline = baseline;
    line.descent = static_cast<float>(desc);
    for (const Item& it : items) {
      LaidGlyph g = it.g;
      g.baseline = baseline;
      res.glyphs.push_back(g);
      // Trailing spaces do not count, so they cannot push centred or right-aligned text aside.
      if (!IsSpace(g.cp)) line.width = std::max(line.width, g.x + it.advance);
    }
    line.count = static_cast<int>(res.glyphs.size()) - line.first;
    res.width = std::max(res.width, line.width);
    res.lines.push_back(line);
  }
  res.height = -(res.lines.back().baseline + res.lines.back().descent);
  return res;
}

void TextLayout::Align(TextLayoutResult& layout, Rect rect, ETextAnchor alignment, bool truncate) {
  // For a rectangle from y -50 to 50 and text 40 high, the middle row gives 50 - 60 * 0.5 = 20.
  // Text taller than the rectangle makes the free space negative and spills evenly on both sides.
  const float top = rect.y + rect.h - (rect.h - layout.height) * AnchorRow(alignment);
  const float col = AnchorColumn(alignment);
  std::vector<LaidGlyph> kept;
  kept.reserve(layout.glyphs.size());
  std::vector<TextLine> lines;
  for (TextLine line : layout.lines) {
    const float bottom = top + line.baseline + line.descent;
    // Lines run downwards, so the first one reaching more than half a unit below the rectangle
    // ends the output. The layout's width and height still describe the full text.
    if (truncate && bottom < rect.y - 0.5f) break;
    // The shift is taken per line, so each is aligned by its own width.
    const float dx = rect.x + (rect.w - line.width) * col;
    const int first = static_cast<int>(kept.size());
    for (int i = line.first; i < line.first + line.count; ++i) {
      LaidGlyph g = layout.glyphs[static_cast<std::size_t>(i)];
      g.x += dx;
      g.baseline += top;
      kept.push_back(g);
    }
    line.first = first;
    line.baseline += top;
    lines.push_back(line);
  }
  layout.glyphs = std::move(kept);
  layout.lines = std::move(lines);
}

}  // namespace eng
