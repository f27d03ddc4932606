#include "game/content/ContentFolder.h"

namespace {
std::filesystem::path& Folder() {
  static std::filesystem::path folder = SF_CONTENT_DIR;
  return folder;
}
}  // namespace

const std::filesystem::path& ContentFolder::Get() { return Folder(); }
void ContentFolder::Set(std::filesystem::path folder) { Folder() = std::move(folder); }
