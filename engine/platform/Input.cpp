/*
 * Turns SDL events and injected input into one consistent snapshot per frame. Producers such as
 * HandleEvent, InjectKey and SetControl only append Pending entries to a queue. Commit, which S()
 * registers with the engine's Input phase, clears the previous frame's edges, replays the queue in
 * order and rebuilds the touch list. The getters then read that result, so nothing queued is
 * visible to them before the next Commit. All of this lives in one State tied to the current
 * Engine, except the key name cache, which lasts for the process.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"

namespace eng {
namespace {

// One queued change, applied at the next Input phase.
struct Pending {
  // The kind decides which fields count: Pointer reads id, phase, pos and cancelled; Key reads key
  // and down; Control reads control and down.
  enum class EKind { Pointer, Key, Control };
  explicit Pending(EKind k) : kind(k) {}
  EKind kind;
  int id = 0;
  EPointerPhase phase = EPointerPhase::Down;
  Vec2 pos;
  bool cancelled = false;
  SDL_Keycode key = SDLK_UNKNOWN;
  bool down = false;
  std::string control;
};

// The flags are not exclusive: a press and release applied by the same Commit leaves began and
// ended both true with down false.
struct PointerState {
  bool down = false;
  Vec2 pos;            // canvas units
  Vec2 framePos;       // position at the start of this frame (touch delta)
  bool began = false;  // went down this frame
  bool moved = false;
  bool ended = false;
  bool cancelled = false;
};

// held lasts across frames, while down and up live until the next Commit and can both be true
// after a quick tap.
struct ControlState {
  bool held = false, down = false, up = false;
};

struct Registered {
  int token;
  std::string name;
  ControlBinding binding;
};

struct State {
  Engine* engine = nullptr;
  std::weak_ptr<void> systemAlive;  // expires with the Input system (that is, with its Engine)
  std::vector<Pending> pending;
  // held carries over from frame to frame; downNow and upNow are the edges found by the latest
  // Commit.
  std::set<SDL_Keycode> held, downNow, upNow;
  std::map<int, PointerState> pointers;
  std::vector<PointerEvent> events;
  std::vector<Touch> touches;
  std::unordered_map<std::string, ControlState> controls;
  std::vector<Registered> registry;
  // Entries are not removed while this State lives, so a control name keeps the same pointer id.
  std::unordered_map<std::string, int> controlPointerIds;
  // A multimap, because one key may drive several controls; several keys may also drive the same
  // control.
  std::multimap<SDL_Keycode, std::string> keyBindings;
  // Updated as soon as a finger event arrives, not at Commit, so later events in the same batch
  // already find their id.
  std::map<SDL_FingerID, int> fingerIds;
  Vec2 mouseCanvas;
  int nextToken = 1;
};

void Commit();

// The current engine's state; a new Engine (a new test, a restart) starts from nothing. A new
// Engine may sit at the address of the last one, so the state also watches its own system: the
// system's function dies with the Engine that held it.
State& S() {
  static std::unique_ptr<State> state;
  static State detached;  // used while no Engine exists (nothing is ever committed)
  if (!Engine::Exists()) return detached;
  Engine* e = &Engine::Get();
  // The address check alone misses a new Engine built where the old one stood; the expired weak
  // pointer catches that case.
  if (!state || state->engine != e || state->systemAlive.expired()) {
    state = std::make_unique<State>();
    state->engine = e;
    // After this function returns, the registered lambda is what keeps this value alive. State
    // must hold it weakly, or it would never expire.
    auto alive = std::make_shared<int>(0);
    state->systemAlive = alive;
    e->AddSystem(
        EPhase::Input, [alive] { Commit(); }, Input::kSystemOrder);
  }
  return *state;
}

void EmitEvent(State& s, int id, EPointerPhase phase, Vec2 pos, Vec2 delta, bool cancelled) {
  // Several moves of one pointer within a frame reach the UI as one.
  if (phase == EPointerPhase::Move) {
    // Searches back for this pointer's latest event, skipping other pointers. Moves from (0,0) to
    // (3,0) and then (5,0) become one Move with delta (5,0) at (5,0).
    for (auto it = s.events.rbegin(); it != s.events.rend(); ++it) {
      if (it->id != id) continue;
      if (it->phase == EPointerPhase::Move) {
        it->delta += delta;
        it->position = pos;
        it->screenPosition = Screen::CanvasToView(pos);
        return;
      }
      // The latest event is a Down or an Up. Merging into a Move before it would put the movement
      // on the wrong side of the press or release.
      break;
    }
  }
  PointerEvent ev;
  ev.id = id;
  ev.phase = phase;
  ev.position = pos;
  ev.screenPosition = Screen::CanvasToView(pos);
  ev.delta = delta;
  ev.cancelled = cancelled;
  ev.frame = Time::FrameCount();
  s.events.push_back(ev);
}

void ApplyPointer(State& s, const Pending& p) {
  PointerState& ps = s.pointers[p.id];
  if (p.id == Input::kMousePointer) s.mouseCanvas = p.pos;
  switch (p.phase) {
    case EPointerPhase::Down:
      // A Down while already down counts as a move, so the UI gets no second Down without an Up
      // between.
      if (ps.down) {
        if (!(ps.pos == p.pos)) {
          EmitEvent(s, p.id, EPointerPhase::Move, p.pos, p.pos - ps.pos, false);
          ps.moved = true;
        }
        ps.pos = p.pos;
        return;
      }
      // A fresh press drops all old flags. Setting framePos to the press point keeps the jump from
      // the pointer's former position out of the touch's deltaPosition.
      ps = PointerState{};
      ps.down = ps.began = true;
      ps.pos = ps.framePos = p.pos;
      EmitEvent(s, p.id, EPointerPhase::Down, p.pos, {}, false);
      return;
    case EPointerPhase::Move:
      if (ps.down && !(ps.pos == p.pos)) {
        EmitEvent(s, p.id, EPointerPhase::Move, p.pos, p.pos - ps.pos, false);
        ps.moved = true;
      }
      ps.pos = p.pos;
      return;
    case EPointerPhase::Up:
      // An Up without a press only records the position and emits nothing.
      if (!ps.down) {
        ps.pos = p.pos;
        return;
      }
      // Must come before pos is overwritten: the Up event's delta carries the last stretch of
      // movement, for which no separate Move is sent.
      EmitEvent(s, p.id, EPointerPhase::Up, p.pos, p.pos - ps.pos, p.cancelled);
      ps.pos = p.pos;
      ps.down = false;
      ps.ended = true;
      ps.cancelled = p.cancelled;
      return;
  }
}

// Runs once per Input phase. The edges must be cleared before the queue is replayed, and the
// touches built after it, since they summarise the final pointer states.
void Commit() {
  State& s = S();
  s.downNow.clear();
  s.upNow.clear();
  s.events.clear();
  for (auto& [name, c] : s.controls) c.down = c.up = false;
  // Pointers that ended last frame are forgotten (the mouse keeps its position).
  for (auto it = s.pointers.begin(); it != s.pointers.end();) {
    if (!it->second.down && it->first != Input::kMousePointer) {
      it = s.pointers.erase(it);
      continue;
    }
    // Taken before the replay, so that pos minus framePos afterwards is the movement of this frame
    // alone.
    it->second.framePos = it->second.pos;
    it->second.began = it->second.moved = it->second.ended = it->second.cancelled = false;
    ++it;
  }

  // The queue is moved to a local and cleared, because a moved-from vector has no guaranteed
  // content. Whatever is queued from here on waits for the next Commit.
  auto pending = std::move(s.pending);
  s.pending.clear();
  for (const Pending& p : pending) {
    switch (p.kind) {
      case Pending::EKind::Pointer:
        ApplyPointer(s, p);
        break;
      case Pending::EKind::Key:
        if (p.down) {
          // insert reports true just for a key that was not held, so a repeated down makes no new
          // edge. A tap within one batch ends up in both downNow and upNow but not in held.
          if (s.held.insert(p.key).second) s.downNow.insert(p.key);
        } else if (s.held.erase(p.key) > 0) {
          s.upNow.insert(p.key);
        }
        break;
      case Pending::EKind::Control: {
        ControlState& c = s.controls[p.control];
        if (p.down && !c.held)
          c.held = c.down = true;
        else if (!p.down && c.held) {
          c.held = false;
          c.up = true;
        }
        break;
      }
    }
  }

  s.touches.clear();
  // The map iterates in ascending id, which gives touches its order. Ended pointers are still
  // included because their entries stay until the next Commit.
  for (const auto& [id, ps] : s.pointers) {
    if (id == Input::kMousePointer || !(ps.down || ps.ended)) continue;
    Touch t;
    t.fingerId = id;
    t.position = ps.pos;
    t.screenPosition = Screen::CanvasToView(ps.pos);
    t.deltaPosition = ps.pos - ps.framePos;
    // The tests run by priority: a touch that began and ended in the same frame is listed as
    // Ended, and one that began and moved as Began.
    if (ps.ended)
      t.phase = ps.cancelled ? ETouchPhase::Canceled : ETouchPhase::Ended;
    else if (ps.began)
      t.phase = ETouchPhase::Began;
    else if (ps.moved)
      t.phase = ETouchPhase::Moved;
    else
      t.phase = ETouchPhase::Stationary;
    s.touches.push_back(t);
  }
}

void QueuePointer(int id, EPointerPhase phase, Vec2 pos, bool cancelled = false) {
  Pending p(Pending::EKind::Pointer);
  p.id = id;
  p.phase = phase;
  p.pos = pos;
  p.cancelled = cancelled;
  S().pending.push_back(std::move(p));
}

// Searches from the back so that the newest registration of a name wins. The result points into
// the registry and is invalid once that vector changes.
const Registered* FindControl(const State& s, std::string_view name) {
  for (auto it = s.registry.rbegin(); it != s.registry.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

// Whether the pointer will be down once the queued changes are applied.
bool PointerWillBeDown(const State& s, int id) {
  // Starts from the committed state and lets each queued Down or Up override it. A pointer that is
  // up with Down then Up queued gives false; with only Down queued, true.
  auto it = s.pointers.find(id);
  bool down = it != s.pointers.end() && it->second.down;
  for (const Pending& p : s.pending)
    if (p.kind == Pending::EKind::Pointer && p.id == id && p.phase != EPointerPhase::Move)
      down = p.phase == EPointerPhase::Down;
  return down;
}

// The caller picks the key set (held, downNow or upNow), and that choice decides whether this
// answers held, pressed or released.
bool KeyBoundControl(const State& s, std::string_view name, const std::set<SDL_Keycode>& keys) {
  for (const auto& [key, control] : s.keyBindings)
    if (control == name && keys.count(key) > 0) return true;
  return false;
}

}  // namespace

SDL_Keycode Input::KeyFromName(std::string_view name) {
  if (name.empty()) return SDLK_UNKNOWN;
  // SDL compares a name against every key's; the game reads the same few keys by name every frame,
  // so each name is resolved once for the whole process (names and keycodes never change).
  struct NameHash {
    using is_transparent = void;
    // Together with is_transparent and std::equal_to<>, this lets find take a string_view without
    // building a std::string on each lookup.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  static std::unordered_map<std::string, SDL_Keycode, NameHash, std::equal_to<>> resolved;
  if (auto it = resolved.find(name); it != resolved.end()) return it->second;
  const SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
  // Unknown names are cached too, as SDLK_UNKNOWN, so they are not searched for again.
  resolved.emplace(std::string(name), key);
  return key;
}

bool Input::GetKey(SDL_Keycode key) { return S().held.count(key) > 0; }
bool Input::GetKeyDown(SDL_Keycode key) { return S().downNow.count(key) > 0; }
bool Input::GetKeyUp(SDL_Keycode key) { return S().upNow.count(key) > 0; }
bool Input::GetKey(std::string_view name) {
  SDL_Keycode k = KeyFromName(name);
  return k != SDLK_UNKNOWN && GetKey(k);
}
bool Input::GetKeyDown(std::string_view name) {
  SDL_Keycode k = KeyFromName(name);
  return k != SDLK_UNKNOWN && GetKeyDown(k);
}
bool Input::GetKeyUp(std::string_view name) {
  SDL_Keycode k = KeyFromName(name);
  return k != SDLK_UNKNOWN && GetKeyUp(k);
}

bool Input::GetMouseButton(int button) { return button == 0 && IsPointerDown(kMousePointer); }
bool Input::GetMouseButtonDown(int button) {
  if (button != 0) return false;
  auto& p = S().pointers;
  auto it = p.find(kMousePointer);
  return it != p.end() && it->second.began;
}
bool Input::GetMouseButtonUp(int button) {
  if (button != 0) return false;
  auto& p = S().pointers;
  auto it = p.find(kMousePointer);
  return it != p.end() && it->second.ended;
}
Vec2 Input::mousePosition() { return Screen::CanvasToView(S().mouseCanvas); }
Vec2 Input::mouseCanvasPosition() { return S().mouseCanvas; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& t = S().touches;
  // An index out of range yields a default Touch, whose phase reads Began and whose fingerId is 0.
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
const std::vector<PointerEvent>& Input::PointerEvents() { return S().events; }
bool Input::IsPointerDown(int id) {
  auto& p = S().pointers;
  auto it = p.find(id);
  return it != p.end() && it->second.down;
}

void Input::InjectPointer(int id, EPointerPhase phase, Vec2 canvasPos) { QueuePointer(id, phase, canvasPos); }

bool Input::InjectKey(std::string_view name, bool down) {
  SDL_Keycode k = KeyFromName(name);
  if (k == SDLK_UNKNOWN) return false;
  InjectKey(k, down);
  return true;
}

void Input::InjectKey(SDL_Keycode key, bool down) {
  Pending p(Pending::EKind::Key);
  // Real key events pass through here as well, so held and the edge sets contain Escape and never
  // SDLK_AC_BACK.
  p.key = key == SDLK_AC_BACK ? SDLK_ESCAPE : key;
  p.down = down;
  S().pending.push_back(std::move(p));
}

int Input::RegisterControl(std::string name, ControlBinding binding) {
  State& s = S();
  const int token = s.nextToken++;
  // Names may repeat; the token is what tells registrations apart, so removing the newest brings
  // the earlier one back into effect.
  s.registry.push_back({token, std::move(name), std::move(binding)});
  return token;
}

void Input::UnregisterControl(int token) {
  std::erase_if(S().registry, [token](const Registered& r) { return r.token == token; });
}

bool Input::HasControl(std::string_view name) { return FindControl(S(), name) != nullptr; }

std::vector<std::string> Input::ControlNames() {
  std::vector<std::string> names;
  for (const Registered& r : S().registry)
    if (std::find(names.begin(), names.end(), r.name) == names.end()) names.push_back(r.name);
  return names;
}

// Queues the control's own change in every case and, where a position is known, a matching pointer
// change, so the UI sees a press at that point.
void Input::SetControl(std::string_view name, bool down) {
  State& s = S();
  Pending p(Pending::EKind::Control);
  p.control = std::string(name);
  p.down = down;
  s.pending.push_back(p);

  auto [idIt, inserted] = s.controlPointerIds.try_emplace(std::string(name), 0);
  // try_emplace has already grown the map, hence the minus one: the first name gets 100 + 1 - 1 =
  // 100, the second 101.
  if (inserted) idIt->second = kFirstControlPointer + static_cast<int>(s.controlPointerIds.size()) - 1;
  const int pointer = idIt->second;
  if (down) {
    const Registered* r = FindControl(s, name);
    if (!r || !r->binding.locate) return;
    // locate runs now, not at Commit, so the press lands where the control is at the time of this
    // call.
    if (std::optional<Vec2> at = r->binding.locate()) QueuePointer(pointer, EPointerPhase::Down, *at);
  } else if (PointerWillBeDown(s, pointer)) {
    // Lift where it was pressed: the control may have moved, the finger has not.
    Vec2 at = s.pointers.count(pointer) ? s.pointers[pointer].pos : Vec2{};
    // The last queued position overrides the committed one, so a press and release queued in the
    // same frame lift at the press point.
    for (const Pending& q : s.pending)
      if (q.kind == Pending::EKind::Pointer && q.id == pointer) at = q.pos;
    QueuePointer(pointer, EPointerPhase::Up, at);
  }
}

bool Input::GetControl(std::string_view name) {
  State& s = S();
  auto it = s.controls.find(std::string(name));
  return (it != s.controls.end() && it->second.held) || KeyBoundControl(s, name, s.held);
}
bool Input::GetControlDown(std::string_view name) {
  State& s = S();
  auto it = s.controls.find(std::string(name));
  // The two sources keep separate edges: pressing a bound key reads as down even while SetControl
  // already holds the control.
  return (it != s.controls.end() && it->second.down) || KeyBoundControl(s, name, s.downNow);
}
bool Input::GetControlUp(std::string_view name) {
  State& s = S();
  auto it = s.controls.find(std::string(name));
  return (it != s.controls.end() && it->second.up) || KeyBoundControl(s, name, s.upNow);
}

bool Input::BindKey(std::string_view keyName, std::string controlName) {
  SDL_Keycode k = KeyFromName(keyName);
  if (k == SDLK_UNKNOWN) return false;
  // Bindings skip the queue: if the key is already held, the control reads held at once.
  S().keyBindings.emplace(k, std::move(controlName));
  return true;
}

void Input::HandleEvent(const SDL_Event& e) {
  State& s = S();
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat == 0) InjectKey(e.key.keysym.sym, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also reports touches as mouse events with this id. They arrive as finger events too,
      // so taking both would create two pointers for one finger.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      QueuePointer(
          kMousePointer, e.type == SDL_MOUSEBUTTONDOWN ? EPointerPhase::Down : EPointerPhase::Up,
          Screen::ViewToCanvas(Screen::WindowToView(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      QueuePointer(
          kMousePointer, EPointerPhase::Move,
          Screen::ViewToCanvas(Screen::WindowToView(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))));
      break;
    case SDL_FINGERDOWN: {
      int id = 1;
      // Restarts the scan after each bump, because the map is ordered by SDL finger id, not by our
      // ids. With 2 and 1 stored in that order, id goes 1, 2, 3 and stops at 3.
      for (bool taken = true; taken;) {
        taken = false;
        for (const auto& [finger, used] : s.fingerIds)
          if (used == id) {
            taken = true;
            ++id;
            break;
          }
      }
      s.fingerIds[e.tfinger.fingerId] = id;
      QueuePointer(id, EPointerPhase::Down, Screen::ViewToCanvas(Screen::NormalizedToView(e.tfinger.x, e.tfinger.y)));
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto it = s.fingerIds.find(e.tfinger.fingerId);
      // After ReleaseAll clears the map, a finger still on the screen is ignored here until it
      // touches again.
      if (it == s.fingerIds.end()) break;
      // Copied before the erase below, which invalidates the iterator.
      const int id = it->second;
      const bool up = e.type == SDL_FINGERUP;
      if (up) s.fingerIds.erase(it);
      QueuePointer(id, up ? EPointerPhase::Up : EPointerPhase::Move,
                   Screen::ViewToCanvas(Screen::NormalizedToView(e.tfinger.x, e.tfinger.y)));
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      break;
    default:
      break;
  }
}

// Queues releases instead of changing state, so held keys and pointers still read as held until
// the next Commit.
void Input::ReleaseAll() {
  State& s = S();
  for (const auto& [id, ps] : s.pointers)
    if (PointerWillBeDown(s, id)) QueuePointer(id, EPointerPhase::Up, ps.pos, true);
  s.fingerIds.clear();
  // InjectKey only appends to pending, so held does not change while it is being iterated.
  for (SDL_Keycode k : s.held) InjectKey(k, false);
  for (const auto& [name, c] : s.controls)
    if (c.held) {
      // down is left at its default of false, which makes this entry a release.
      Pending p(Pending::EKind::Control);
      p.control = name;
      s.pending.push_back(std::move(p));
    }
}

}  // namespace eng
