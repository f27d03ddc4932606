#pragma once
// Harmony helpers for writing the music: chord names to notes, voicings, arpeggios and
// repeated bar patterns, all placed through a Sequencer.
#include <string_view>
#include <vector>

#include "tools/sfxgen/Sequencer.h"

namespace sfx {

struct Harmony {
  int root;                    // pitch class, 0 = C
  std::vector<int> intervals;  // semitones above the root, the root (0) first
};

// "C", "F#m", "Bb7", "Em7", "Fmaj7", "Bdim", "Dsus4", "E5" (power chord), "Aaug".
Harmony ParseChord(std::string_view name);
// Chord names separated by spaces, one per bar.
std::vector<Harmony> ParseProgression(std::string_view names);

// The chord's root as a MIDI note in the octave starting at `lowest`.
int RootAtOrAbove(const Harmony& chord, int lowest);
// Close voicing: each chord tone once, ascending from the root at or above `lowest`.
std::vector<int> Voicing(const Harmony& chord, int lowest);

// Plays `order` (indices into notes; -1 a rest; an index past the end wraps up an octave) on a
// grid of `step` beats, repeating it over `beats`.
void Arpeggiate(Sequencer& seq, int track, double beat, double beats, double step, const std::vector<int>& notes,
                const std::vector<int>& order, float velocity, double gateSteps = 1.0);

// The same drum pattern (Sequencer::Line tokens, one bar) on every bar in [firstBar, lastBar).
void RepeatBars(Sequencer& seq, int track, int firstBar, int lastBar, int beatsPerBar, std::string_view pattern,
                float velocity = 0.8f);

}  // namespace sfx
