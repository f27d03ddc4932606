#pragma once
// The state dump: one JSON object per line, written every --dump-every frames and at exit, for
// tests, bots and replays to read. Game code adds fields and reports events here.
//
// Every line holds `frame` (the frame just run), `time` (scaled seconds), `realtime` (unscaled
// seconds), `timeScale` and `scene` (the active scene's name), then each registered field, then
// `events`: the events reported since the previous line, each {`frame`, `type`, ...}. Every error
// line of the debug log becomes a `log` event with `level` and `text`.
// Fields may be added, never renamed. Events are recorded only while a dump is running.
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class StateDump {
 public:
  using FieldFn = std::function<nlohmann::json()>;

  // Adds (or replaces) a top-level field, read each time a line is written. The fixed fields'
  // names are refused (logged).
  static bool AddField(std::string name, FieldFn fn);
  static void RemoveField(std::string_view name);
  static bool HasField(std::string_view name);
  // Reports an event; `fields` (an object, may be null) adds to {frame, type}.
  static void Event(std::string_view type, nlohmann::json fields = nullptr);

  // Starts recording to `path` (truncated). False (logged) when it cannot be written.
  static bool Start(const std::filesystem::path& path);
  // Starts recording without a file: tests read lines with Line().
  static void StartInMemory();
  static bool Active();
  // Builds the current line and clears the events it holds.
  static nlohmann::json Line();
  // Writes Line() to the file, flushed (no-op without a file).
  static void WriteLine();
  // Stops recording and closes the file; the fields stay registered.
  static void Stop();
  // Forgets the fields too (tests).
  static void Reset();
};

}  // namespace eng
