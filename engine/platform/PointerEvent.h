#pragma once
// One pointer change of this frame, as the UI event system consumes it (Input::PointerEvents()).
//
// Coordinates: `position` is in canvas units (reference 1242 x 2208), measured with y UP from the
// bottom-left corner of the letterboxed view, like the engine's world; `screenPosition` is the same
// point in view pixels (also y up from the view's bottom-left). Positions outside the view are
// reported as they are (possibly negative or beyond the canvas) so a drag that leaves the view
// still ends.
//
// Pointer ids: the mouse is pointer 0; each touch keeps a small id >= 1 for as long as the finger
// is down (the lowest free id is given on touch-down). Scripted input uses the same ids.
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

enum class EPointerPhase : std::uint8_t {
  Down,  // pressed this frame
  Move,  // moved while pressed (only produced when the position changed)
  Up,    // released this frame (or cancelled: see `cancelled`)
};

struct PointerEvent {
  int id = 0;  // 0 = mouse, >= 1 touches
  EPointerPhase phase = EPointerPhase::Down;
  Vec2 position;           // canvas units, y up
  Vec2 screenPosition;     // view pixels, y up
  Vec2 delta;              // canvas units moved since the previous event of this pointer (0 on Down)
  bool cancelled = false;  // an Up that the system produced (focus lost, window closed)
  long long frame = 0;     // Time::FrameCount() of the frame the event belongs to
};

// Width and height of the canvas reference resolution, in canvas units.
inline constexpr float kCanvasWidth = 1242.f;
inline constexpr float kCanvasHeight = 2208.f;

}  // namespace eng
