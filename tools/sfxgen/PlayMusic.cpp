// The loops of a run: the stage theme, the hell stage's theme and the game-clear fanfare.
#include "tools/sfxgen/Arranger.h"
#include "tools/sfxgen/MusicTracks.h"

namespace sfx {

// Queues bass, choir and arpeggio bar by bar, then lays drums and melodies over them at absolute
// beats, and renders last. The 96 beats are 24 bars of four, about 41.1 s at 140 bpm. Bar n starts
// at beat 4n, so a change to the length must also move the fills, crashes and melodies.
StereoBuffer PlayLoop() {
  // E minor, 140 bpm, 24 bars: a driving section, a lead over four-on-the-floor, and a
  // half-time breath that climbs back into the top.
  Sequencer seq(140.0, 96, SeedFromName("horror_01_loop"));
  const int kick = seq.AddTrack({KickDrum, 0.8f, 0.0f, 0.02f, 0.0f, 33});
  const int snare = seq.AddTrack({SnareDrum, 0.6f, 0.05f, 0.25f, 0.0f, 55});
  const int hat = seq.AddTrack({HatClosed, 0.22f, 0.35f, 0.05f, 0.0f, 60});
  const int crash = seq.AddTrack({CrashCymbal, 0.3f, -0.35f, 0.2f, 0.0f, 60});
  const int tom = seq.AddTrack({TomDrum, 0.55f, -0.2f, 0.2f, 0.0f, 45});
  const int bass = seq.AddTrack({BassDrive, 0.42f, 0.0f, 0.02f});
  const int choir = seq.AddTrack({ChoirNote, 0.3f, 0.0f, 0.5f, 0.0f, 60, true});
  const int arp = seq.AddTrack({LeadSynth, 0.16f, -0.35f, 0.2f, 0.25f});
  const int lead = seq.AddTrack({LeadSynth, 0.45f, 0.15f, 0.25f, 0.25f});
  const int bell = seq.AddTrack({BellKeys, 0.4f, 0.3f, 0.45f, 0.3f});
  // One chord per bar, indexed by bar number below, so there must be at least 24. The closing B
  // pulls back to the opening Em.
  const std::vector<Harmony> chords = ParseProgression("Em C Am B Em C D B C D Em Em C D B B Em Em C C Am B Em B");
  // One entry per sixteenth: 16 steps of 0.25 beat fill a bar.
  const std::vector<int> riff = {0, 1, 2, 1, 3, 1, 2, 1, 0, 1, 2, 1, 3, 2, 1, 2};
  for (int bar = 0; bar < 24; ++bar) {
    const Harmony& chord = chords[static_cast<size_t>(bar)];
    const double b = bar * 4.0;
    // 28 is e1 in ParseNote's numbering, which keeps the bass line low.
    const int root = RootAtOrAbove(chord, 28);
    if (bar < 16) {
      // Eighths on the root with an octave kick on the offbeats.
      for (int i = 0; i < 8; ++i) {
        // The octave falls on i = 3 and 7, beats 1.5 and 3.5 of the bar. A length of 0.4 in a 0.5
        // step leaves a small gap, so repeated roots stay separate.
        seq.Note(bass, b + 0.5 * i, 0.4, i % 4 == 3 ? root + 12 : root, i % 2 == 0 ? 0.9f : 0.65f);
      }
    } else {
      // Two long notes replace the eighths: one ends at beat 1.9, the other runs from 2.5 to 3.9.
      seq.Note(bass, b, 1.9, root, 0.8f);
      seq.Note(bass, b + 2.5, 1.4, root, 0.6f);
    }
    // The choir rests in bars 8 to 15, which leaves that space to the lead.
    if (bar < 8 || bar >= 16) seq.Chord(choir, b, 3.9, Voicing(chord, 52), 0.55f);
    if (bar < 8) Arpeggiate(seq, arp, b, 4.0, 0.25, Voicing(chord, 64), riff, 0.6f, 0.8);
  }
  RepeatBars(seq, kick, 0, 8, 4, "X . . . x . . . X . x . x . . .");
  RepeatBars(seq, kick, 8, 16, 4, "X . . . X . . . X . . . X . . x");
  RepeatBars(seq, kick, 16, 24, 4, "X . . . . . . . . . x . . . . .");
  RepeatBars(seq, snare, 0, 16, 4, ". . . . X . . . . . . . X . . o");
  // The end bar is exclusive: stopping at 23 leaves the last bar, beats 92 to 96, to the fill.
  RepeatBars(seq, snare, 16, 23, 4, ". . . . . . . . X . . . . . . .");
  RepeatBars(seq, hat, 0, 8, 4, "x . x . x . x . x . x . x . x .");
  RepeatBars(seq, hat, 8, 16, 4, "x o x o x o x o x o x o x o x o");
  RepeatBars(seq, hat, 16, 24, 4, "o . x . o . x . o . x . o . x .");
  // The fill that throws the loop back to its top.
  seq.Line(tom, 92.0, 0.25, "x . x x X . x x X x X x X X X X", 0, 0.9f);
  // Eight steps of 0.25 from beat 94 end exactly at 96, together with the tom line, so the fill
  // runs right up to the loop's joint.
  seq.Line(snare, 94.0, 0.25, "o o x x X X X X", 0, 0.9f);
  // Beats 0, 32 and 64 are the starts of bars 0, 8 and 16, where the sections change.
  for (double at : {0.0, 32.0, 64.0}) seq.Note(crash, at, 2.0, 60, 0.8f);
  // Eight bars of eight eighths make 64 tokens, 32 beats, so the line covers beats 32 to 64. Bar
  // lines take no time: one token too many or too few shifts every later note.
  seq.Line(lead, 32.0, 0.5,
           "g5 - e5 - c5 - e5 g5 | a5 - f#5 - d5 - f#5 a5 | b5 - - - g5 - e5 - | f#5 - g5 - f#5 - "
           "e5 d5 |"
           "e5 - - c5 e5 - g5 - | f#5 - - d5 f#5 - a5 - | b5 - - - a5 - g5 - | f#5 - - - d#5 - - -",
           0, 0.75f);
  // Again 64 tokens, taking over from the lead at beat 64 and ending with the loop at 96.
  seq.Line(bell, 64.0, 0.5,
           "e5 - - - b4 - - - | g5 - - - f#5 - e5 - | e5 - - - c5 - - - | g5 - - - e5 - - - |"
           "a5 - - - e5 - c5 - | b5 - - - d#5 - f#5 - | e5 - - - g5 - b5 - | a5 - - - f#5 - d#5 -",
           0, 0.7f);
  // The echo settings must be in place before RenderLoop reads them. At 140 bpm, 0.75 beat is
  // about 0.32 s, which falls between the eighths.
  seq.echoBeats = 0.75;
  seq.echoFeedback = 0.3f;
  return seq.RenderLoop();
}

// Builds every bar from the same parts and changes only the chord, with the brass melody on top.
// Its 64 beats are 16 bars, 32 s at 120 bpm, and need 16 chords.
StereoBuffer ClearLoop() {
  // C major, 120 bpm, 16 bars: brass fanfare over timpani, a march snare and strings.
  Sequencer seq(120.0, 64, SeedFromName("clear"));
  const int kick = seq.AddTrack({KickDrum, 0.6f, 0.0f, 0.03f, 0.0f, 35});
  const int snare = seq.AddTrack({SnareDrum, 0.4f, 0.15f, 0.3f, 0.0f, 57});
  const int timpani = seq.AddTrack({TomDrum, 0.6f, -0.15f, 0.35f, 0.0f, 43});
  const int crash = seq.AddTrack({CrashCymbal, 0.3f, 0.35f, 0.25f, 0.0f, 60});
  const int bass = seq.AddTrack({BassPluck, 0.5f, 0.0f, 0.05f});
  const int strings = seq.AddTrack({SoftPad, 0.25f, 0.0f, 0.45f, 0.0f, 60, true});
  const int brassChords = seq.AddTrack({BrassNote, 0.14f, -0.25f, 0.35f});
  const int brass = seq.AddTrack({BrassNote, 0.5f, 0.1f, 0.35f, 0.12f});
  const int bells = seq.AddTrack({BellKeys, 0.2f, 0.4f, 0.4f, 0.15f});
  const std::vector<Harmony> chords = ParseProgression("C F G C Am F G G F G Em Am F G C G");
  const std::vector<int> sparkle = {0, 1, 2, 3, 2, 1, 2, 3};
  for (int bar = 0; bar < 16; ++bar) {
    const Harmony& chord = chords[static_cast<size_t>(bar)];
    const double b = bar * 4.0;
    const int root = RootAtOrAbove(chord, 36);
    seq.Chord(strings, b, 3.9, Voicing(chord, 55), 0.6f);
    // The third beat goes up a fifth: a C bar with its root at 36 plays 36, 36, 43, 36.
    for (int beat = 0; beat < 4; ++beat) seq.Note(bass, b + beat, 0.8, beat == 2 ? root + 7 : root, 0.75f);
    // Brass stabs: on one, and pushing into three.
    seq.Chord(brassChords, b, 0.9, Voicing(chord, 53), 0.8f);
    // Ends at beat 1.9, just before the stab on 2.0, so that the two are heard apart.
    seq.Chord(brassChords, b + 1.5, 0.4, Voicing(chord, 53), 0.6f);
    seq.Chord(brassChords, b + 2.0, 1.4, Voicing(chord, 53), 0.7f);
    seq.Note(timpani, b, 1.0, RootAtOrAbove(chord, 38), 0.9f);
    Arpeggiate(seq, bells, b, 4.0, 0.5, Voicing(chord, 72), sparkle, 0.45f);
  }
  RepeatBars(seq, kick, 0, 16, 4, "X . . . . . . . X . . . . . . .");
  RepeatBars(seq, snare, 0, 15, 4, "x . o o x . o . x . o o X . x x", 0.7f);
  // Beat 60 opens bar 15, which the march pattern above leaves free for this roll.
  seq.Line(snare, 60.0, 0.25, "x o x o x x x x X x X x X X X X", 0, 0.8f);
  // Adds eight sixteenths up to beat 64, on top of the downbeat stroke the bar loop already queued
  // at 60.
  seq.Line(timpani, 62.0, 0.25, ". . x x X . X .", 0, 0.9f);
  seq.Note(crash, 0.0, 2.0, 60, 0.9f);
  seq.Note(crash, 32.0, 2.0, 60, 0.8f);
  // Sixteen bars of eight tokens fill all 64 beats. In bars 3 and 7, counted from 0, the dots end
  // the held note after three beats, a breath before the next phrase.
  seq.Line(brass, 0.0, 0.5,
           "g4 - c5 - e5 - g5 - | a5 - - - f5 - a5 - | g5 - f5 - d5 - b4 - | c5 - - - - - . . |"
           "e5 - a5 - c6 - - - | a5 - - f5 c5 - f5 - | g5 - - - d5 - g5 - | b5 - - - - - . . |"
           "c6 - a5 - f5 - a5 - | b5 - g5 - d5 - g5 - | e5 - g5 - b5 - - - | c6 - - - a5 - - - |"
           "a5 - c6 - a5 - f5 - | g5 - b5 - d6 - - - | c6 - - - g5 - e5 - | d5 - - - g4 - - -",
           0, 0.8f);
  return seq.RenderLoop();
}

// Switches its bar loop at bar 16: sixteenth-note riff and stabs before, slow bass, choir and bell
// after. The 96 beats last about 36.9 s at 156 bpm and take 24 chords, one per bar.
StereoBuffer HellLoop() {
  // D Phrygian, 156 bpm, 24 bars: a chugging riff and horn stabs, a wailing lead over them,
  // then a choir over a half-time stomp that winds back up.
  Sequencer seq(156.0, 96, SeedFromName("Hollywood_Traffic_Jam"));
  const int kick = seq.AddTrack({KickDrum, 0.85f, 0.0f, 0.02f, 0.0f, 31});
  const int snare = seq.AddTrack({SnareDrum, 0.6f, 0.0f, 0.25f, 0.0f, 53});
  const int hat = seq.AddTrack({HatClosed, 0.2f, -0.35f, 0.05f, 0.0f, 60});
  const int crash = seq.AddTrack({CrashCymbal, 0.32f, 0.35f, 0.2f, 0.0f, 60});
  const int tom = seq.AddTrack({TomDrum, 0.6f, 0.2f, 0.2f, 0.0f, 40});
  const int bass = seq.AddTrack({BassDrive, 0.42f, 0.0f, 0.02f});
  const int stabs = seq.AddTrack({HornStab, 0.2f, 0.25f, 0.25f, 0.1f});
  const int choir = seq.AddTrack({ChoirNote, 0.3f, 0.0f, 0.5f, 0.0f, 60, true});
  const int lead = seq.AddTrack({LeadSynth, 0.45f, -0.1f, 0.25f, 0.3f});
  const int bell = seq.AddTrack({BellKeys, 0.35f, 0.3f, 0.5f, 0.3f});
  const std::vector<Harmony> chords =
      ParseProgression("Dm Eb Dm C Dm Eb Bb A Dm Eb Dm C Dm Eb Bb A Dm Dm Eb Eb Bb Bb A A");
  // Marks a silent step. Zero cannot do this, since it means the root itself, and the value must
  // stay outside the offsets used in the riff.
  constexpr int kRest = 99;
  // Semitones above the bar's root. With d2 (38) as root the bar opens 38, rest, 50, 38; the
  // offset 1 gives the flat second, eb, that colours the mode.
  const int riff[16] = {0, kRest, 12, 0, kRest, 0, 1, 0, 0, kRest, 12, 0, 3, kRest, 1, 0};
  for (int bar = 0; bar < 24; ++bar) {
    const Harmony& chord = chords[static_cast<size_t>(bar)];
    const double b = bar * 4.0;
    const int root = RootAtOrAbove(chord, 33);
    if (bar < 16) {
      for (int i = 0; i < 16; ++i) {
        if (riff[i] == kRest) continue;
        seq.Note(bass, b + 0.25 * i, 0.2, root + riff[i], i % 4 == 0 ? 0.95f : 0.7f);
      }
      // The stabs start 3, 3, 4 and 6 sixteenths apart, which adds up to the bar's 16 and pulls
      // against the straight beat.
      for (double at : {0.0, 0.75, 1.5, 2.5}) seq.Chord(stabs, b + at, 0.2, Voicing(chord, 57), 0.85f);
      if (bar < 8) seq.Chord(choir, b, 3.9, Voicing(chord, 50), 0.35f);
    } else {
      seq.Note(bass, b, 1.5, root, 0.9f);
      // A brief step one semitone up, released at 1.9 before the root returns on beat 2.
      seq.Note(bass, b + 1.5, 0.4, root + 1, 0.7f);
      seq.Note(bass, b + 2.0, 1.8, root, 0.8f);
      seq.Chord(choir, b, 3.9, Voicing(chord, 50), 0.65f);
      seq.Note(bell, b, 1.5, RootAtOrAbove(chord, 74), 0.55f);
      // Over a root of 74 (d5) this rings at 80, six semitones higher.
      seq.Note(bell, b + 2.0, 1.5, RootAtOrAbove(chord, 74) + 6, 0.45f);  // the tritone
    }
  }
  RepeatBars(seq, kick, 0, 16, 4, "X . . x X . . . X . . x X . x .");
  RepeatBars(seq, kick, 16, 24, 4, "X . . . . . X . . . . . . . . .");
  RepeatBars(seq, snare, 0, 16, 4, ". . . . X . . . . . . . X . . .");
  RepeatBars(seq, snare, 16, 23, 4, ". . . . . . . . X . . . . . . .");
  RepeatBars(seq, hat, 0, 16, 4, "x o x o x o x o x o x o x o x o");
  RepeatBars(seq, hat, 16, 24, 4, "x . x . x . x . x . x . x . x .");
  // Fills bar 23 alone with the kick and hat, as the snare pattern stops before it.
  seq.Line(tom, 92.0, 0.25, "X . x . X x x . X x X x X X X X", 0, 0.9f);
  for (double at : {0.0, 32.0, 64.0}) seq.Note(crash, at, 2.0, 60, 0.9f);
  // 64 eighths cover beats 32 to 64, the bars in which the choir is silent.
  seq.Line(lead, 32.0, 0.5,
           "d5 - - d5 f5 - eb5 d5 | g5 - - - eb5 - bb4 - | a5 - - a5 bb5 - a5 g5 | g5 - e5 - c5 - - - |"
           "d6 - - - a5 - f5 - | bb5 - - - g5 - eb5 - | f5 - d5 - bb4 - d5 f5 | e5 - c#5 - a4 - - -",
           0, 0.8f);
  // Half a beat is about 0.19 s here, so the repeats land on the eighths.
  seq.echoBeats = 0.5;
  seq.echoFeedback = 0.3f;
  return seq.RenderLoop();
}

}  // namespace sfx
