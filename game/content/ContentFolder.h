#pragma once
// Where the authored tables (content/*.json) are read from at run time: $SF_CONTENT_DIR when set,
// else the folder the program chose at start (an installed game's "content" beside itself), else
// the repository's folder the build was made from, which is what tests and tools read.
// ContentFile::Folder() is the same folder for readers that include the JSON reader anyway.
#include <filesystem>

class ContentFolder {
 public:
  static std::filesystem::path Get();
  // The program's own choice, below $SF_CONTENT_DIR; an empty path drops it.
  static void Set(std::filesystem::path folder);
};
