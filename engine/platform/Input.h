#pragma once
// Keys, pointers (mouse and touches) and named controls, sampled once per frame.
//
// Everything that reaches the game — SDL events from the window, and synthetic input from the
// script player or a bot — is queued as it arrives and applied together in the EPhase::Input
// phase of the next frame, in arrival order. So GetKeyDown, GetControlDown, the touches and
// PointerEvents() all describe the same frame, and scripted input takes the path a player's does.
//
// Coordinates: canvas units (1242 x 2208) and view pixels, both measured with y UP from the
// bottom-left corner of the letterboxed view (see Screen.h and PointerEvent.h).
//
// Pointer ids: the mouse (left button) is pointer 0. Each SDL finger is given the lowest free id
// >= 1 when it touches and keeps it until it lifts. Presses of named controls that a screen has
// located on the canvas use ids from kFirstControlPointer up, one per control name.
//
// State is per Engine: it is created on first use and starts empty again when a new Engine exists.
// Main thread only.
#include <SDL_keycode.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/PointerEvent.h"

union SDL_Event;

namespace eng {

enum class ETouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger (or a scripted pointer >= 1) as it stands this frame. Ended / cancelled touches are
// listed in the frame they end and gone the frame after.
struct Touch {
  int fingerId = 0;
  Vec2 position;        // canvas units, y up
  Vec2 screenPosition;  // view pixels, y up
  Vec2 deltaPosition;   // canvas units moved since the previous frame
  ETouchPhase phase = ETouchPhase::Began;
};

// A named control a screen shows (a thumb button, a menu entry). When `locate` returns a canvas
// position, Input::SetControl presses it as a pointer at that point; otherwise (or with no
// binding at all) the press is only the control's own held/down/up state.
struct ControlBinding {
  std::function<std::optional<Vec2>()> locate;
};

class Input {
 public:
  static constexpr int kMousePointer = 0;
  static constexpr int kFirstControlPointer = 100;
  // Order of the system that applies the queued input within EPhase::Input: consumers of this
  // frame's input (the UI's event system) register with a higher order.
  static constexpr int kSystemOrder = -1000;

  // Keys by SDL keycode or by SDL key name ("Escape", "Left", "X"; any case). Unknown names read
  // false. The device's back key arrives as Escape.
  static bool GetKey(SDL_Keycode key);
  static bool GetKeyDown(SDL_Keycode key);
  static bool GetKeyUp(SDL_Keycode key);
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  // SDLK_UNKNOWN for a name SDL does not know. Each name is resolved once; later calls (and the
  // by-name reads above) cost a hash lookup.
  static SDL_Keycode KeyFromName(std::string_view name);

  // The mouse's left button (pointer 0). Other buttons read false.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();        // view pixels, y up (last known, pressed or not)
  static Vec2 mouseCanvasPosition();  // canvas units, y up

  static int touchCount();
  static Touch GetTouch(int index);  // 0 <= index < touchCount(), in id order
  static const std::vector<Touch>& touches();

  // Pointer changes of this frame (mouse, touches, located controls), in order: what the UI's
  // event system consumes. Valid from the Input phase until the next frame's Input phase.
  static const std::vector<PointerEvent>& PointerEvents();
  static bool IsPointerDown(int id);

  // Synthetic input, applied at the next Input phase like real events. Positions in canvas units.
  // A Down of a pointer already down moves it; a Move or Up of a pointer not down only updates its
  // position (the mouse hovers) and produces no event.
  static void InjectPointer(int id, EPointerPhase phase, Vec2 canvasPos);
  // False for an unknown key name (nothing is queued).
  static bool InjectKey(std::string_view name, bool down);
  static void InjectKey(SDL_Keycode key, bool down);

  // Named controls. A screen registers the controls it shows; the returned token unregisters.
  // A later registration of the same name takes over until it is unregistered.
  static int RegisterControl(std::string name, ControlBinding binding);
  static void UnregisterControl(int token);
  static bool HasControl(std::string_view name);
  static std::vector<std::string> ControlNames();
  // Presses (down) or releases a control from the next Input phase on; through its located
  // pointer when it has one (see ControlBinding).
  static void SetControl(std::string_view name, bool down);
  // Held / pressed this frame / released this frame, by SetControl or by a key bound to it.
  static bool GetControl(std::string_view name);
  static bool GetControlDown(std::string_view name);
  static bool GetControlUp(std::string_view name);
  // While the key is held the control reads held (X → "attack", Left → "left" and so on).
  static bool BindKey(std::string_view keyName, std::string controlName);

  // Platform side: one SDL event from the window's pump.
  static void HandleEvent(const SDL_Event& e);
  // Focus lost or window closing: every held pointer ends (cancelled Up), every key is released.
  static void ReleaseAll();
};

}  // namespace eng
