#pragma once
// Loading of resources by path, relative to the asset folder (default: $SF_ASSET_DIR, else
// "assets"). Audio: "Sound/SFX/name" finds <assetDir>/Sound/SFX/name.ogg (what the game ships),
// else name.wav (a path that names its extension is taken as it is). Loaded clips are cached by file for the whole run.
#include <string>
#include <string_view>

namespace eng {

class AudioClip;

class Resources {
 public:
  static void SetAssetDir(std::string dir);
  static const std::string& AssetDir();

  // The clip at `path`, or nullptr when no such file decodes. A missing path is logged once and
  // looked for again on every call (a file may appear later).
  static AudioClip* LoadAudio(std::string_view path);

  // Engine side: frees decoded samples before the mixer closes (clips themselves stay valid).
  static void ReleaseAudioData();
};

}  // namespace eng
