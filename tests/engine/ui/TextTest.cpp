/*
 * Checks how strings become lines, glyphs and quads, and how the glyph cache behind them behaves.
 * A Text parses and wraps its string into a layout, in which each glyph records the font face it
 * came from; PopulateMesh then emits four vertices and two triangles for each glyph with ink. The
 * cache and its font folder are shared by the whole process, so tests compare counts with a
 * baseline taken earlier or empty the cache first, and a changed folder has to be put back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Texture.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

class TextTest : public UiTest {
 protected:
  // A 400 x 300 text box at canvas (100, 100), pivot bottom-left.
  Text* Label(const std::string& s, int size = 40) {
    RectTransform* rt = RectTransform::Create("text", canvas->rectTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    // With the pivot in the bottom-left corner, mesh coordinates start at the box's corner and run
    // to 400 across and 300 up, which the alignment checks rely on.
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({400, 300});
    rt->SetAnchoredPosition({100, 100});
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetText(s);
    return t;
  }
  static UiMesh Mesh(Text* t) {
    UiMesh m;
    t->PopulateMesh(m);
    return m;
  }
};

TEST_F(TextTest, FontNamesResolveToTheBundledFontsOnly) {
  // Kept so that the real folder can be restored at the end; otherwise later tests would look for
  // their fonts in a folder that does not exist.
  const std::filesystem::path dir = GlyphCache::FontDir();
  EXPECT_EQ(GlyphCache::ResolveFont("DejaVuSans-Bold"), (dir / "DejaVuSans-Bold.ttf").string());
  EXPECT_EQ(GlyphCache::ResolveFont("NanumGothicBold"), (dir / "NanumGothicBold.ttf").string());
  EXPECT_GE(GlyphCache::Instance().Face("DejaVuSans-Bold", 40), 0);
  // A font that cannot be opened yields -1 instead of a face index, so valid faces start at 0.
  EXPECT_EQ(GlyphCache::Instance().Face("/no/such/font.ttf", 40), -1);
  // Another folder without the fonts: the name stays a name, the system's copies are not looked for.
  GlyphCache::SetFontDir("/no/such/folder");
  EXPECT_EQ(GlyphCache::ResolveFont("DejaVuSans-Bold"), "DejaVuSans-Bold");
  GlyphCache::SetFontDir(dir.string());
}

TEST_F(TextTest, CounterChangingEveryFrameKeepsTheGlyphCacheBounded) {
  Text* t = Label("0", 64);
  t->SetOutline(true);
  GlyphCache& gc = GlyphCache::Instance();
  for (int i = 0; i < 10; ++i) {  // every digit once, with and without outline
    t->SetText(std::to_string(i));
    Mesh(t);
  }
  // The baseline is taken after the warm-up, when the digits are already cached in both forms.
  // From here on a string of digits has nothing new to add, however long the loop runs.
  const int glyphs = gc.glyphImageCount(), pages = gc.pageCount(), faces = gc.faceCount();
  const int textures = Texture::LoadedCount();
  for (int i = 0; i < 10000; ++i) {
    // The multiplier shares no factor with the modulus, so the 10000 strings all differ: i = 127
    // gives 1005713 % 1000003 = 5710. The largest product, about 79 million, still fits an int.
    t->SetText(std::to_string(i * 7919 % 1000003));
    ASSERT_FALSE(Mesh(t).Empty());
  }
  EXPECT_EQ(gc.glyphImageCount(), glyphs);
  EXPECT_EQ(gc.pageCount(), pages);
  EXPECT_EQ(gc.faceCount(), faces);
  EXPECT_EQ(Texture::LoadedCount(), textures) << "no texture per string";
}

TEST_F(TextTest, DroppedGlyphImagesAreMadeAgainOnDemand) {
  Text* t = Label("42", 50);
  const UiMesh before = Mesh(t);
  GlyphCache& gc = GlyphCache::Instance();
  gc.DropImages();
  EXPECT_EQ(gc.pageCount(), 0);
  EXPECT_EQ(gc.glyphImageCount(), 0);
  const UiMesh after = Mesh(t);
  EXPECT_EQ(after.triangleCount(), before.triangleCount());
  // Equal bounds show that remade images have the same size and placement as the dropped ones.
  EXPECT_TRUE(after.Bounds() == before.Bounds());
  // Only the 4 and the 2 were needed again. The count can be exact because the drop also removed
  // whatever earlier tests had cached.
  EXPECT_EQ(gc.glyphImageCount(), 2);
}

TEST_F(TextTest, MeasuresWrapsAndAligns) {
  EXPECT_GT(Text::Measure("WWW", Text::kDefaultFont, 40).x, Text::Measure("iii", Text::kDefaultFont, 40).x);
  const Vec2 one = Text::Measure("12", Text::kDefaultFont, 40), two = Text::Measure("12\n34", Text::kDefaultFont, 40);
  // The width is that of the widest line, and both lines are equally wide because the digits share
  // one advance.
  EXPECT_FLOAT_EQ(two.x, one.x);
  EXPECT_GT(two.y, one.y * 1.8f);

  Text* t = Label("one two three four five six", 40);
  const auto& wrapped = t->layout();
  ASSERT_GT(wrapped.lines.size(), 1u);
  for (const TextLine& l : wrapped.lines) EXPECT_LE(l.width, 400.f);
  // Lines were broken at spaces only; brokeWord would report a word too wide for the box that had
  // to be split.
  EXPECT_FALSE(wrapped.brokeWord);
  t->SetHorizontalOverflow(EHorizontalWrapMode::Overflow);
  EXPECT_EQ(t->layout().lines.size(), 1u);
  EXPECT_GT(t->layout().width, 400.f);

  t->SetText("right");
  t->SetAlignment(ETextAnchor::LowerRight);
  const Rect b = Mesh(t).Bounds();
  // The tolerance is there because layout places advances while the mesh bounds follow the ink,
  // which stops a little short of them.
  EXPECT_NEAR(b.x + b.w, 400, 6.f) << "ink ends at the right edge";
  EXPECT_LT(b.y, 15.f) << "the line sits on the bottom";
  t->SetAlignment(ETextAnchor::UpperCenter);
  const Rect c = Mesh(t).Bounds();
  EXPECT_NEAR(c.x + c.w / 2, 200, 6.f);
  EXPECT_GT(c.y + c.h, 300 - 15.f);
  EXPECT_LE(c.y + c.h, 300.5f);
}

TEST_F(TextTest, KoreanComesFromTheFallbackFontWhenTheLatinFontLacksIt) {
  Text* t = Label("점수 123", 40);  // DejaVu has no Hangul
  const auto& l = t->layout();
  // One glyph per code point, not per byte: the string takes 10 bytes in UTF-8 but holds two
  // syllables, a space and three digits. Index 3 is therefore the digit 1.
  ASSERT_EQ(l.glyphs.size(), 6u);
  GlyphCache& gc = GlyphCache::Instance();
  EXPECT_TRUE(gc.Get(l.glyphs[0].face, l.glyphs[0].cp).provided);
  EXPECT_NE(l.glyphs[0].face, l.glyphs[3].face) << "Hangul and digits from different fonts";
  EXPECT_EQ(Mesh(t).triangleCount(), 5 * 2) << "five glyphs with ink, the space has none";
  t->SetFont("NanumGothicBold");
  EXPECT_EQ(t->layout().glyphs[0].face, t->layout().glyphs[3].face);
}

TEST_F(TextTest, RichTextColoursAndLiteralUnknownTags) {
  Text* t = Label("<color=#FF0000>12</color>3", 40);
  ASSERT_EQ(t->layout().glyphs.size(), 3u);
  const UiMesh m = Mesh(t);
  ASSERT_EQ(m.vertices().size(), 12u);
  EXPECT_EQ(m.vertices()[0].color, (Color{1, 0, 0, 1}));
  // Each glyph owns four vertices, so vertex 8 is the first one of the 3, which comes after the
  // closing tag and has the label's own colour again.
  EXPECT_EQ(m.vertices()[8].color, Color::White());
  t->SetText("<foo>1");
  // An unknown tag stays visible as text: five characters of tag and one digit.
  EXPECT_EQ(t->layout().glyphs.size(), 6u);
  t->SetSupportRichText(false);
  t->SetText("<b>1</b>");
  // With rich text off even a known tag is literal, giving 3 + 1 + 4 glyphs.
  EXPECT_EQ(t->layout().glyphs.size(), 8u);
}

TEST_F(TextTest, OutlineIsDrawnBeneathInItsOwnColourFadingWithTheText) {
  Text* t = Label("8", 60);
  t->SetOutline(true);
  t->SetOutlineColor({0, 0, 1, 0.5f});
  t->SetOutlineWidth(4);
  t->SetColor({1, 1, 1, 0.5f});
  const UiMesh m = Mesh(t);
  ASSERT_EQ(m.triangleCount(), 4);
  // Vertices 0 to 3 are the outline and 4 to 7 the glyph, since later triangles are drawn on top.
  // The outline's alpha is 0.5 * 0.5 = 0.25.
  EXPECT_EQ(m.vertices()[0].color, (Color{0, 0, 1, 0.25f})) << "outline first, alpha × text alpha";
  EXPECT_EQ(m.vertices()[4].color, (Color{1, 1, 1, 0.5f}));
  // Vertices 0 and 2 of a quad are opposite corners, which is enough to rebuild its rectangle.
  const Rect outline{m.vertices()[0].position.x, m.vertices()[0].position.y,
                     m.vertices()[2].position.x - m.vertices()[0].position.x,
                     m.vertices()[2].position.y - m.vertices()[0].position.y};
  const Rect glyph{m.vertices()[4].position.x, m.vertices()[4].position.y,
                   m.vertices()[6].position.x - m.vertices()[4].position.x,
                   m.vertices()[6].position.y - m.vertices()[4].position.y};
  EXPECT_NEAR(outline.x, glyph.x - 4, 1.5f);
  EXPECT_NEAR(outline.y, glyph.y - 4, 1.5f);
  EXPECT_NEAR(outline.w, glyph.w + 8, 2.f);
  EXPECT_NEAR(outline.h, glyph.h + 8, 2.f);
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits) {
  Text* t = Label("a long sentence that cannot fit at a large size in this box", 80);
  t->SetResizeTextForBestFit(true);
  t->SetResizeTextRange(10, 80);
  const int size = t->shownFontSize();
  EXPECT_LT(size, 80);
  // Staying strictly between the limits shows that a size was searched for, not that one of the
  // limits was returned.
  EXPECT_GT(size, 10);
  EXPECT_LE(t->layout().height, 300.5f);
  // The same text is laid out outside the label, one size up and at the box's width of 400. It has
  // to be too tall or split a word, or the search stopped too early.
  const TextLayoutResult bigger = TextLayout::Lay(TextLayout::Parse(t->text(), true), t->font(), size + 1, 1, 400);
  EXPECT_TRUE(bigger.height > 300.5f || bigger.brokeWord) << "one size larger no longer fits";
}

}  // namespace
}  // namespace eng::test
