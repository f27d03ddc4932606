#pragma once
// Where the authored tables (content/*.json) are read from at run time. Until the program points it
// elsewhere at start (beside itself, or $SF_CONTENT_DIR) it is the repository's folder the build was
// made from, which is what tests and tools read.
#include <filesystem>

class ContentFolder {
 public:
  static const std::filesystem::path& Get();
  static void Set(std::filesystem::path folder);
};
