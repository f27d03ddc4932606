#pragma once
// A loaded sound: its resource path, file and length. Clips are owned by Resources and live until
// the program ends (pointers to them never dangle).
//
// Samples: a short clip (up to kResidentSeconds) is decoded when it is loaded and held while a
// mixer is open, so an effect plays without a hitch. A long one (music) is only measured at load;
// it is decoded when a voice starts it and freed when the last voice playing it ends, so of the
// music only the tracks that sound (the playing and the fading one) take memory. That decoding
// (some 50 ms for a 40-second track) runs on a worker thread, so a track starting mid-game does not
// stall a frame; the device starts the voice once the samples are there. The browser build has no
// threads: there the track is decoded on the calling thread when the voice starts. Either kind is decoded
// again on demand after the output was reopened.
#include <future>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

class AudioClip {
 public:
  static constexpr float kResidentSeconds = 10;  // longer clips are decoded only while they play

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }  // the resource path it was loaded by
  const std::string& file() const { return file_; }
  float length() const { return length_; }  // seconds
  bool resident() const { return resident_; }
  bool IsDecoded() const { return chunk_ != nullptr || decoding_.valid(); }  // holds samples, or is decoding them

  // Reads `file`; nullptr (with a log line) when it cannot be decoded.
  static std::unique_ptr<AudioClip> Load(std::string name, std::string file);

  // Engine side: the samples in the open mixer's format, decoded if need be, waiting for a decoding
  // under way (null without a mixer).
  Mix_Chunk* Chunk();
  // Engine side: the samples if they are there now; otherwise starts decoding them on a worker
  // thread (once) and returns null: ask again next frame.
  Mix_Chunk* ChunkWithoutWaiting();
  void ReleaseChunk();
  // Engine side: the last voice playing it ended; a clip that is not resident lets its samples go.
  void ReleaseIfNotResident() {
    if (!resident_) ReleaseChunk();
  }

 private:
  AudioClip(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
  bool Decode();
  bool Measure();  // the length from the file's header alone; false when that cannot be read

  std::string name_;
  std::string file_;
  float length_ = 0;
  bool resident_ = true;
  Mix_Chunk* chunk_ = nullptr;
  std::future<Mix_Chunk*> decoding_;  // a decoding under way on a worker thread
  bool undecodable_ = false;          // a worker's decoding failed: not tried again
};

}  // namespace eng
