/*
 * Scrolls a list with simulated pointers and fixed 1/60 s frames and checks where it ends up. The
 * content hangs by its top edge, so its anchored y is the distance scrolled: 0 shows the top and
 * 1200 - 400 = 800 the bottom, while the normalized position runs the other way, from 1 to 0. A
 * pointer call takes effect only in the next frame, so a test must run Frames() before it reads
 * the result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

// A 400 x 400 view at canvas (100, 100) scrolling a 1200 tall list whose top starts at the view's top.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    RectTransform* view = Box("scroll", {100, 100, 400, 400});
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = RectTransform::Create("content", view);
    // The anchors span the view's top edge, so a width delta of 0 means exactly as wide as the
    // view.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    content->SetAnchoredPosition({0, 0});
    content->gameObject()->AddComponent<Image>();
    scroll->SetContent(content);
    Frames();
  }
  // Drags from (300, 150) upwards by `step` per frame for `frames` frames, then lifts.
  void Fling(float step, int frames) {
    Vec2 p{300, 150};
    Down(0, p);
    // The press gets a frame of its own, so it is handled before the first move arrives.
    Frames();
    for (int i = 0; i < frames; ++i) {
      p.y += step;
      MoveTo(0, p);
      Frames();
    }
    Up(0, p);
    Frames();
  }
  float y() const { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ReleasedContentCoastsAndDecelerates) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f) << "showing the top";
  Fling(10, 10);
  ASSERT_GT(scroll->velocity().y, 100) << "the drag left a velocity upwards";
  // The deceleration rate is the share of velocity left after one second; raised to the frame
  // time, it gives the share left after one frame.
  const float keep = std::pow(scroll->decelerationRate, static_cast<float>(kDt));
  for (int i = 0; i < 30; ++i) {
    const float v = scroll->velocity().y, before = y();
    Frames();
    EXPECT_NEAR(scroll->velocity().y, v * keep, std::fabs(v) * 1e-4f) << "frame " << i;
    // The step is compared with the velocity read after the frame, so damping has to come before
    // the move.
    EXPECT_NEAR(y() - before, scroll->velocity().y * kDt, 1e-2f) << "frame " << i;
  }
  Frames(400);
  // Exactly 0 is expected: repeated damping alone would only creep towards it, and the content
  // would keep drifting.
  EXPECT_EQ(scroll->velocity().y, 0) << "it comes to rest";
  const float rest = y();
  Frames(10);
  EXPECT_EQ(y(), rest);
  EXPECT_GT(rest, 100);
  EXPECT_LT(rest, 800) << "still inside the list";
}

TEST_F(ScrollRectTest, ElasticEndsSpringBackAndDampDrags) {
  // The pointer travels 10 * 60 = 600, short of the 800 available, so the speed kept after release
  // has to carry the content over the end.
  Fling(60, 10);  // far past the bottom of the list
  float furthest = 0;
  for (int i = 0; i < 300; ++i) {
    Frames();
    furthest = std::max(furthest, y());
  }
  EXPECT_GT(furthest, 800) << "it overshoots the end";
  EXPECT_NEAR(y(), 800, 0.5f) << "and springs back to it";
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f);
  EXPECT_EQ(scroll->velocity().y, 0);

  // Pulling the top 100 further down (after the drag began) moves the content less than that.
  scroll->SetVerticalNormalizedPosition(1);
  Down(0, {300, 300});
  Frames();
  // This first move gets the drag under way and the next one pulls on. A negative y means the
  // list's top hangs below the view's top.
  MoveTo(0, {300, 200});
  Frames();
  ASSERT_TRUE(scroll->dragging());
  MoveTo(0, {300, 100});
  Frames();
  EXPECT_LT(y(), -10);
  EXPECT_GT(y(), -90);
  Up(0, {300, 100});
  Frames(120);
  EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentNeverPassesAnEnd) {
  scroll->movementType = ScrollRect::EMovementType::Clamped;
  Vec2 p{300, 150};
  Down(0, p);
  Frames();
  for (int i = 0; i < 10; ++i) {
    p.y += 60;
    MoveTo(0, p);
    Frames();
    EXPECT_LE(y(), 800 + 1e-3f);
  }
  Up(0, p);
  for (int i = 0; i < 120; ++i) {
    Frames();
    // Checked in each frame, because a brief overshoot that is pulled back would not show in the
    // final position.
    EXPECT_LE(y(), 800 + 1e-3f) << "frame " << i;
  }
  EXPECT_NEAR(y(), 800, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollbar) {
  RectTransform* track = Box("track", {520, 100, 20, 400});
  auto* bar = track->gameObject()->AddComponent<Scrollbar>();
  RectTransform* handle = RectTransform::Create("handle", track);
  handle->SetSizeDelta({0, 0});
  bar->SetHandleRect(handle);
  scroll->SetVerticalScrollbar(bar);

  scroll->SetVerticalNormalizedPosition(0.5f);
  // The setter moves the content at once, (1 - 0.5) * 800 = 400, whereas the scrollbar is read
  // only after a frame has run.
  EXPECT_NEAR(y(), 400, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(y(), 800, 1e-3f);
  Frames();
  EXPECT_NEAR(bar->size(), 400.f / 1200.f, 1e-4f);
  EXPECT_NEAR(bar->value(), 0, 1e-4f);
  // The handle covers the visible share of the track, 400 / 1200 of 400, or about 133.
  EXPECT_NEAR(handle->WorldRect().h, 400.f / 3, 1e-2f);
  EXPECT_NEAR(handle->WorldRect().y, 100, 1e-2f) << "value 0: the handle sits at the bottom";
  scroll->SetVerticalNormalizedPosition(1);
  Frames();
  EXPECT_NEAR(bar->value(), 1, 1e-4f);
  EXPECT_NEAR(handle->WorldRect().y + handle->WorldRect().h, 500, 1e-2f);
}

}  // namespace
}  // namespace eng::test
