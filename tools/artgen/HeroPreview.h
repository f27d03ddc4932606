#pragma once
// A review picture of whole heroes assembled from costume parts through the rig, to check
// that every costume fits the joints (written next to the contact sheets).
#include <filesystem>

namespace artgen {

void WriteHeroPreview(const std::filesystem::path& file);

}  // namespace artgen
