// Menus, money and rewards: light, bright and short, so they never tire on the hundredth tap.
#include "tools/sfxgen/EffectRecipes.h"
#include "tools/sfxgen/Layers.h"

namespace sfx {
namespace {

// A soft blip: triangle plus its octave sine, falling off fast.
Buffer Blip(double hz, double seconds, double bend = 1.0) {
  // The pitch starts at hz * bend and reaches hz after 20 ms; the default bend of 1 keeps it
  // steady. The octave layer below runs for only 60% of the time, so the tail is left to the
  // triangle alone.
  Buffer out = Tone(EWave::Triangle, Glide(hz * bend, hz, 0.02, 2.0), Swell(0.002, seconds, 4.0), seconds);
  MixInto(
      out,
      Tone(EWave::Sine, Glide(hz * 2.0 * bend, hz * 2.0, 0.02, 2.0), Swell(0.002, seconds * 0.6, 4.0), seconds * 0.6),
      0.0, 0.3);
  return out;
}

// The second mode sits at 2.17 times the first, deliberately off a whole multiple, so the hit
// sounds like a struck object and not a note: 950 Hz pairs with 2061.5 Hz. Each call takes one
// value from rng to seed its noise burst.
Buffer Tick(Rng& rng, double hz) {
  Buffer out = ModalHit({{hz, 0.015, 1.0}, {hz * 2.17, 0.008, 0.5}}, 0.05);
  MixInto(out, ShapedNoise(0.004, ENoise::White, EFilter::High, Envelope(4000.0), 0.7, Decay(0.004), rng.Next()), 0.0,
          0.4);
  return out;
}

Buffer Sparkle(Rng& rng, int count, double spread) {
  return Scatter(count, spread, 1.2, 0.6, rng,
                 [](Rng& r, int) { return Bell(r.Range(3000.0, 7500.0), 0.25, r.Range(0.03, 0.07), 1.41, 0.6); });
}

// Notes (MIDI) struck one after another as clear chimes.
Buffer Arpeggio(std::initializer_list<int> notes, double step, double tau, float gain) {
  // Starts empty and depends on MixInto to lengthen it as later notes are added.
  Buffer out;
  int i = 0;
  for (int note : notes) {
    // Chime and blip start together at step * i. Each chime rings for five tau, so notes overlap
    // whenever step is shorter than that: with step 0.06 and tau 0.12, the fifth note starts at
    // 0.24 s and ends at 0.84 s.
    MixInto(out, Bell(MidiToHz(note), tau * 5.0, tau, 1.0, 1.2), step * i, gain);
    MixInto(out, Blip(MidiToHz(note), tau * 2.0), step * i, gain * 0.5f);
    ++i;
  }
  return out;
}

// The band moves from lowHz to highHz over the whole length, and the first may be the higher one
// for a falling sweep, as UiPopupClose does. The level peaks at 60% of the length, so a 0.2 s
// whoosh is loudest at 0.12 s.
Buffer Whoosh(Rng& rng, double seconds, double lowHz, double highHz) {
  return ShapedNoise(seconds, ENoise::Pink, EFilter::Band, Glide(lowHz, highHz, seconds, -1.0), 1.8,
                     Envelope{{0.0, 0.0}, {seconds * 0.6, 1.0, -1.5}, {seconds, 0.0, 2.0}}, rng.Next());
}

}  // namespace

Buffer UiClick(Rng& rng) {
  // A rounder decay than a bare tick, so the click reaches the common loudness under the ceiling.
  Buffer out = Tone(EWave::Sine, Glide(1900.0, 1300.0, 0.03), Decay(0.06, 2.5), 0.06);
  MixInto(out, Tick(rng, 950.0), 0.0, 0.5);
  return out;
}

// Three rising steps: a sine sliding up to 950 Hz, then blips at 20 ms and 70 ms, the second a
// fifth above the first. The last blip sets the length, 0.07 + 0.14 = 0.21 s.
Buffer UiCardSelect(Rng& rng) {
  Buffer out = Tone(EWave::Sine, Glide(420.0, 950.0, 0.04, 2.0), Swell(0.002, 0.05), 0.05);
  MixInto(out, Blip(1318.5, 0.1), 0.02, 0.8);
  MixInto(out, Blip(1975.5, 0.14), 0.07, 0.7);
  MixInto(out, Tick(rng, 1400.0), 0.0, 0.2);
  return out;
}

Buffer UiPopupClose(Rng& rng) {
  // Tone and noise both sweep downwards, the reverse of the rising sounds used for selecting and
  // opening.
  Buffer out = Tone(EWave::Triangle, Glide(950.0, 340.0, 0.13, 1.5), Swell(0.003, 0.15, 3.0), 0.15);
  MixInto(out, Whoosh(rng, 0.12, 2500.0, 700.0), 0.0, 0.25);
  return out;
}

Buffer UiEquip(Rng& rng) {
  // The latch clicking shut, then a small ding of approval.
  Buffer out = ModalHit({{1800.0, 0.03, 1.0}, {3100.0, 0.02, 0.6}, {520.0, 0.04, 0.7}}, 0.1, 0.05);
  MixInto(out, Tick(rng, 700.0), 0.0, 0.5);
  // The two bells form a rising fourth, 1568 to 2093 Hz, and begin at 50 and 90 ms so the latch is
  // heard first.
  MixInto(out, Bell(1568.0, 0.5, 0.12, 1.4, 1.0), 0.05, 0.45);
  MixInto(out, Bell(2093.0, 0.45, 0.1, 1.4, 1.0), 0.09, 0.35);
  return out;
}

Buffer UiEquipmentUpgrade(Rng& rng) {
  Buffer out = Arpeggio({72, 76, 79, 84, 88}, 0.06, 0.12, 0.5f);
  MixInto(out, Sparkle(rng, 14, 0.5), 0.25, 0.25);
  // The final chord lingers, warm under the chimes.
  for (int note : {72, 76, 79}) {
    // The chord enters at 0.24 s, which is 4 * 0.06, together with the fifth arpeggio note.
    // Changing the arpeggio's step means moving this offset too.
    MixInto(out, Tone(EWave::Sine, Envelope(MidiToHz(note)), Swell(0.02, 0.7, 2.5), 0.7, 5.0, 0.1), 0.24, 0.25);
  }
  // The room is applied last, over the finished mix, so all layers share the same space.
  return Roomed(out, 0.25f);
}

Buffer UiGachaNextWeapon(Rng& rng) {
  Buffer out = Whoosh(rng, 0.2, 500.0, 4000.0);
  // Scaled before anything is mixed in, so only the whoosh gets quieter and the bells keep their
  // level.
  Scale(out, 0.6f);
  // All four bells strike at once, 20 ms before the whoosh ends, so no gap opens between them.
  for (int note : {79, 83, 86, 91}) MixInto(out, Bell(MidiToHz(note), 0.6, 0.16, 1.0, 1.4), 0.18, 0.3);
  MixInto(out, Sparkle(rng, 12, 0.4), 0.2, 0.25);
  return Roomed(out, 0.2f);
}

Buffer UiPaymentCost(Rng& rng) {
  // A register's clunk, a couple of coins changing hands and the till's bell.
  Buffer out = ModalHit({{310.0, 0.03, 1.0}, {760.0, 0.02, 0.6}}, 0.1, 0.1);
  MixInto(out, ShapedNoise(0.03, ENoise::White, EFilter::Band, Envelope(1800.0), 1.0, Decay(0.03), rng.Next()), 0.0,
          0.5);
  for (int i = 0; i < 3; ++i) {
    // Drawn once per coin, so the three modes keep their ratios while the coins differ in pitch.
    // The coins land at 50, 100 and 150 ms, leading to the bells at 200 ms.
    const double f = rng.Range(3800.0, 4600.0);
    MixInto(out, ModalHit({{f, 0.05, 1.0}, {f * 1.52, 0.04, 0.6}, {f * 2.1, 0.03, 0.3}}, 0.15), 0.05 + 0.05 * i, 0.3);
  }
  MixInto(out, Bell(2637.0, 0.5, 0.14, 1.0, 0.8), 0.2, 0.45);
  MixInto(out, Bell(3951.1, 0.5, 0.12, 1.0, 0.8), 0.2, 0.3);
  return out;
}

Buffer UiMoneyIncrease(Rng& rng) {
  // The two-note coin: short and high, pleasant when many arrive in a row.
  (void)rng;
  // The low-pass takes the edge off the square wave: of its odd harmonics, those from the seventh
  // up, about 6914 Hz, lie above the 5000 Hz cutoff.
  Buffer out = LowPassed(Tone(EWave::Square, Envelope(987.77), Swell(0.002, 0.06, 1.0), 0.06), 5000.0);
  Buffer second = LowPassed(Tone(EWave::Square, Envelope(1318.5), Swell(0.002, 0.16, 3.0), 0.16), 5000.0);
  // Starts 5 ms before the first note ends, so the two join without a gap. The bell mixed in next
  // sits an octave above this note.
  MixInto(out, second, 0.055, 1.0);
  MixInto(out, Bell(2637.0, 0.2, 0.05, 1.0, 0.6), 0.055, 0.3);
  return out;
}

Buffer UiMenuMove(Rng& rng) {
  Buffer out = Whoosh(rng, 0.45, 400.0, 2600.0);
  MixInto(out, Tone(EWave::Sine, Glide(300.0, 620.0, 0.4, -1.0), Swell(0.3, 0.45), 0.45), 0.0, 0.15);
  return out;
}

// Two ticks a fourth apart, 35 ms from one to the next; each draws its own noise seed, so the
// second is not a plain repeat.
Buffer UiSlotChange(Rng& rng) {
  Buffer out = Tick(rng, 1200.0);
  MixInto(out, Tick(rng, 1600.0), 0.035, 0.8);
  return out;
}

Buffer UiBoxItemOut1(Rng& rng) {
  Buffer out = Tone(EWave::Sine, Glide(300.0, 1200.0, 0.05, 2.0), Swell(0.003, 0.09), 0.09);
  MixInto(out, Sparkle(rng, 8, 0.3), 0.05, 0.35);
  MixInto(out, Bell(1318.5, 0.45, 0.12, 1.0, 1.0), 0.06, 0.4);
  return Roomed(out, 0.15f);
}

Buffer UiBoxItemOut2(Rng& rng) {
  Buffer out = Tone(EWave::Sine, Glide(250.0, 1000.0, 0.06, 2.0), Swell(0.003, 0.1), 0.1);
  // The arpeggio starts as the opening glide reaches its top at 60 ms; its last note falls at 0.06
  // + 4 * 0.055 = 0.28 s.
  MixInto(out, Arpeggio({79, 83, 86, 91, 95}, 0.055, 0.12, 0.5f), 0.06, 1.0);
  MixInto(out, Sparkle(rng, 16, 0.6), 0.1, 0.3);
  return Roomed(out, 0.25f);
}

Buffer UiGameStart(Rng& rng) {
  Buffer riser = Tone(EWave::Saw, Glide(180.0, 520.0, 0.3, -1.0), Swell(0.25, 0.3, 1.0), 0.3);
  Buffer out = Swept(riser, EFilter::Low, Glide(300.0, 3000.0, 0.3), 2.0);
  Scale(out, 0.5f);
  // A bright brass-like stab of C major on the beat.
  Buffer stab;
  // The chord is gathered in its own buffer so that one closing filter can sweep all four notes
  // together without touching the riser.
  for (int note : {60, 64, 67, 72}) {
    MixInto(stab, Tone(EWave::Saw, Envelope(MidiToHz(note)), Swell(0.006, 0.55, 3.0), 0.55, 5.5, 0.08), 0.0, 0.25);
  }
  // Stab, noise and thump share the 0.28 s offset, 20 ms before the riser ends. They make one hit,
  // so move them together.
  MixInto(out, Swept(stab, EFilter::Low, Glide(5000.0, 900.0, 0.5, 2.0), 1.0), 0.28, 1.0);
  MixInto(out, ShapedNoise(0.6, ENoise::White, EFilter::High, Envelope(5000.0), 0.7, Decay(0.6, 3.0), rng.Next()), 0.28,
          0.15);
  MixInto(out, Thump(120.0, 50.0, 0.03, 0.1, 0.3), 0.28, 0.5);
  return Roomed(out, 0.2f);
}

Buffer UiInAppBuy(Rng& rng) {
  Buffer out = Arpeggio({84, 88, 91, 95}, 0.05, 0.2, 0.45f);
  // The held chord has the arpeggio's four notes two octaves lower, 60 under 84 and so on, and
  // sounds from the very start.
  for (int note : {60, 64, 67, 71}) {
    MixInto(out, Tone(EWave::Sine, Envelope(MidiToHz(note)), Swell(0.03, 0.9, 2.5), 0.9, 4.5, 0.08), 0.0, 0.2);
  }
  MixInto(out, Sparkle(rng, 12, 0.6), 0.15, 0.25);
  return Roomed(out, 0.25f);
}

}  // namespace sfx
