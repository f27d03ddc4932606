#pragma once
// The developer's debug log: plain lines at information, warning or error level, on spdlog.
// Every line is also raised on OnLine so the state dump can record error lines as events.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace eng {

enum class ELogLevel { Info, Warn, Error };

class Log {
 public:
  static void Write(ELogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(ELogLevel::Info, text); }
  static void Warn(std::string_view text) { Write(ELogLevel::Warn, text); }
  static void Error(std::string_view text) { Write(ELogLevel::Error, text); }
  template <typename... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Info(std::string_view(fmt::format(f, std::forward<A>(a)...)));
  }
  template <typename... A>
  static void Warn(fmt::format_string<A...> f, A&&... a) {
    Warn(std::string_view(fmt::format(f, std::forward<A>(a)...)));
  }
  template <typename... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Error(std::string_view(fmt::format(f, std::forward<A>(a)...)));
  }

  // Lines below this level are not printed (they are still raised on OnLine). Default Info.
  static void SetConsoleLevel(ELogLevel level);
  // Raised for every line, whatever the console level.
  static Event<ELogLevel, const std::string&>& OnLine();
};

}  // namespace eng
