/*
 * Keeps a label's settings, lays its text out on demand and turns the result into textured quads.
 * Setters only mark the layout dirty; Relayout, run by the readers and by PopulateMesh, parses the
 * text, picks a size, lays the lines and aligns them in the rectangle. Outline settings affect
 * drawing alone and need no new layout.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/GlyphCache.h"

namespace eng {

void Text::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  Dirty();
}

void Text::SetFont(std::string f) {
  if (f == font_) return;
  font_ = std::move(f);
  Dirty();
}

void Text::SetFontSize(int s) {
  s = std::max(1, s);
  if (s == fontSize_) return;
  fontSize_ = s;
  Dirty();
}

void Text::SetAlignment(ETextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  Dirty();
}

void Text::SetLineSpacing(float s) {
  if (s == lineSpacing_) return;
  lineSpacing_ = s;
  Dirty();
}

void Text::SetHorizontalOverflow(EHorizontalWrapMode m) {
  if (m == horizontal_) return;
  horizontal_ = m;
  Dirty();
}

void Text::SetVerticalOverflow(EVerticalWrapMode m) {
  if (m == vertical_) return;
  vertical_ = m;
  Dirty();
}

void Text::SetSupportRichText(bool v) {
  if (v == richText_) return;
  richText_ = v;
  Dirty();
}

void Text::SetResizeTextForBestFit(bool v) {
  if (v == bestFit_) return;
  bestFit_ = v;
  Dirty();
}

void Text::SetResizeTextRange(int minSize, int maxSize) {
  bestFitMin_ = std::max(1, minSize);
  bestFitMax_ = std::max(bestFitMin_, maxSize);
  Dirty();
}

void Text::Relayout() {
  const Rect r = rectTransform()->rect();
  // The whole rectangle is compared, position included, because Align writes it into the glyph
  // coordinates. A new rectangle alone keeps the parsed characters.
  if (!dirty_ && r == laidFor_) return;
  if (dirty_) chars_ = TextLayout::Parse(text_, richText_);
  dirty_ = false;
  laidFor_ = r;
  // Lay takes 0 as no wrapping, so a rectangle of zero width does not wrap either.
  const float wrapWidth = horizontal_ == EHorizontalWrapMode::Wrap ? r.w : 0.f;
  int size = fontSize_;
  if (bestFit_) {
    // The largest size that fits: sizes are few, so a binary search over them is plenty.
    int lo = bestFitMin_, hi = bestFitMax_, best = bestFitMin_;
    // The search relies on larger sizes not fitting once a smaller one fails. In 10..40 it tries
    // 25, then 33 if that fits. When no size fits, `best` stays at the minimum.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      const TextLayoutResult t = TextLayout::Lay(chars_, font_, mid, lineSpacing_, wrapWidth);
      const bool fits = t.height <= r.h + 0.5f && t.width <= r.w + 0.5f && !t.brokeWord;
      if (fits) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = best;
  }
  shownSize_ = size;
  layout_ = TextLayout::Lay(chars_, font_, size, lineSpacing_, wrapWidth);
  TextLayout::Align(layout_, r, alignment_, vertical_ == EVerticalWrapMode::Truncate);
}

const TextLayoutResult& Text::layout() {
  Relayout();
  return layout_;
}

int Text::shownFontSize() {
  Relayout();
  return shownSize_;
}

float Text::preferredWidth() {
  // Only the parsed characters are needed here, so a changed rectangle alone does not force a
  // layout.
  if (dirty_) Relayout();
  return TextLayout::Lay(chars_, font_, fontSize_, lineSpacing_, 0).width;
}

float Text::preferredHeight() {
  Relayout();
  const float wrapWidth = horizontal_ == EHorizontalWrapMode::Wrap ? laidFor_.w : 0.f;
  return TextLayout::Lay(chars_, font_, fontSize_, lineSpacing_, wrapWidth).height;
}

Vec2 Text::Measure(std::string_view text, std::string_view font, int size, float maxWidth, bool richText) {
  const TextLayoutResult r = TextLayout::Lay(TextLayout::Parse(text, richText), font, size, 1, maxWidth);
  return {r.width, r.height};
}

void Text::PopulateMesh(UiMesh& mesh) {
  Relayout();
  GlyphCache& gc = GlyphCache::Instance();
  const Color base = drawColor();
  const auto emit = [&](int face, const LaidGlyph& g, Color c) {
    const GlyphCache::Glyph& im = gc.Image(face, g.cp);
    if (im.page < 0) return;
    const float x0 = g.x + im.offset.x, y1 = g.baseline + im.offset.y;
    const float w = static_cast<float>(im.w), h = static_cast<float>(im.h);
    const Vec2 corners[4] = {{x0, y1 - h}, {x0 + w, y1 - h}, {x0 + w, y1}, {x0, y1}};
    constexpr float kInv = 1.f / GlyphCache::kPageSize;
    const float u0 = static_cast<float>(im.x) * kInv, u1 = static_cast<float>(im.x + im.w) * kInv;
    const float v0 = static_cast<float>(im.y) * kInv, v1 = static_cast<float>(im.y + im.h) * kInv;
    // v grows down the page while y grows up, so the bottom corners take v1.
    const Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    mesh.AddQuad(gc.PageTexture(im.page), corners, uv, c);
  };
  if (outline_ && outlineWidth_ > 0 && outlineColor_.a > 0) {
    Color oc = outlineColor_ * tintColor();
    oc.a *= color().a;
    // All outlines go in before the first fill, so a stroke cannot cover a neighbouring letter.
    for (const LaidGlyph& g : layout_.glyphs) emit(gc.WithOutline(g.face, outlineWidth_), g, oc);
  }
  for (const LaidGlyph& g : layout_.glyphs) {
    Color c = base;
    if (g.hasColor) {
      c = g.color * tintColor();
      // A tag's colour replaces the base colour, but its alpha is still scaled by the base alpha,
      // so fades reach tagged text.
      c.a *= base.a;
    }
    emit(g.face, g, c);
  }
  gc.Commit();
}

}  // namespace eng
