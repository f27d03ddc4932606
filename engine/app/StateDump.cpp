/*
 * Keeps one process-wide recording state: registered fields, queued events and an optional file.
 * Start or StartInMemory turns recording on, Event queues entries while it is on, and Line joins
 * the fixed values, the fields' results and the queued events into one object, emptying the queue.
 * WriteLine sends that object to the file. Nothing here takes a lock, so calls must not overlap
 * across threads.
 */
#include "engine/app/StateDump.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

// Line() sets these keys itself; a field of the same name would overwrite the value or be
// overwritten by it.
constexpr std::string_view kFixed[] = {"frame", "time", "realtime", "timeScale", "scene", "events"};

struct DumpState {
  std::vector<std::pair<std::string, StateDump::FieldFn>> fields;  // in registration order
  nlohmann::json events = nlohmann::json::array();
  std::unique_ptr<std::ofstream> file;
  bool active = false;
  bool inLogEvent = false;
  Event<ELogLevel, const std::string&>::Token logToken = 0;
};

// Created at first use, so fields can be registered even while other static objects are being
// initialised.
DumpState& D() {
  static DumpState d;
  return d;
}

// Subscribes once and stays subscribed through Stop and Reset; the callback checks `active`
// instead. A second subscription would record each error twice.
void ListenToLog() {
  DumpState& d = D();
  if (d.logToken != 0) return;
  d.logToken = Log::OnLine().Subscribe([](ELogLevel level, const std::string& text) {
    if (level != ELogLevel::Error || !D().active || D().inLogEvent) return;
    D().inLogEvent = true;  // a field that logs while the line is built must not recurse
    StateDump::Event("log", {{"level", "error"}, {"text", text}});
    D().inLogEvent = false;
  });
}

// The frame an event or line belongs to: the frame running now, else the one just run.
long long CurrentFrame() {
  // With a count of 5 this gives 5 inside a frame and 4 between frames; before the first frame it
  // stays 0.
  const long long n = Time::FrameCount();
  if (Engine::Exists() && Engine::Get().InFrame()) return n;
  return n > 0 ? n - 1 : 0;
}

}  // namespace

bool StateDump::AddField(std::string name, FieldFn fn) {
  if (std::find(std::begin(kFixed), std::end(kFixed), name) != std::end(kFixed)) {
    Log::Error("state dump: the field name '{}' is reserved", name);
    return false;
  }
  auto& f = D().fields;
  auto it = std::find_if(f.begin(), f.end(), [&](const auto& p) { return p.first == name; });
  if (it != f.end())
    it->second = std::move(fn);
  else
    f.emplace_back(std::move(name), std::move(fn));
  return true;
}

void StateDump::RemoveField(std::string_view name) {
  std::erase_if(D().fields, [&](const auto& p) { return p.first == name; });
}

bool StateDump::HasField(std::string_view name) {
  const auto& f = D().fields;
  return std::any_of(f.begin(), f.end(), [&](const auto& p) { return p.first == name; });
}

void StateDump::Event(std::string_view type, nlohmann::json fields) {
  if (!D().active) return;
  nlohmann::json e = {{"frame", CurrentFrame()}, {"type", type}};
  // The caller's own "frame" and "type" are dropped so they cannot replace the two set above.
  if (fields.is_object())
    for (auto& [k, v] : fields.items())
      if (k != "frame" && k != "type") e[k] = v;
  D().events.push_back(std::move(e));
}

bool StateDump::Start(const std::filesystem::path& path) {
  // Closes an earlier file before the new one is opened, which matters when both have the same
  // path. If opening then fails, recording stays off.
  Stop();
  auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
  if (!*file) {
    Log::Error("state dump: cannot write '{}'", path.string());
    return false;
  }
  D().file = std::move(file);
  D().active = true;
  ListenToLog();
  return true;
}

void StateDump::StartInMemory() {
  Stop();
  D().active = true;
  ListenToLog();
}

bool StateDump::Active() { return D().active; }

nlohmann::json StateDump::Line() {
  DumpState& d = D();
  nlohmann::json line;
  line["frame"] = CurrentFrame();
  line["time"] = Time::TimeSinceStart();
  line["realtime"] = Time::UnscaledTime();
  line["timeScale"] = Time::TimeScale();
  const Scene* scene = Engine::Exists() ? Engine::Get().ActiveScene() : nullptr;
  line["scene"] = scene ? scene->name() : "";
  const auto fields = d.fields;  // a field may add or remove fields
  for (const auto& [name, fn] : fields) {
    try {
      line[name] = fn ? fn() : nlohmann::json();
    } catch (const std::exception& e) {
      line[name] = nullptr;
      Log::Error("state dump: field '{}' failed: {}", name, e.what());
    }
  }
  // Taken after the fields have run, so events reported by a field land in this same line.
  line["events"] = std::move(d.events);
  // A moved-from json is null; a new array keeps "events" an array on lines without events.
  d.events = nlohmann::json::array();
  return line;
}

void StateDump::WriteLine() {
  // Returns before Line(), so an in-memory recording keeps its queued events.
  if (!D().file) return;
  // Text that is not valid UTF-8 gets replacement characters in the dump below, where the default
  // handler would throw.
  nlohmann::json line = Line();
  *D().file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  D().file->flush();
}

// Events not yet written are discarded, so a last WriteLine() has to come before this.
void StateDump::Stop() {
  DumpState& d = D();
  if (d.file) d.file->close();
  d.file.reset();
  d.active = false;
  d.events = nlohmann::json::array();
}

void StateDump::Reset() {
  Stop();
  D().fields.clear();
}

}  // namespace eng
