// The lobby's two loops: the main page's theme and the calmer tune of the other pages.
#include "tools/sfxgen/Arranger.h"
#include "tools/sfxgen/MusicTracks.h"

namespace sfx {

// Adds the tracks, writes the harmony bar by bar, lays drums and melody over it, then renders.
// Sixteen bars of four beats fill the sequencer's 64, about 36.9 s at 104 bpm.
StereoBuffer LobbyHomeLoop() {
  // F major, 104 bpm, 16 bars: an 8-bar statement and an 8-bar lift that turns back home.
  Sequencer seq(104.0, 64, SeedFromName("promotion_001"));
  const int kick = seq.AddTrack({KickDrum, 0.85f, 0.0f, 0.02f, 0.0f, 33});
  const int clap = seq.AddTrack({ClapHit, 0.4f, 0.1f, 0.3f, 0.0f, 60});
  const int shaker = seq.AddTrack({ShakerHit, 0.3f, 0.4f, 0.1f, 0.0f, 60});
  const int crash = seq.AddTrack({CrashCymbal, 0.3f, -0.3f, 0.2f, 0.0f, 60});
  const int bass = seq.AddTrack({BassPluck, 0.65f, 0.0f, 0.03f});
  const int pad = seq.AddTrack({SoftPad, 0.22f, 0.0f, 0.4f, 0.0f, 60, true});
  const int pluck = seq.AddTrack({StringPluck, 0.3f, -0.4f, 0.25f, 0.2f});
  const int bell = seq.AddTrack({BellKeys, 0.42f, 0.2f, 0.35f, 0.18f});
  // One chord per bar, read by index without a check, so the text must keep at least 16 chords.
  const std::vector<Harmony> chords = ParseProgression("F C Dm Bb F C Bb C Bb C Am Dm Gm C F C");
  // Sixteen steps of a quarter beat fill one bar, so the figure starts anew with each chord.
  const std::vector<int> arp = {0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 4, 2};
  for (int bar = 0; bar < 16; ++bar) {
    const Harmony& chord = chords[static_cast<size_t>(bar)];
    const double b = bar * 4.0;
    seq.Chord(pad, b, 3.9, Voicing(chord, 52), 0.6f);
    // The bass line is built from offsets to this root. A fifth (+7) and an octave (+12) fit major
    // and minor chords alike, so one riff serves the whole progression. Each note ends a tenth of
    // a beat before the next starts.
    const int root = RootAtOrAbove(chord, 33);
    seq.Note(bass, b, 1.4, root, 0.85f);
    seq.Note(bass, b + 1.5, 0.4, root, 0.55f);
    seq.Note(bass, b + 2.0, 0.9, root + 12, 0.7f);
    seq.Note(bass, b + 3.0, 0.4, root + 7, 0.65f);
    seq.Note(bass, b + 3.5, 0.4, root + 12, 0.55f);
    // The second half is played a little harder, which marks the lift at bar 8.
    Arpeggiate(seq, pluck, b, 4.0, 0.25, Voicing(chord, 60), arp, bar < 8 ? 0.45f : 0.55f);
  }
  // The end bar is exclusive: this pattern covers bars 0 to 3 and the next takes over at bar 4,
  // where the clap also enters.
  RepeatBars(seq, kick, 0, 4, 4, "X . . . . . . . X . . . . . . .");
  // Sixteen steps per bar put the extra x, at step 7, on beat 1.75, just ahead of the hit on beat
  // 2.
  RepeatBars(seq, kick, 4, 16, 4, "X . . . . . . x X . . . . . . .");
  RepeatBars(seq, clap, 4, 16, 4, ". . . . x . . . . . . . x . . .");
  RepeatBars(seq, shaker, 0, 16, 4, "o o x o o o x o o o x o o o x o");
  seq.Note(crash, 0.0, 2.0, 60, 0.6f);
  // Beat 32 is bar 8, so the louder crash opens the second half.
  seq.Note(crash, 32.0, 2.0, 60, 0.8f);
  // Each bar holds eight half-beat tokens and each row four bars, so the four rows last exactly
  // the loop's 64 beats. Adding or dropping a token changes that length.
  seq.Line(bell, 0.0, 0.5,
           "a4 - c5 - f5 - e5 c5 | d5 - c5 - g4 - - - | f4 - a4 - d5 - c5 a4 | bb4 - - a4 g4 - f4 - |"
           "a4 - c5 - f5 - g5 a5 | g5 - e5 - c5 - - - | d5 - f5 - e5 - d5 c5 | c5 - - - . . g4 . |"
           "f5 - - d5 bb4 - d5 - | e5 - - c5 g4 - c5 - | e5 - a5 - g5 - e5 - | f5 - - - d5 - - - |"
           "d5 - bb4 - g4 - bb4 d5 | c5 - e5 - g5 - bb5 - | a5 - - - f5 - c5 - | e5 - d5 - c5 - - -",
           0, 0.75f);
  // The echo must be set before RenderLoop to be heard in the result. Here it falls 0.75 beat
  // later, about 0.43 s at 104 bpm.
  seq.echoBeats = 0.75;
  seq.echoFeedback = 0.3f;
  return seq.RenderLoop();
}

// Built like the home loop but without a crash or a louder second half; 64 beats at 90 bpm last
// about 42.7 s.
StereoBuffer LobbyPagesLoop() {
  // D major, 90 bpm, 16 bars: marimba, flute and a soft groove for browsing.
  Sequencer seq(90.0, 64, SeedFromName("rpg_16_loop"));
  const int kick = seq.AddTrack({KickDrum, 0.45f, 0.0f, 0.02f, 0.0f, 35});
  const int shaker = seq.AddTrack({ShakerHit, 0.25f, -0.35f, 0.15f, 0.0f, 60});
  const int rim = seq.AddTrack({ClapHit, 0.2f, 0.3f, 0.35f, 0.0f, 60});
  const int bass = seq.AddTrack({BassPluck, 0.55f, 0.0f, 0.05f});
  const int pad = seq.AddTrack({SoftPad, 0.18f, 0.0f, 0.45f, 0.0f, 60, true});
  const int marimba = seq.AddTrack({MarimbaNote, 0.35f, -0.3f, 0.3f, 0.15f});
  const int flute = seq.AddTrack({FluteNote, 0.42f, 0.25f, 0.4f, 0.22f});
  const std::vector<Harmony> chords = ParseProgression("D Bm G A D F#m G A G A F#m Bm Em A D A");
  // Eight steps of half a beat fill the bar, half the density of the home loop's figure.
  const std::vector<int> broken = {0, 2, 1, 2, 3, 2, 1, 2};
  for (int bar = 0; bar < 16; ++bar) {
    const Harmony& chord = chords[static_cast<size_t>(bar)];
    const double b = bar * 4.0;
    seq.Chord(pad, b, 3.9, Voicing(chord, 50), 0.55f);
    const int root = RootAtOrAbove(chord, 38);
    seq.Note(bass, b, 1.8, root, 0.8f);
    seq.Note(bass, b + 2.0, 1.0, root + 7, 0.6f);
    seq.Note(bass, b + 3.0, 0.9, root + 12, 0.55f);
    Arpeggiate(seq, marimba, b, 4.0, 0.5, Voicing(chord, 62), broken, 0.55f);
  }
  // The hits fall on beats 0, 2 and 2.75 of each bar.
  RepeatBars(seq, kick, 0, 16, 4, "x . . . . . . . x . . x . . . .");
  RepeatBars(seq, shaker, 0, 16, 4, "o . x . o . x . o . x . o . x o");
  RepeatBars(seq, rim, 0, 16, 4, ". . . . x . . . . . . . x . . .", 0.6f);
  // Eight half-beat tokens per bar again, 64 beats in all. The last bar rests on notes of the A
  // chord, which pulls back to the D that opens the loop.
  seq.Line(flute, 0.0, 0.5,
           "f#4 - a4 - d5 - - c#5 | b4 - - a4 f#4 - - - | g4 - b4 - d5 - e5 - | c#5 - - - a4 - - - |"
           "f#4 - a4 - d5 - f#5 - | e5 - c#5 - a4 - - - | b4 - d5 - g5 - f#5 e5 | e5 - - - - - . . |"
           "d5 - b4 - g4 - b4 d5 | c#5 - e5 - a5 - - - | a5 - f#5 - c#5 - f#5 - | d5 - - - b4 - - - |"
           "g5 - - e5 b4 - e5 - | c#5 - e5 - g5 - - f#5 | f#5 - - - d5 - a4 - | c#5 - - - e5 - - -",
           0, 0.7f);
  // One and a half beats at 90 bpm is a one-second echo.
  seq.echoBeats = 1.5;
  seq.echoFeedback = 0.25f;
  return seq.RenderLoop();
}

}  // namespace sfx
