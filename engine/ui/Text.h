#pragma once
// A label drawn with SDL_ttf glyphs (GlyphCache): font by short name or path, size in canvas units
// (one font pixel per unit), colour, one of nine alignments, word wrapping, optional best fit,
// optional outline with its own colour and alpha, UTF-8 with rich-text tags (TextLayout). Korean and
// other scripts the chosen font lacks come from the fallback fonts.
//
// The layout is cached and rebuilt only when the text, a setting or the rectangle's size changes;
// images are cached per glyph, so a number that changes every frame costs no new memory.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace eng {

enum class EHorizontalWrapMode { Wrap, Overflow };
enum class EVerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
 public:
  static constexpr const char* kDefaultFont = "DejaVuSans-Bold";

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  const std::string& font() const { return font_; }
  void SetFont(std::string nameOrPath);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  ETextAnchor alignment() const { return alignment_; }
  void SetAlignment(ETextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  // Wrap (default): lines break at spaces to fit the width. Overflow: lines run past the edges.
  EHorizontalWrapMode horizontalOverflow() const { return horizontal_; }
  void SetHorizontalOverflow(EHorizontalWrapMode m);
  // Overflow (default): lines below the rectangle still show. Truncate: they are dropped.
  EVerticalWrapMode verticalOverflow() const { return vertical_; }
  void SetVerticalOverflow(EVerticalWrapMode m);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool v);
  // Best fit: the largest size within [min, max] whose text fits the rectangle unbroken.
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool v);
  int resizeTextMinSize() const { return bestFitMin_; }
  int resizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextRange(int minSize, int maxSize);

  // Outline: a stroke `outlineWidth` canvas units wide around every glyph, drawn beneath the glyphs
  // in outlineColor (its alpha is multiplied by the text's own alpha, so fades include it).
  bool outline() const { return outline_; }
  void SetOutline(bool on) { outline_ = on; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color c) { outlineColor_ = c; }
  int outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(int w) { outlineWidth_ = w < 0 ? 0 : w; }

  // The size drawn (fontSize, or the best-fit size).
  int shownFontSize();
  // Size of the whole text without wrapping (width), and with wrapping at the current width
  // (height), at fontSize; canvas units.
  float preferredWidth();
  float preferredHeight();
  // The current layout in local coordinates.
  const TextLayoutResult& layout();
  // Width and height of a string set in a font (maxWidth > 0 wraps), canvas units.
  static Vec2 Measure(std::string_view text, std::string_view font, int size, float maxWidth = 0, bool richText = true);

  void PopulateMesh(UiMesh& mesh) override;
  float PreferredSize(EAxis axis) override { return axis == EAxis::Horizontal ? preferredWidth() : preferredHeight(); }

 private:
  void Relayout();
  void Dirty() {
    dirty_ = true;
    UiSystem::MarkLayoutChanged();  // the preferred size may have changed
  }

  std::string text_;
  std::string font_ = kDefaultFont;
  int fontSize_ = 40;
  ETextAnchor alignment_ = ETextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  EHorizontalWrapMode horizontal_ = EHorizontalWrapMode::Wrap;
  EVerticalWrapMode vertical_ = EVerticalWrapMode::Overflow;
  bool richText_ = true;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;
  bool outline_ = false;
  Color outlineColor_ = Color::Black();
  int outlineWidth_ = 3;

  bool dirty_ = true;
  Rect laidFor_{};  // the rectangle the cached layout was made for
  std::vector<RichChar> chars_;
  TextLayoutResult layout_;
  int shownSize_ = 40;
};

}  // namespace eng
