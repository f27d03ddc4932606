/*
 * Prints each line through a coloured stderr logger, then raises it to subscribers; logger and
 * event are built on first use.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace eng {
namespace {
std::shared_ptr<spdlog::logger>& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto l = spdlog::stderr_color_mt("stormfang");
    l->set_pattern("[%l] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return logger;
}
}  // namespace

Event<ELogLevel, const std::string&>& Log::OnLine() {
  static Event<ELogLevel, const std::string&> event;
  return event;
}

void Log::SetConsoleLevel(ELogLevel level) {
  // Indexed by ELogLevel, so the order must match the enum: Warn is 1 and selects warn, which
  // hides Info lines.
  static constexpr spdlog::level::level_enum map[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Logger()->set_level(map[static_cast<int>(level)]);
}

void Log::Write(ELogLevel level, std::string_view text) {
  switch (level) {
    case ELogLevel::Info:
      // The text goes in as an argument, so braces in it print literally.
      Logger()->info("{}", text);
      break;
    case ELogLevel::Warn:
      Logger()->warn("{}", text);
      break;
    case ELogLevel::Error:
      Logger()->error("{}", text);
      break;
  }
  OnLine().Raise(level, std::string(text));
}

}  // namespace eng
