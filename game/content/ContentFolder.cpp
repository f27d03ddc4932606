/*
 * Resolves the content folder afresh on each Get, so a later Set takes effect at the next call
 * unless the environment variable overrides it.
 */
#include "game/content/ContentFolder.h"

#include <cstdlib>

namespace {
std::filesystem::path& Chosen() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

std::filesystem::path ContentFolder::Get() {
  // A variable set to an empty string counts as unset.
  if (const char* env = std::getenv("SF_CONTENT_DIR"); env && *env) return env;
  if (!Chosen().empty()) return Chosen();
  return SF_CONTENT_DIR;
}

void ContentFolder::Set(std::filesystem::path folder) { Chosen() = std::move(folder); }
