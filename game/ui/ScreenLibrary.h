#pragma once
// The screens' layouts, each read and validated once per process. The program loads every screen
// it knows at start-up with the full checks (pictures against the atlas, text keys against the
// dictionary, the nodes each screen's code needs), so a broken layout stops it before any scene
// exists; a screen asked for later (tests, tools) is read on first use with the structural checks.
#include <filesystem>
#include <string_view>
#include <vector>

#include "game/ui/ScreenLayout.h"

class ScreenLibrary {
 public:
  // Where layouts are read from (default: the repository's content folder).
  static void SetFolder(std::filesystem::path folder);
  // Reads and validates `file` ("ui/play.json") and keeps it. Throws ContentError.
  static const ScreenLayout& Load(std::string_view file, const std::vector<LayoutNeed>& needs,
                                  const LayoutChecks& checks);
  // The layout kept for `file`, read now when it is not kept yet. Throws ContentError.
  static const ScreenLayout& Get(std::string_view file, const std::vector<LayoutNeed>& needs = {});
  // Forgets every kept layout (tests).
  static void Clear();
};
