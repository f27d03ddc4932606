/*
 * Turns a text of JSON lines into a flat list of timed input steps, then feeds those steps to
 * Input frame by frame. Load reads a file and hands its text to Parse, which checks each line,
 * expands taps and drags into single pointer steps and sorts the result by frame. Apply walks the
 * list with the cursor next_, which it moves only forward, so frames must be passed in rising
 * order; a new Parse empties the list and rewinds the cursor. A rejected line leaves the list
 * empty, so a script is never played in part.
 */
#include "engine/app/ScriptPlayer.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Input.h"
#include "engine/ui/CanvasScaler.h"

namespace eng {
namespace {

using nlohmann::json;

// A script point (canvas units, origin top-left, y down: as read off a screenshot scaled to
// 1242 x 2208) as the input path takes it (y up from the bottom-left).
bool ReadPoint(const json& j, Vec2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  // Flips y: with a reference height of 2208, the script point [621, 1800] becomes (621, 408).
  out = {j[0].get<float>(), CanvasScaler::kReferenceHeight - j[1].get<float>()};
  return true;
}

// A whole number in min..max under `key`; nullopt for any other value (a fraction, a text, a number
// past the range, one past 64 bits).
std::optional<long long> WholeIn(const json& j, const char* key, long long min, long long max) {
  // The key must exist: operator[] on a const json does not insert a missing one, and reading it
  // is undefined. Callers test contains() first.
  const json& v = j[key];
  if (!v.is_number_integer()) return std::nullopt;
  // A value such as 2^63 fits only the unsigned type and would turn negative when read as long
  // long, so it is compared unsigned first. The cast of max needs max >= 0.
  if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(max)) return std::nullopt;
  const long long n = v.get<long long>();
  if (n < min || n > max) return std::nullopt;
  return n;
}

}  // namespace

bool ScriptPlayer::Parse(const std::string& text, std::string& error, const Limits& limits) {
  steps_.clear();
  next_ = 0;
  std::istringstream in(text);
  std::string lineText;
  int lineNo = 0;
  // Captures lineNo by reference, so the message names the line being read when it is called.
  // Returns false so that a check can end with "return fail(...)".
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    steps_.clear();
    return false;
  };
  while (std::getline(in, lineText)) {
    ++lineNo;
    // '\r' is in the set because the stream splits at '\n' only: a blank line of a CRLF file still
    // holds one.
    if (lineText.find_first_not_of(" \t\r") == std::string::npos) continue;
    // The false turns exceptions off; malformed text comes back as a discarded value, tested next.
    json j = json::parse(lineText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    const auto frameValue = j.contains("frame") ? WholeIn(j, "frame", 0, kMaxFrame) : std::nullopt;
    if (!frameValue) return fail("needs \"frame\": a whole number from 0 to " + std::to_string(kMaxFrame));
    const long long frame = *frameValue;
    // With runFrames 300 the last frame is 299, so 300 is already refused.
    if (limits.runFrames && frame >= *limits.runFrames)
      return fail("frame " + std::to_string(frame) + " is never reached (--frames " +
                  std::to_string(*limits.runFrames) + " runs frames 0.." + std::to_string(*limits.runFrames - 1) + ")");
    // Read for every kind of line, so a bad "pointer" is refused even beside a key or control,
    // which do not use it.
    int pointer = 0;
    if (j.contains("pointer")) {
      const auto p = WholeIn(j, "pointer", 0, kMaxPointer);
      if (!p) return fail("\"pointer\" must be a whole number from 0 to " + std::to_string(kMaxPointer));
      pointer = static_cast<int>(*p);
    }
    int actions = 0;
    // Counting catches both faults at once: a line with "down" and "up" gives 2, a line with no
    // action gives 0.
    for (const char* k : {"down", "up", "tap", "drag", "key", "keyup"}) actions += j.contains(k) ? 1 : 0;
    if (actions != 1) return fail("needs exactly one of down, up, tap, drag, key, keyup");

    if (j.contains("down") || j.contains("up")) {
      const bool down = j.contains("down");
      const json& n = j[down ? "down" : "up"];
      if (!n.is_string() || n.get<std::string>().empty()) return fail("a control name must be a non-empty text");
      if (limits.isControl && !limits.isControl(n.get<std::string>())) return fail("unknown control " + n.dump());
      steps_.push_back({frame, down ? EStep::ControlDown : EStep::ControlUp, n.get<std::string>(), 0, {}, {}});
    } else if (j.contains("key") || j.contains("keyup")) {
      const bool down = j.contains("key");
      const json& n = j[down ? "key" : "keyup"];
      // KeyFromName gives 0 for a name it does not know, so Apply gets only names that passed
      // here.
      if (!n.is_string() || Input::KeyFromName(n.get<std::string>()) == 0) return fail("unknown key " + n.dump());
      steps_.push_back({frame, down ? EStep::KeyDown : EStep::KeyUp, n.get<std::string>(), 0, {}, {}});
    } else if (j.contains("tap")) {
      Vec2 p;
      if (!ReadPoint(j["tap"], p)) return fail("\"tap\" must be [x, y]");
      steps_.push_back({frame, EStep::Pointer, {}, pointer, EPointerPhase::Down, p});
      steps_.push_back({frame + 1, EStep::Pointer, {}, pointer, EPointerPhase::Up, p});
    } else {
      const json& d = j["drag"];
      Vec2 a, b;
      if (!d.is_array() || d.size() != 2 || !ReadPoint(d[0], a) || !ReadPoint(d[1], b))
        return fail("\"drag\" must be [[x0, y0], [x1, y1]]");
      int frames = 10;
      if (j.contains("frames")) {
        const auto n = WholeIn(j, "frames", 1, kMaxDragFrames);
        if (!n) return fail("\"frames\" must be a whole number from 1 to " + std::to_string(kMaxDragFrames));
        frames = static_cast<int>(*n);
      }
      // A drag from frame 210 over 10 frames ends at 220; with runFrames 220 the last frame is
      // 219, so its release would never be applied.
      if (limits.runFrames && frame + frames >= *limits.runFrames)
        return fail("the drag ends at frame " + std::to_string(frame + frames) + ", after the run (--frames " +
                    std::to_string(*limits.runFrames) + ")");
      steps_.push_back({frame, EStep::Pointer, {}, pointer, EPointerPhase::Down, a});
      // Starts at 1 because frame F already has the press at a. From x 100 to x 200 over 10
      // frames, k = 3 gives 130, and k = 10 gives b.
      for (int k = 1; k <= frames; ++k)
        steps_.push_back({frame + k,
                          EStep::Pointer,
                          {},
                          pointer,
                          EPointerPhase::Move,
                          Vec2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(frames))});
      // Shares its frame with the last move and must be added after it, so the pointer reaches b
      // before it is released.
      steps_.push_back({frame + frames, EStep::Pointer, {}, pointer, EPointerPhase::Up, b});
    }
  }
  // Lines may come in any frame order, and a drag's later steps can overlap the lines after it.
  // The sort must be stable to keep move before release, and file order, within a frame.
  std::stable_sort(steps_.begin(), steps_.end(), [](const Step& x, const Step& y) { return x.frame < y.frame; });
  return true;
}

bool ScriptPlayer::Load(const std::filesystem::path& path, std::string& error, const Limits& limits) {
  // Taking an error_code keeps is_regular_file from throwing. The check also turns away
  // directories, which some platforms let a stream open.
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  if (!std::filesystem::is_regular_file(path, ec) || !in) {
    error = "cannot read the input script '" + path.string() + "'";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = "cannot read the input script '" + path.string() + "'";
    return false;
  }
  if (!Parse(text.str(), error, limits)) {
    error = path.string() + ": " + error;
    return false;
  }
  return true;
}

void ScriptPlayer::Apply(long long frame) {
  // Steps of earlier frames that were never reached (a script started late) are skipped.
  while (next_ < steps_.size() && steps_[next_].frame < frame) ++next_;
  // Leaves next_ on the first step later than `frame`, so a second call for the same frame injects
  // nothing.
  for (; next_ < steps_.size() && steps_[next_].frame == frame; ++next_) {
    const Step& s = steps_[next_];
    switch (s.kind) {
      case EStep::ControlDown:
        Input::SetControl(s.name, true);
        break;
      case EStep::ControlUp:
        Input::SetControl(s.name, false);
        break;
      case EStep::KeyDown:
        Input::InjectKey(s.name, true);
        break;
      case EStep::KeyUp:
        Input::InjectKey(s.name, false);
        break;
      case EStep::Pointer:
        Input::InjectPointer(s.pointer, s.phase, s.pos);
        break;
    }
  }
}

// The last element holds the highest frame because Parse sorted the list.
long long ScriptPlayer::LastFrame() const { return steps_.empty() ? -1 : steps_.back().frame; }

}  // namespace eng
