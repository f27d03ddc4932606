/*
 * Turns a relative path into an audio clip, backed by one process-wide store. Each load first
 * looks on disk for the file, then asks the cache under that file's full name, so "hit" and
 * "hit.ogg" share one clip when hit.ogg is what is found. Failures are remembered too, for the log
 * as well as for decoding.
 */
#include "engine/audio/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

struct Store {
  std::string assetDir;
  std::map<std::string, std::unique_ptr<AudioClip>> clips;  // by file; null: does not decode
  std::set<std::string> reportedMissing;                    // by asset folder and path
};

Store& S() {
  static Store s = [] {
    Store st;
    const char* env = std::getenv("SF_ASSET_DIR");
    st.assetDir = env && *env ? env : "assets";
    return st;
  }();
  return s;
}

}  // namespace

void Resources::SetAssetDir(std::string dir) { S().assetDir = std::move(dir); }
const std::string& Resources::AssetDir() { return S().assetDir; }

AudioClip* Resources::LoadAudio(std::string_view path) {
  namespace fs = std::filesystem;
  Audio::EnsureInit();
  Store& s = S();
  const fs::path base = fs::path(s.assetDir) / fs::path(path);
  std::error_code ec;
  std::string file;
  // A dot alone does not settle it: "step.1" with no such file falls through and is tried as
  // step.1.ogg, then step.1.wav.
  if (base.has_extension() && fs::is_regular_file(base, ec)) {
    file = base.string();
  } else {
    for (const char* ext : {".ogg", ".wav"}) {
      fs::path candidate = base;
      candidate += ext;
      if (fs::is_regular_file(candidate, ec)) {
        file = candidate.string();
        break;
      }
    }
  }
  if (file.empty()) {
    // The insert succeeds only for a path not yet reported, which limits the warning to one.
    if (s.reportedMissing.insert(base.string()).second)
      Log::Warn("audio: no clip '{}' (looked for {}.ogg and .wav)", path, base.string());
    return nullptr;
  }
  if (auto it = s.clips.find(file); it != s.clips.end()) return it->second.get();
  // A null result is cached as well, so a bad file is not decoded again.
  auto clip = AudioClip::Load(std::string(path), file);  // a file that does not decode is logged once
  AudioClip* raw = clip.get();
  s.clips.emplace(file, std::move(clip));
  return raw;
}

void Resources::ReleaseAudioData() {
  for (auto& [file, clip] : S().clips)
    if (clip) clip->ReleaseChunk();
}

}  // namespace eng
