#pragma once
// A small step sequencer for the music loops: tracks (an instrument with level, pan and effect
// sends), notes placed in beats, and a renderer that folds everything ringing past the loop's
// end back onto its start, so the loop joins itself without a seam.
#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/sfxgen/Buffer.h"
#include "tools/sfxgen/Instruments.h"
#include "tools/sfxgen/Rng.h"

namespace sfx {

struct TrackSettings {
  Instrument instrument = nullptr;
  float gain = 1.0f;    // linear level of the dry signal
  float pan = 0.0f;     // -1 left … 1 right (constant power)
  float reverb = 0.1f;  // send to the hall
  float echo = 0.0f;    // send to the ping-pong echo
  int drumNote = 36;    // MIDI pitch a drum hit ("x") plays at
  bool wide = false;    // render every note once per side for a broad image (pads)
};

class Sequencer {
 public:
  Sequencer(double bpm, int loopBeats, uint64_t seed);

  int AddTrack(const TrackSettings& settings);
  void Note(int track, double beat, double lengthBeats, int midi, float velocity = 0.8f);
  void Chord(int track, double beat, double lengthBeats, const std::vector<int>& notes, float velocity = 0.8f);
  // A line on a grid of `step` beats from startBeat. Tokens, separated by spaces: a note
  // ("c4", "f#5", "bb3"; a trailing "!" accents it), "-" holds the previous note one more
  // step, "." is a rest, "x" / "X" / "o" a drum hit (normal / accent / ghost) at the track's
  // drum note, and "|" a bar line that takes no step. Returns the beat after the last step.
  double Line(int track, double startBeat, double step, std::string_view tokens, int transpose = 0,
              float velocity = 0.8f);

  double BeatSeconds() const { return 60.0 / bpm; }
  double LoopSeconds() const { return loopBeats * BeatSeconds(); }

  float echoFeedback = 0.35f;  // level of each echo repeat
  double echoBeats = 0.75;     // echo delay (a dotted eighth by default)
  float reverbLevel = 0.9f;    // return level of the hall
  float roomSize = 0.84f;      // hall decay (comb feedback)

  // Exactly LoopSeconds() long; starts and ends continuously when played on repeat.
  StereoBuffer RenderLoop() const;

 private:
  struct Event {
    int track;
    double beat;
    double lengthBeats;
    double hz;
    float velocity;
  };

  double bpm;
  int loopBeats;
  uint64_t seed;
  std::vector<TrackSettings> tracks;
  std::vector<Event> events;
};

// Parses "c4", "F#3", "bb5" into a MIDI note (C4 = 60); -1 when it is not a note.
int ParseNote(std::string_view token);

}  // namespace sfx
