/*
 * Simulates pointers over recording targets and compares the events each target logged, written as
 * a name plus the pointer id, such as "down0". The helpers Down, MoveTo and Up change a pointer,
 * and Frames lets the event system process that change before the next one; Tap performs a whole
 * press. A completed tap therefore leaves three entries: down, up and click. The cases cover which
 * object is hit, how a press ends, and how several pointers or event systems share the input.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

using Strings = std::vector<std::string>;

class EventSystemTest : public UiTest {
 protected:
  // The Recorder sits on the same object as the box's Image: the Image is what a pointer hits, the
  // Recorder what handles the event. The rectangle is relative to the parent.
  Recorder* Target(const std::string& name, Rect r, RectTransform* parent = nullptr) {
    return Box(name, r, parent)->gameObject()->AddComponent<Recorder>();
  }
};

TEST_F(EventSystemTest, PressGoesToTheTopmostTarget) {
  Recorder* below = Target("below", {100, 100, 300, 300});
  Recorder* above = Target("above", {200, 200, 300, 300});  // later sibling: drawn over `below`
  // Both boxes contain this point (they overlap from 200 to 400), yet the lower one must hear
  // nothing: a press goes to one target and is not repeated for those beneath.
  Tap(0, {250, 250});
  EXPECT_EQ(above->events, (Strings{"down0", "up0", "click0"}));
  EXPECT_TRUE(below->events.empty());
  Tap(0, {150, 150});  // only `below` is there
  EXPECT_EQ(below->events, (Strings{"down0", "up0", "click0"}));
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsHitFirstWhateverItsCreationOrder) {
  Canvas* top = NewCanvas("top", 5);
  // Created after the top canvas but sorted lowest, so hit testing by creation order would pick
  // the wrong target.
  Canvas* bottom = NewCanvas("bottom", -5);
  RectTransform* onTop = Box("onTop", {100, 100, 200, 200}, top->rectTransform());
  RectTransform* onBottom = Box("onBottom", {100, 100, 200, 200}, bottom->rectTransform());
  Recorder* a = onTop->gameObject()->AddComponent<Recorder>();
  Recorder* b = onBottom->gameObject()->AddComponent<Recorder>();
  Recorder* c = Target("onDefault", {100, 100, 200, 200});
  Tap(0, {150, 150});
  EXPECT_EQ(a->events.size(), 3u);
  EXPECT_TRUE(b->events.empty());
  EXPECT_TRUE(c->events.empty());
  // An inactive canvas takes its children out of hit testing, and the next layer down gets the
  // tap.
  top->gameObject()->SetActive(false);
  Tap(0, {150, 150});
  EXPECT_EQ(c->events.size(), 3u);  // order 0 is above -5
  EXPECT_TRUE(b->events.empty());
}

TEST_F(EventSystemTest, NestedCanvasOverridingSortingIsALayerOfItsOwn) {
  Canvas* middle = NewCanvas("middle", 5);
  Recorder* onMiddle = Target("onMiddle", {100, 100, 200, 200}, middle->rectTransform());
  RectTransform* popup = Box("popup", {0, 0, 600, 600});  // under the order-0 canvas
  // With its own image out of hit testing, the popup cannot catch the tap itself; the result
  // depends only on the two recorders.
  popup->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
  auto* nested = popup->gameObject()->AddComponent<Canvas>();
  Recorder* onPopup = Target("onPopup", {100, 100, 200, 200}, popup);
  Tap(0, {150, 150});
  EXPECT_TRUE(onPopup->events.empty()) << "without override it belongs to the order-0 canvas";
  EXPECT_EQ(onMiddle->events.size(), 3u);
  // Both settings are needed: the order counts once the nested canvas overrides sorting. It then
  // stands at 10, above the middle canvas at 5, although its parent canvas stays at 0.
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(10);
  Tap(0, {150, 150});
  EXPECT_EQ(onPopup->events.size(), 3u);
  // Still three from the first tap, so the second one did not reach the middle canvas.
  EXPECT_EQ(onMiddle->events.size(), 3u);
}

TEST_F(EventSystemTest, ChildWithoutHandlerPassesTheEventToItsParent) {
  Recorder* button = Target("button", {100, 100, 300, 100});
  // The label covers x 120 to 220 and y 120 to 170 on the canvas, so its image is what the tap
  // hits. The click arrives as well, because press and release both resolve to the same handler,
  // the button.
  Box("label", {20, 20, 100, 50}, button->gameObject()->GetComponent<RectTransform>());
  Tap(0, {150, 150});  // on the label, a child that only draws
  EXPECT_EQ(button->events, (Strings{"down0", "up0", "click0"}));
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhetherPointersPassThrough) {
  // In all four rows overlayHit equals blocks: transparency by itself does not let a pointer
  // through, the raycast flag does.
  struct Case {
    const char* what;
    float alpha;
    bool blocks;
    bool overlayHit;
  };
  const Case cases[] = {
      {"visible and blocking", 1, true, true},
      {"invisible but blocking", 0, true, true},
      {"visible, raycasts pass through", 1, false, false},
      {"invisible, raycasts pass through", 0, false, false},
  };
  Recorder* below = Target("below", {0, 0, 600, 600});
  RectTransform* group = Box("group", {0, 0, 600, 600});
  // The group's own image would otherwise catch taps over the whole area, and they would not fall
  // through to the target below.
  group->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
  auto* cg = group->gameObject()->AddComponent<CanvasGroup>();
  Recorder* overlay = Target("overlay", {100, 100, 200, 200}, group);
  for (const Case& c : cases) {
    // The recorders live through all cases, so their logs have to start empty for each one.
    below->events.clear();
    overlay->events.clear();
    cg->SetAlpha(c.alpha);
    cg->SetBlocksRaycasts(c.blocks);
    Tap(0, {150, 150});
    EXPECT_EQ(!overlay->events.empty(), c.overlayHit) << c.what;
    // Together with the check before it: the tap reaches exactly one of the two, never both or
    // neither.
    EXPECT_EQ(below->events.empty(), c.overlayHit) << c.what;
  }
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameObject) {
  Recorder* a = Target("a", {100, 100, 200, 200});
  Recorder* b = Target("b", {400, 100, 200, 200});
  Down(0, {150, 150});
  Frames();
  MoveTo(0, {450, 150});
  Frames();
  Up(0, {450, 150});
  Frames();
  // The release is reported to the object that took the press, not to the one under the pointer.
  EXPECT_EQ(a->events, (Strings{"down0", "up0"})) << "the press ends where it started, without a click";
  EXPECT_TRUE(b->events.empty()) << "b never had the press";
  a->events.clear();
  Down(0, {150, 150});
  Frames();
  MoveTo(0, {450, 150});
  Frames();
  // Leaving the target does not cancel the press; what decides about the click is where the
  // pointer is when it lifts.
  MoveTo(0, {160, 160});  // back over `a` before lifting
  Frames();
  Up(0, {160, 160});
  Frames();
  EXPECT_EQ(a->events, (Strings{"down0", "up0", "click0"}));
}

TEST_F(EventSystemTest, PointerIdsAreTrackedApart) {
  Recorder* left = Target("left", {100, 100, 200, 200});
  Recorder* right = Target("right", {600, 100, 200, 200});
  Down(1, {150, 150});
  Frames();
  Down(2, {650, 150});
  Frames();
  Up(2, {650, 150});
  Frames();
  EXPECT_EQ(right->events, (Strings{"down2", "up2", "click2"}));
  EXPECT_EQ(left->events, (Strings{"down1"})) << "pointer 1 is still held";
  // A pointer has a record while it is down; after its release and a frame, looking it up gives
  // null.
  ASSERT_NE(events->GetPointer(1), nullptr);
  EXPECT_EQ(events->GetPointer(2), nullptr);
  Up(1, {150, 150});
  Frames();
  EXPECT_EQ(left->events, (Strings{"down1", "up1", "click1"}));
}

TEST_F(EventSystemTest, WithMultiTouchOffOnlyTheFirstPointerCounts) {
  events->multiTouchEnabled = false;
  Recorder* left = Target("left", {100, 100, 200, 200});
  Recorder* right = Target("right", {600, 100, 200, 200});
  Down(1, {150, 150});
  Frames();
  Down(2, {650, 150});
  Frames();
  Up(2, {650, 150});
  Frames();
  EXPECT_TRUE(right->events.empty()) << "the second finger is ignored, down and up";
  Up(1, {150, 150});
  Frames();
  EXPECT_EQ(left->events, (Strings{"down1", "up1", "click1"}));
  // The same pointer id that was ignored a moment ago now works: what shut it out was another
  // pointer being held, not its number.
  Tap(2, {650, 150});  // alone now, it counts
  EXPECT_EQ(right->events, (Strings{"down2", "up2", "click2"}));
}

TEST_F(EventSystemTest, DisabledEventSystemStopsAllInputAndEndsPressesWithoutClicks) {
  Recorder* r = Target("r", {100, 100, 200, 200});
  ASSERT_EQ(EventSystem::current(), events);
  EventSystem::current()->SetEnabled(false);
  // No event may be queued for later either: after the system is switched on again, the log starts
  // with the next press.
  Tap(1, {150, 150});
  EXPECT_TRUE(r->events.empty());
  EXPECT_EQ(EventSystem::current(), events) << "still reachable to switch it on again";

  EventSystem::current()->SetEnabled(true);
  Down(1, {150, 150});
  Frames();
  // No frame runs between this call and the check, so disabling itself has to send the release,
  // and without a click.
  EventSystem::current()->SetEnabled(false);  // mid-press
  EXPECT_EQ(r->events, (Strings{"down1", "up1"})) << "the press ends at once, no control stays held";
  Down(2, {150, 150});
  Frames();
  EventSystem::current()->SetEnabled(true);  // pointer 2 is down already: it belongs to no press
  // Pointer 1 had its press ended by the disabling and pointer 2 went down unseen, so neither
  // release may add an event.
  Up(1, {150, 150});
  Up(2, {150, 150});
  Frames();
  EXPECT_EQ(r->events, (Strings{"down1", "up1"}));
  Tap(1, {150, 150});
  EXPECT_EQ(r->events, (Strings{"down1", "up1", "down1", "up1", "click1"}));
}

TEST_F(EventSystemTest, DragPastTheThresholdTakesThePointerFromThePress) {
  RectTransform* list = Box("list", {0, 0, 800, 800});
  auto* drag = list->gameObject()->AddComponent<DragRecorder>();
  Recorder* item = Target("item", {100, 100, 200, 200}, list);
  Down(0, {150, 150});
  Frames();
  // The threshold is read from the event system, so the test holds for other values as long as the
  // 100-unit move below exceeds it.
  MoveTo(0, {150, 150 + events->dragThreshold * 0.5f});
  Frames();
  EXPECT_TRUE(drag->events.empty()) << "within the threshold nothing drags";
  // The move that crosses the threshold yields both "begin" and a first "drag"; the next move adds
  // the second "drag".
  MoveTo(0, {150, 250});
  Frames();
  MoveTo(0, {150, 300});
  Frames();
  Up(0, {150, 300});
  Frames();
  EXPECT_EQ(drag->events, (Strings{"begin", "drag", "drag", "end"}));
  // Movement is counted from the last position before the drag began, not from the press: 300 -
  // (150 + threshold / 2). With a threshold of 20 that would be 140.
  EXPECT_NEAR(drag->dragged.y, 150 - events->dragThreshold * 0.5f, 1e-3f);
  EXPECT_EQ(item->events, (Strings{"down0", "up0"})) << "the drag ended the press: no click";
}

TEST_F(EventSystemTest, MasksAndRaycastFlagsLimitWhatCanBeHit) {
  RectTransform* view = Box("view", {100, 100, 200, 200});
  view->gameObject()->AddComponent<RectMask2D>();
  Recorder* inside = Target("row", {0, 150, 200, 200}, view);  // half of it sticks out above the view
  Tap(0, {150, 380});                                          // on the row, outside the mask
  EXPECT_TRUE(inside->events.empty());
  Tap(0, {150, 280});
  EXPECT_EQ(inside->events.size(), 3u);

  inside->events.clear();
  // The row still draws but no longer takes part in hit testing, so the ray falls through to the
  // view's own image behind it.
  inside->gameObject()->GetComponent<Image>()->SetRaycastTarget(false);
  EXPECT_FALSE(events->RaycastTop({150, 280}) == inside->gameObject());
  EXPECT_EQ(events->RaycastTop({150, 280}), view->gameObject());
}

TEST_F(EventSystemTest, IsPointerOverGameObjectFollowsThePointer) {
  Target("panel", {100, 100, 200, 200});
  Down(3, {150, 150});
  Frames();
  EXPECT_TRUE(events->IsPointerOverGameObject(3));
  // The pointer is still held and its press still belongs to the panel; the answer goes by the
  // current position alone.
  MoveTo(3, {900, 900});
  Frames();
  EXPECT_FALSE(events->IsPointerOverGameObject(3));
  EXPECT_FALSE(events->IsPointerOverGameObject(4)) << "unknown pointer";
  Up(3, {900, 900});
  Frames();
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

TEST_F(EventSystemTest, OnlyTheLastEnabledEventSystemDispatches) {
  Recorder* r = Target("r", {100, 100, 200, 200});
  // The first event system stays enabled, so this also shows that two enabled ones do not both
  // deliver the same tap.
  EventSystem* second = GameObject::Create("second")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), second);
  Tap(0, {150, 150});
  EXPECT_EQ(r->events, (Strings{"down0", "up0", "click0"})) << "once, not once per event system";
  Destroy(second->gameObject());
  EXPECT_EQ(EventSystem::current(), events) << "destroyed: the other takes over at once";
  Tap(0, {150, 150});
  EXPECT_EQ(r->events.size(), 6u);
}

}  // namespace
}  // namespace eng::test
