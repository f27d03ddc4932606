/*
 * Builds small layout trees, runs frames so that the layout passes take place, and compares the
 * resulting rectangles with sums written out from padding, cell sizes and spacing. Grids, vertical
 * lists and size fitters are covered, first for where they put things and finally for when they
 * run at all. Positions are in canvas units with y upwards, so a list that grows downwards has
 * falling y values. Results may be read only after a frame, since changing a field does not move
 * anything by itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

class LayoutTest : public UiTest {
 protected:
  // Children are added in index order, which is the order the layout groups place them in. The
  // size matters to lists that do not control it; a grid replaces it with its cell size.
  std::vector<RectTransform*> Children(RectTransform* parent, int n, Vec2 size = {100, 100}) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i) {
      RectTransform* c = RectTransform::Create("c" + std::to_string(i), parent);
      c->SetSizeDelta(size);
      out.push_back(c);
    }
    return out;
  }
};

TEST_F(LayoutTest, GridPlacesCellsRowByRowFromTheStartCorner) {
  // A 500 x 400 panel at canvas (100, 100): its top-left corner is (100, 500).
  RectTransform* panel = Box("panel", {100, 100, 500, 400});
  auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  // The order is left, right, top, bottom: the first cell starts at x = 100 + 5 and its top is at
  // 500 - 15 = 485, so its bottom is at 435.
  grid->padding = {5, 0, 15, 0};
  grid->constraint = GridLayoutGroup::EConstraint::FixedColumnCount;
  grid->constraintCount = 3;
  const auto cells = Children(panel, 5);
  Frames();
  struct Want {
    int index;
    Rect world;
  };
  const Want wants[] = {
      {0, {105, 435, 100, 50}}, {1, {215, 435, 100, 50}}, {2, {325, 435, 100, 50}},
      {3, {105, 365, 100, 50}}, {4, {215, 365, 100, 50}},
  };
  // One column step is 100 + 10 = 110 and one row step 50 + 20 = 70, downwards: the fourth cell is
  // back at x = 105, with y = 435 - 70 = 365.
  for (const Want& w : wants) {
    const Rect r = cells[static_cast<std::size_t>(w.index)]->WorldRect();
    EXPECT_NEAR(r.x, w.world.x, 1e-3f) << w.index;
    EXPECT_NEAR(r.y, w.world.y, 1e-3f) << w.index;
    EXPECT_NEAR(r.w, w.world.w, 1e-3f) << w.index;
    EXPECT_NEAR(r.h, w.world.h, 1e-3f) << w.index;
  }
  EXPECT_NEAR(grid->PreferredSize(EAxis::Vertical), 15 + 50 + 20 + 50, 1e-3f);

  // Centred, from the lower-right corner: the 3 x 2 block (320 x 120) sits in the middle.
  grid->padding = {};
  grid->childAlignment = ETextAnchor::MiddleCenter;
  // The start corner reverses the filling order, not the block's place: cells now run leftwards,
  // then upwards. The first one sits two column steps from the block's left edge, at 100 + 90 +
  // 220 = 410.
  grid->startCorner = GridLayoutGroup::ECorner::LowerRight;
  Frames();
  EXPECT_NEAR(cells[0]->WorldRect().x, 100 + 90 + 220, 1e-3f) << "first cell at the right";
  EXPECT_NEAR(cells[0]->WorldRect().y, 100 + 140, 1e-3f) << "in the lower row";
  EXPECT_NEAR(cells[3]->WorldRect().y, 100 + 140 + 70, 1e-3f);
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
  RectTransform* panel = Box("panel", {0, 0, 340, 400});
  auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 100};
  grid->spacing = {10, 10};
  const auto cells = Children(panel, 7);
  Frames();
  // The last column needs no spacing after it, so the count is (340 + 10) / (100 + 10) = 3.18,
  // rounded down to 3. Seven cells then take three rows.
  EXPECT_NEAR(cells[2]->WorldRect().x, 220, 1e-3f) << "three columns fit in 340";
  EXPECT_NEAR(cells[3]->WorldRect().x, 0, 1e-3f) << "the fourth starts the next row";
  EXPECT_NEAR(grid->PreferredSize(EAxis::Vertical), 3 * 110 - 10, 1e-3f);
}

TEST_F(LayoutTest, VerticalListWithFitterGrowsItsContentDownwards) {
  RectTransform* content = RectTransform::Create("content", canvas->rectTransform());
  content->SetAnchors({0, 1}, {0, 1});
  // With anchor and pivot both at the top left, a change of height leaves the top edge in place
  // and moves the bottom one.
  content->SetPivot({0, 1});
  content->SetSizeDelta({300, 10});
  content->SetAnchoredPosition({100, -100});  // top-left at canvas (100, 2108)
  auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  list->padding = {10, 10, 20, 30};
  list->spacing = 5;
  // Only the width is controlled, so the rows keep their own heights of 80, 40 and 80 while their
  // width of 50 becomes 300 - 10 - 10 = 280.
  list->childControlWidth = true;
  list->childForceExpandWidth = true;
  content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::EFitMode::PreferredSize;
  const auto rows = Children(content, 3, {50, 80});
  rows[1]->SetSizeDelta({50, 40});
  auto* skip = RectTransform::Create("overlay", content);
  // An ignored child must add neither its height nor a further gap to the sums below.
  skip->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
  Frames();
  EXPECT_NEAR(content->rect().h, 20 + 80 + 5 + 40 + 5 + 80 + 30, 1e-3f);
  const float top = 2108;
  // A rectangle's y is its lower edge; adding the row's height gives the top edge, which the list
  // lines up.
  EXPECT_NEAR(rows[0]->WorldRect().y + 80, top - 20, 1e-3f);
  EXPECT_NEAR(rows[1]->WorldRect().y + 40, top - 20 - 80 - 5, 1e-3f);
  EXPECT_NEAR(rows[2]->WorldRect().y + 80, top - 20 - 80 - 5 - 40 - 5, 1e-3f);
  EXPECT_NEAR(rows[0]->WorldRect().x, 110, 1e-3f);
  EXPECT_NEAR(rows[0]->WorldRect().w, 280, 1e-3f) << "controlled and expanded to the inside width";

  rows[1]->gameObject()->SetActive(false);  // hidden rows leave the list
  Frames();
  // The hidden row takes one gap with it: 260 - 40 - 5 = 215.
  EXPECT_NEAR(content->rect().h, 20 + 80 + 5 + 80 + 30, 1e-3f);
  EXPECT_NEAR(rows[2]->WorldRect().y + 80, top - 20 - 80 - 5, 1e-3f);
}

TEST_F(LayoutTest, AnIdleScreenIsNotLaidOutAgainButEveryKindOfChangeIs) {
  RectTransform* content = RectTransform::Create("content", canvas->rectTransform());
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::EFitMode::PreferredSize;
  const auto rows = Children(content, 3, {50, 80});
  auto* label = RectTransform::Create("label", content)->gameObject()->AddComponent<Text>();
  label->SetFontSize(40);
  label->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::EFitMode::PreferredSize;
  // Lets the layout settle first, so that the count taken next contains no passes still owed from
  // the setup.
  Frames(3);
  EXPECT_NEAR(content->rect().h, 3 * 80, 1e-3f) << "three rows and an empty label";
  const int passes = UiSystem::Get().layoutPasses();
  Frames(10);
  EXPECT_EQ(UiSystem::Get().layoutPasses(), passes) << "nothing changed: no layout";

  // Each change reaches the layout: (what changes, the list's height after it).
  const struct {
    // The cases build on one another and must keep their order: the heights run 240, 270, 290,
    // 200, 215 and then 215 plus the text's height. The first change is a plain assignment to a
    // field, with no setter call to announce it.
    const char* what;
    std::function<void()> change;
    // A function rather than a number, because the text's preferred height is known only after its
    // change has been made.
    std::function<float()> height;
  } cases[] = {
      {"a field written directly", [&] { list->spacing = 10; }, [] { return 240.f + 3 * 10; }},
      {"a child's size",
       [&] {
         rows[0]->SetSizeDelta({50, 100});
       },
       [] { return 290.f; }},
      {"a child hidden", [&] { rows[1]->gameObject()->SetActive(false); }, [] { return 290.f - 80 - 10; }},
      {"a new child",
       [&] {
         Children(content, 1, {50, 5});
       },
       [] { return 200.f + 10 + 5; }},
      {"a longer text", [&] { label->SetText("two\nlines"); }, [&] { return 215.f + label->preferredHeight(); }},
  };
  for (const auto& c : cases) {
    c.change();
    Frames(2);  // a text's own fitter resizes it in one pass, the list takes the new size in the next
    EXPECT_NEAR(content->rect().h, c.height(), 1e-3f) << c.what;
    Frames();  // a pass that moved anything is followed by one that finds nothing left to do
    const int settledPasses = UiSystem::Get().layoutPasses();
    Frames(5);
    EXPECT_EQ(UiSystem::Get().layoutPasses(), settledPasses) << c.what << ": settled, then idle";
  }
}

}  // namespace
}  // namespace eng::test
