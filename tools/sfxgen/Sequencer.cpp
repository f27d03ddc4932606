/*
 * Collects notes as timed events, then mixes them into one stereo loop. Chord and Line reduce
 * their input to Note calls; RenderLoop plays each event's instrument into dry, hall and echo
 * buffers longer than the loop, and folds the overhang back onto the start. A track must exist
 * before Line is given drum tokens for it, because its drum note is looked up at once.
 */
#include "tools/sfxgen/Sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/sfxgen/Reverb.h"

namespace sfx {

// Returns a MIDI number, or -1 for a malformed token. c4 gives 12 * 5 + 0 = 60 and bb5 gives 12 *
// 6 + 10 = 82. Accidentals may cross the octave: cb4 is 59.
int ParseNote(std::string_view token) {
  static constexpr int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (token.size() < 2) return -1;
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(token[0])));
  if (letter < 'a' || letter > 'g') return -1;
  int pc = kPitchClass[letter - 'a'];
  size_t at = 1;
  if (token[at] == '#') {
    ++pc;
    ++at;
  } else if (token[at] == 'b' && at + 1 < token.size()) {
    --pc;
    ++at;
  }
  if (at >= token.size()) return -1;
  int octave = 0;
  for (; at < token.size(); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(token[at]))) return -1;
    octave = octave * 10 + (token[at] - '0');
  }
  return 12 * (octave + 1) + pc;
}

Sequencer::Sequencer(double bpm, int loopBeats, uint64_t seed) : bpm(bpm), loopBeats(loopBeats), seed(seed) {}

int Sequencer::AddTrack(const TrackSettings& settings) {
  tracks.push_back(settings);
  return static_cast<int>(tracks.size()) - 1;
}

void Sequencer::Note(int track, double beat, double lengthBeats, int midi, float velocity) {
  events.push_back({track, beat, lengthBeats, MidiToHz(midi), velocity});
}

void Sequencer::Chord(int track, double beat, double lengthBeats, const std::vector<int>& notes, float velocity) {
  for (int midi : notes) Note(track, beat, lengthBeats, midi, velocity);
}

// Each word takes one step, and the returned beat is where a following line can start. From beat 8
// with step 0.5, "c5 - . e5" plays c5 at 8 for one beat, e5 at 9.5, and returns 10.
double Sequencer::Line(int track, double startBeat, double step, std::string_view tokens, int transpose,
                       float velocity) {
  std::vector<std::string_view> words;
  size_t at = 0;
  // "|" marks bar lines for the reader: it separates tokens and takes no step.
  auto separator = [](char c) { return c == ' ' || c == '|'; };
  while (at < tokens.size()) {
    while (at < tokens.size() && separator(tokens[at])) ++at;
    size_t end = at;
    while (end < tokens.size() && !separator(tokens[end])) ++end;
    if (end > at) words.push_back(tokens.substr(at, end - at));
    at = end;
  }
  for (size_t i = 0; i < words.size(); ++i) {
    std::string_view word = words[i];
    // A dash seen here is already part of the held note's length, or extends a rest.
    if (word == "-" || word == ".") continue;
    size_t held = 1;
    while (i + held < words.size() && words[i + held] == "-") ++held;
    const double beat = startBeat + step * static_cast<double>(i);
    const double length = step * static_cast<double>(held);
    if (word == "x" || word == "X" || word == "o") {
      const float level = word == "X" ? 1.0f : word == "x" ? 0.75f : 0.4f;
      Note(track, beat, length, tracks[static_cast<size_t>(track)].drumNote, velocity * level);
      continue;
    }
    float level = velocity;
    if (word.back() == '!') {
      // The accent is capped at full level: 0.8 * 1.3 = 1.04 becomes 1.0. The mark must come off
      // before ParseNote, which rejects it.
      level = std::min(1.0f, velocity * 1.3f);
      word.remove_suffix(1);
    }
    const int midi = ParseNote(word);
    if (midi < 0) throw std::invalid_argument("not a note: " + std::string(word));
    Note(track, beat, length, midi + transpose, level);
  }
  return startBeat + step * static_cast<double>(words.size());
}

StereoBuffer Sequencer::RenderLoop() const {
  constexpr double kTailSeconds = 6.0;  // longer than any release, echo or hall decay
  const size_t loop = SamplesFor(LoopSeconds());
  const size_t total = loop + SamplesFor(kTailSeconds);
  StereoBuffer dry{Buffer(total, 0.0f), Buffer(total, 0.0f)};
  Buffer hallSend(total, 0.0f);
  Buffer echoSend(total, 0.0f);
  Rng rng(seed);
  for (const Event& e : events) {
    const TrackSettings& track = tracks[static_cast<size_t>(e.track)];
    const double gate = e.lengthBeats * BeatSeconds();
    const size_t start = SamplesFor(e.beat * BeatSeconds());
    // Equal-power panning: -1 maps to angle 0, all left; 0 gives both sides about 0.707; +1 is all
    // right.
    const double angle = (track.pan + 1.0) * kPi / 4.0;
    const float toLeft = static_cast<float>(std::cos(angle)) * track.gain;
    const float toRight = static_cast<float>(std::sin(angle)) * track.gain;
    // One fork per event, so however many random numbers an instrument draws, later notes keep
    // their own. The order of events still matters.
    Rng noteRng = rng.Fork();
    const Buffer left = track.instrument(e.hz, gate, e.velocity, noteRng);
    // Wide tracks render the note again for the right side; the two results may differ in length,
    // hence the size check below.
    const Buffer right = track.wide ? track.instrument(e.hz, gate, e.velocity, noteRng) : left;
    for (size_t i = 0; i < left.size() && start + i < total; ++i) {
      const float l = left[i] * toLeft;
      const float r = (i < right.size() ? right[i] : 0.0f) * toRight;
      dry.left[start + i] += l;
      dry.right[start + i] += r;
      hallSend[start + i] += (l + r) * track.reverb;
      echoSend[start + i] += (l + r) * track.echo;
    }
  }
  Reverb hall;
  hall.roomSize = roomSize;
  const StereoBuffer wet = hall.Process(hallSend);
  // Ping-pong echo: repeats alternate sides, each one darker and quieter.
  const size_t delay = SamplesFor(echoBeats * BeatSeconds());
  Buffer echoL(total, 0.0f), echoR(total, 0.0f);
  float toneL = 0.0f, toneR = 0.0f;
  for (size_t i = delay; i < total; ++i) {
    // Only the left side takes the send, and the right takes only the left's echo, so the first
    // repeat is on the left. Moving halfway towards the input each sample is a low-pass, which
    // darkens every pass.
    toneL += 0.5f * ((echoSend[i - delay] + echoR[i - delay] * echoFeedback) - toneL);
    toneR += 0.5f * (echoL[i - delay] * echoFeedback - toneR);
    echoL[i] = toneL;
    echoR[i] = toneR;
  }
  StereoBuffer out{Buffer(loop, 0.0f), Buffer(loop, 0.0f)};
  for (size_t i = 0; i < total; ++i) {
    // Folding the tail: sample i of the render sounds at i mod loop of every repeat.
    const size_t at = i % loop;
    out.left[at] += dry.left[i] + wet.left[i] * reverbLevel + echoL[i];
    out.right[at] += dry.right[i] + wet.right[i] * reverbLevel + echoR[i];
  }
  return out;
}

}  // namespace sfx
