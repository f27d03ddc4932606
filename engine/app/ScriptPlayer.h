#pragma once
// Plays an input script: JSON lines, each applied at the start of its frame through Input's
// synthetic path (so scripted input is seen exactly as a player's).
//
//   {"frame":120,"down":"attack"}            press a named control
//   {"frame":125,"up":"attack"}              release it
//   {"frame":200,"tap":[621,1800]}           pointer down at frame F, up at F+1 (same point)
//   {"frame":210,"drag":[[x0,y0],[x1,y1]],"frames":10}
//                                            down at p0 on frame F, a move on each of frames
//                                            F+1..F+N towards p1 (evenly spaced, the last on p1),
//                                            up at p1 on frame F+N; "frames" defaults to 10
//   {"frame":300,"key":"Left"}               key down (SDL key name)
//   {"frame":301,"keyup":"Left"}             key up
// Positions are canvas units (1242 x 2208) with the origin at the TOP-left and y down, as one reads
// them off a screenshot scaled to 1242 x 2208; they reach the input path (y up, see Input.h)
// flipped. Tap and drag use pointer 0
// unless "pointer":N. Blank lines are skipped. `frame` is Time::FrameCount() of the frame the line
// applies to (the first frame is 0).
//
// Refused, with the line's number: a frame above kMaxFrame or one the run never reaches (Limits),
// a drag of more than kMaxDragFrames frames or one that ends after the run, a pointer outside
// 0..kMaxPointer, and a control name the program does not declare (Limits::isControl).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/PointerEvent.h"

namespace eng {

class ScriptPlayer {
 public:
  static constexpr long long kMaxFrame = 1'000'000'000'000LL;  // the largest --frames
  static constexpr int kMaxDragFrames = 3600;                  // a minute at 60 frames a second
  static constexpr int kMaxPointer = 99;  // ids from Input::kFirstControlPointer up are the controls'

  // What the run allows.
  struct Limits {
    std::optional<long long> runFrames;  // --frames: frames 0..runFrames-1 run; none: unbounded
    // Whether a control name exists; none: every name is taken as it stands.
    std::function<bool(std::string_view)> isControl;
  };

  // Parses a whole script. False with `error` ("line 3: ...") on the first bad line.
  bool Parse(const std::string& text, std::string& error, const Limits& limits = {});
  // Reads and parses a file; an unreadable file is an error too.
  bool Load(const std::filesystem::path& path, std::string& error, const Limits& limits = {});

  // Injects everything due at `frame` (call once per frame before the engine's Tick).
  void Apply(long long frame);
  // Frame of the last scheduled input (-1 for an empty script).
  long long LastFrame() const;
  bool Empty() const { return steps_.empty(); }

 private:
  enum class EStep { ControlDown, ControlUp, Pointer, KeyDown, KeyUp };
  struct Step {
    long long frame = 0;
    EStep kind = EStep::Pointer;
    std::string name;  // control or key
    int pointer = 0;
    EPointerPhase phase = EPointerPhase::Down;
    Vec2 pos;
  };
  std::vector<Step> steps_;  // sorted by frame, stable (file order within a frame)
  std::size_t next_ = 0;
};

}  // namespace eng
