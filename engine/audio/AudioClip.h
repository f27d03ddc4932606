#pragma once
// A loaded sound: its resource path, file and length. Clips are owned by Resources and live until
// the program ends (pointers to them never dangle); the decoded samples are held while a mixer is
// open and reloaded on demand after the output was reopened.
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

class AudioClip {
 public:
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }  // the resource path it was loaded by
  const std::string& file() const { return file_; }
  float length() const { return length_; }  // seconds

  // Reads `file`; nullptr (with a log line) when it cannot be decoded.
  static std::unique_ptr<AudioClip> Load(std::string name, std::string file);

  // Engine side: the samples in the open mixer's format (null without a mixer).
  Mix_Chunk* Chunk();
  void ReleaseChunk();

 private:
  AudioClip(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
  bool Decode();

  std::string name_;
  std::string file_;
  float length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace eng
