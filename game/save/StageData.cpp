/*
 * Converts the stage record to and from JSON text, with a reason instead of an exception for
 * unreadable text.
 */
#include "game/save/StageData.h"

#include <nlohmann/json.hpp>

std::string StageData::ToJson() const { return nlohmann::json::object().dump(); }

std::optional<StageData> StageData::FromJson(std::string_view text, std::string* why) {
  // With exceptions off, malformed text gives a discarded value.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    if (why) *why = "not JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    if (why) *why = "not a JSON object";
    return std::nullopt;
  }
  return StageData{};
}
