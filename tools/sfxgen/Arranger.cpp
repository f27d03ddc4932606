/*
 * Turns musical shorthand into notes. Chord names become a root pitch class with intervals,
 * Voicing places those at a register as MIDI notes, and Arpeggiate and RepeatBars lay notes or
 * patterns out in beats on a Sequencer track. No state is kept here; the Sequencer passed in
 * receives the result.
 */
#include "tools/sfxgen/Arranger.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sfx {

Harmony ParseChord(std::string_view name) {
  // Semitones above C for the letters A to G, so A is 9 and C is 0.
  static constexpr int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};
  if (name.empty() || name[0] < 'A' || name[0] > 'G') {
    throw std::invalid_argument("not a chord: " + std::string(name));
  }
  int root = kPitchClass[name[0] - 'A'];
  size_t at = 1;
  if (at < name.size() && (name[at] == '#' || name[at] == 'b')) {
    root += name[at] == '#' ? 1 : -1;
    ++at;
  }
  const std::string_view quality = name.substr(at);
  // Adding 12 before the modulo keeps Cb from going negative: 0 - 1 + 12 gives 11. B# wraps the
  // other way, to 0.
  Harmony chord{(root + 12) % 12, {}};
  if (quality.empty())
    chord.intervals = {0, 4, 7};
  else if (quality == "m")
    chord.intervals = {0, 3, 7};
  else if (quality == "7")
    chord.intervals = {0, 4, 7, 10};
  else if (quality == "m7")
    chord.intervals = {0, 3, 7, 10};
  else if (quality == "maj7")
    chord.intervals = {0, 4, 7, 11};
  else if (quality == "dim")
    chord.intervals = {0, 3, 6};
  else if (quality == "aug")
    chord.intervals = {0, 4, 8};
  else if (quality == "sus4")
    chord.intervals = {0, 5, 7};
  else if (quality == "5")
    chord.intervals = {0, 7, 12};
  else
    throw std::invalid_argument("unknown chord quality: " + std::string(name));
  return chord;
}

std::vector<Harmony> ParseProgression(std::string_view names) {
  std::vector<Harmony> bars;
  size_t at = 0;
  while (at < names.size()) {
    while (at < names.size() && names[at] == ' ') ++at;
    size_t end = at;
    while (end < names.size() && names[end] != ' ') ++end;
    // Trailing spaces leave an empty word here, on which ParseChord would throw.
    if (end > at) bars.push_back(ParseChord(names.substr(at, end - at)));
    at = end;
  }
  return bars;
}

int RootAtOrAbove(const Harmony& chord, int lowest) {
  // Goes down to the C at or below `lowest`, then up to the root. For `lowest` 40 and root 2 that
  // is 36 + 2 = 38, too low, so the result is 50. The double modulo keeps negative values right.
  int note = lowest - ((lowest % 12) + 12) % 12 + chord.root;
  if (note < lowest) note += 12;
  return note;
}

std::vector<int> Voicing(const Harmony& chord, int lowest) {
  const int root = RootAtOrAbove(chord, lowest);
  std::vector<int> notes;
  for (int interval : chord.intervals) notes.push_back(root + interval);
  return notes;
}

void Arpeggiate(Sequencer& seq, int track, double beat, double beats, double step, const std::vector<int>& notes,
                const std::vector<int>& order, float velocity, double gateSteps) {
  if (notes.empty() || order.empty()) return;
  // Rounded, so a quotient that floating point leaves just under a whole number does not lose a
  // step.
  const int count = static_cast<int>(std::lround(beats / step));
  const int size = static_cast<int>(notes.size());
  for (int i = 0; i < count; ++i) {
    const int index = order[static_cast<size_t>(i) % order.size()];
    if (index < 0) continue;
    // With three notes, index 4 plays notes[1] an octave up.
    const int note = notes[static_cast<size_t>(index % size)] + 12 * (index / size);
    seq.Note(track, beat + step * i, step * gateSteps, note, velocity);
  }
}

void RepeatBars(Sequencer& seq, int track, int firstBar, int lastBar, int beatsPerBar, std::string_view pattern,
                float velocity) {
  // Counts the words of the pattern, which share the bar evenly: 8 words in 4 beats give a step of
  // half a beat.
  size_t steps = 0;
  bool inWord = false;
  for (char c : pattern) {
    if (c != ' ' && !inWord) ++steps;
    inWord = c != ' ';
  }
  if (steps == 0) return;
  const double step = static_cast<double>(beatsPerBar) / static_cast<double>(steps);
  for (int bar = firstBar; bar < lastBar; ++bar) {
    seq.Line(track, static_cast<double>(bar * beatsPerBar), step, pattern, 0, velocity);
  }
}

}  // namespace sfx
