#pragma once
// The stage description the authoring tool writes and reads. It declares no fields yet, so its
// JSON form is "{}"; reading accepts any JSON object and ignores members it does not know (as the
// engine's serialiser does), so files from a later tool with more fields still read.
#include <optional>
#include <string>
#include <string_view>

struct StageData {
  // The record's JSON text.
  std::string ToJson() const;
  // The record of a JSON text; nullopt with `why` when the text is not a JSON object.
  static std::optional<StageData> FromJson(std::string_view text, std::string* why = nullptr);
};
