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
  out = {j[0].get<float>(), CanvasScaler::kReferenceHeight - j[1].get<float>()};
  return true;
}

}  // namespace

bool ScriptPlayer::Parse(const std::string& text, std::string& error) {
  steps_.clear();
  next_ = 0;
  std::istringstream in(text);
  std::string lineText;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    steps_.clear();
    return false;
  };
  while (std::getline(in, lineText)) {
    ++lineNo;
    if (lineText.find_first_not_of(" \t\r") == std::string::npos) continue;
    json j = json::parse(lineText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<long long>() < 0)
      return fail("needs \"frame\": a whole number >= 0");
    const long long frame = j["frame"].get<long long>();
    int pointer = 0;
    if (j.contains("pointer")) {
      if (!j["pointer"].is_number_integer() || j["pointer"].get<int>() < 0)
        return fail("\"pointer\" must be a whole number >= 0");
      pointer = j["pointer"].get<int>();
    }
    int actions = 0;
    for (const char* k : {"down", "up", "tap", "drag", "key", "keyup"}) actions += j.contains(k) ? 1 : 0;
    if (actions != 1) return fail("needs exactly one of down, up, tap, drag, key, keyup");

    if (j.contains("down") || j.contains("up")) {
      const bool down = j.contains("down");
      const json& n = j[down ? "down" : "up"];
      if (!n.is_string() || n.get<std::string>().empty()) return fail("a control name must be a non-empty text");
      steps_.push_back({frame, down ? EStep::ControlDown : EStep::ControlUp, n.get<std::string>(), 0, {}, {}});
    } else if (j.contains("key") || j.contains("keyup")) {
      const bool down = j.contains("key");
      const json& n = j[down ? "key" : "keyup"];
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
        if (!j["frames"].is_number_integer() || j["frames"].get<int>() < 1)
          return fail("\"frames\" must be a whole number >= 1");
        frames = j["frames"].get<int>();
      }
      steps_.push_back({frame, EStep::Pointer, {}, pointer, EPointerPhase::Down, a});
      for (int k = 1; k <= frames; ++k)
        steps_.push_back({frame + k,
                          EStep::Pointer,
                          {},
                          pointer,
                          EPointerPhase::Move,
                          Vec2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(frames))});
      steps_.push_back({frame + frames, EStep::Pointer, {}, pointer, EPointerPhase::Up, b});
    }
  }
  std::stable_sort(steps_.begin(), steps_.end(), [](const Step& x, const Step& y) { return x.frame < y.frame; });
  return true;
}

bool ScriptPlayer::Load(const std::filesystem::path& path, std::string& error) {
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
  if (!Parse(text.str(), error)) {
    error = path.string() + ": " + error;
    return false;
  }
  return true;
}

void ScriptPlayer::Apply(long long frame) {
  // Steps of earlier frames that were never reached (a script started late) are skipped.
  while (next_ < steps_.size() && steps_[next_].frame < frame) ++next_;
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

long long ScriptPlayer::LastFrame() const { return steps_.empty() ? -1 : steps_.back().frame; }

}  // namespace eng
