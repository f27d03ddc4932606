#pragma once
// The canvas module's per-Engine state and its place in the frame:
//   Input phase, order kInputOrder (after the platform's input commit): the current EventSystem
//       consumes this frame's pointer events;
//   AfterUpdate phase, order kLayoutOrder (after tweens): the layout pass, so LateUpdate code
//       (ScrollRect) sees this frame's sizes;
//   Render phase, order RenderWorld::kCanvasOrder (after the world): the layout pass again, then
//       every canvas layer is drawn into Renderer2D::Current() when it has a target.
// The frame's layout passes run only when something they read changed since the last pass: the
// object structure (Object::StructureVersion: parents, order, active and enabled flags, components,
// destruction), a layout input (MarkLayoutChanged: rectangles, texts, sprites) or a layout
// component's fields (LayoutSettings fingerprints). A pass that
// moves or resizes anything counts as a change itself, so layouts that settle over several passes
// still get them; once a pass changes nothing, an idle screen costs no layout at all.
// The state is made on first use and starts empty again with each new Engine.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Canvas;
class EventSystem;
class Graphic;
class Renderer2D;

// One graphic as the canvas draws it this frame, with what the objects above it impose.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  Canvas* layer = nullptr;     // the canvas layer it belongs to
  float alpha = 1;             // product of the CanvasGroup alphas above (and on) its object
  bool blocksRaycasts = true;  // every CanvasGroup above blocks raycasts
  bool interactable = true;    // every CanvasGroup above is interactable
  bool clipped = false;        // a mask above clips it to `clip` (canvas units)
  Rect clip{};
  bool hidden = false;  // on a Mask object that does not show its graphic
};

class UiSystem {
 public:
  static constexpr int kInputOrder = 0;
  static constexpr int kLayoutOrder = 1000;

  static UiSystem& Get();

  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  // Canvas layers (root canvases and nested ones overriding sorting), in drawing order.
  std::vector<Canvas*> DrawOrder() const;
  std::uint64_t NextSeq() { return ++seq_; }

  void AddEventSystem(EventSystem* e);
  void RemoveEventSystem(EventSystem* e);
  void MakeCurrent(EventSystem* e);
  EventSystem* currentEventSystem() const;

  // Layout of every canvas (see ILayoutController), then the Transforms brought up to date.
  void LayoutAll();
  // LayoutAll when something changed since the last pass (see the top); whether it ran.
  bool LayoutIfChanged();
  // A layout input changed: RectTransform, Text and Image setters call it (a layout component's
  // public fields are watched through their fingerprints instead).
  static void MarkLayoutChanged() { ++layoutChanges_; }
  int layoutPasses() const { return layoutPasses_; }  // passes run so far (tests)
  // The graphics of one layer, in drawing order (nested layers excluded).
  std::vector<UiDrawItem> Collect(Canvas* layer) const;
  // Every graphic that a pointer at this canvas point hits, topmost first: raycast targets only,
  // under groups that block raycasts and inside the masks above them.
  std::vector<UiDrawItem> RaycastAll(Vec2 canvasPoint) const;
  // Draws every layer through `r` (no-op without a target).
  void DrawAll(Renderer2D& r);
  // Graphics drawn by the last DrawAll (tests).
  int lastDrawnCount() const { return lastDrawn_; }

 private:
  std::vector<Canvas*> canvases_;
  std::vector<EventSystem*> eventSystems_;
  EventSystem* current_ = nullptr;
  std::uint64_t seq_ = 0;
  int lastDrawn_ = 0;
  int layoutPasses_ = 0;
  bool laidOut_ = false;
  std::uint64_t structureSeen_ = 0, changesSeen_ = 0, settingsSeen_ = 0;  // when the last pass began
  static inline std::uint64_t layoutChanges_ = 0;
};

}  // namespace eng
