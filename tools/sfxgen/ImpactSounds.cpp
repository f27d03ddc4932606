// Floors being hit and broken, the building landing, the hero's swings and the hero being hurt.
#include <cmath>

#include "tools/sfxgen/EffectRecipes.h"
#include "tools/sfxgen/Layers.h"

namespace sfx {
namespace {

// A sharp broadband strike that darkens as it dies: the attack of every hard impact.
Buffer Crack(Rng& rng, double seconds, double brightHz, double darkHz) {
  return ShapedNoise(seconds, ENoise::White, EFilter::Low, Envelope{{0.0, brightHz}, {seconds, darkHz, 3.0}}, 0.8,
                     Decay(seconds, 5.0), rng.Next());
}

// One small wooden chip: a knock of random pitch with a tick of noise.
Buffer Splinter(Rng& rng, double pitch) {
  const double f = rng.Range(480.0, 1700.0) * pitch;
  Buffer chip = ModalHit({{f, rng.Range(0.01, 0.03), 1.0}, {f * rng.Range(2.2, 2.9), 0.01, 0.45}}, 0.08, 0.05);
  MixInto(chip, ShapedNoise(0.012, ENoise::White, EFilter::High, Envelope(3000.0), 0.7, Decay(0.012), rng.Next()), 0.0,
          0.5);
  return chip;
}

Buffer WoodBreak(Rng& rng, double seconds, int splinters, double pitch, bool secondCrack) {
  Buffer out = Silence(seconds);
  MixInto(out, Crack(rng, 0.14, 9000.0, 1200.0), 0.0, 1.0);
  // The plank's own ring under the crack, low and short.
  MixInto(out, ModalHit({{150 * pitch, 0.09, 1.0}, {330 * pitch, 0.06, 0.6}, {610 * pitch, 0.04, 0.4}}, 0.4, 0.12), 0.0,
          0.9);
  MixInto(out, Thump(120.0, 55.0, 0.03, 0.08, 0.3), 0.0, 0.7);
  if (secondCrack) MixInto(out, Crack(rng, 0.1, 7000.0, 1500.0), 0.07, 0.7);
  MixInto(out, Scatter(splinters, seconds * 0.6, 1.8, 0.7, rng, [pitch](Rng& r, int) { return Splinter(r, pitch); }),
          0.02, 0.4);
  // Fibres tearing: a short rough groan.
  Buffer creak = Tone(EWave::Saw, Glide(210 * pitch, 120 * pitch, 0.18), Swell(0.02, 0.18), 0.18, 37.0, 1.2);
  MixInto(out, BandPassed(creak, 900.0 * pitch, 2.0), 0.01, 0.35);
  Saturate(out, 1.4f);
  return out;
}

Buffer SlimeHitWith(Rng& rng, double pitch, double seconds) {
  // Wet band-passed noise sliding down: the squelch.
  Buffer out =
      ShapedNoise(seconds, ENoise::Pink, EFilter::Band, Envelope{{0.0, 2400 * pitch}, {seconds, 320 * pitch, 2.0}}, 4.0,
                  Swell(0.006, seconds), rng.Next());
  // The blob itself, wobbling as a jelly settles.
  Buffer blob = Tone(EWave::Sine, Envelope{{0.0, 380 * pitch}, {0.05, 170 * pitch, 2.0}, {seconds, 120 * pitch}},
                     Swell(0.004, seconds, 4.0), seconds, 17.0, 1.6);
  MixInto(out, blob, 0.0, 0.9);
  MixInto(out, ShapedNoise(0.04, ENoise::White, EFilter::Low, Envelope(3000.0), 0.7, Decay(0.04), rng.Next()), 0.0,
          0.35);
  return out;
}

// A bubble popping free: the resonance rises as it shrinks.
Buffer Droplet(Rng& rng) {
  const double f = rng.Range(420.0, 1300.0);
  return Tone(EWave::Sine, Glide(f, f * 1.9, 0.05, -1.0), Swell(0.003, 0.06), 0.065);
}

Buffer Swoosh(Rng& rng, double seconds, double lowHz, double highHz, double endHz) {
  const double peakAt = seconds * 0.38;
  Envelope sweep{{0.0, lowHz}, {peakAt, highHz, -1.0}, {seconds, endHz, 1.0}};
  Envelope level{{0.0, 0.0}, {peakAt * 0.8, 1.0, -2.0}, {seconds, 0.0, 2.5}};
  Buffer out = ShapedNoise(seconds, ENoise::White, EFilter::Band, sweep, 2.2, level, rng.Next());
  MixInto(out,
          ShapedNoise(seconds, ENoise::Pink, EFilter::Band,
                      Envelope{{0.0, lowHz * 0.5}, {peakAt, highHz * 0.45}, {seconds, endHz * 0.5}}, 1.2, level,
                      rng.Next()),
          0.0, 0.6);
  return out;
}

// High, slowly beating partials of struck steel.
Buffer Ring(double baseHz, double tau) {
  return ModalHit({{baseHz, tau, 1.0},
                   {baseHz * 1.004, tau * 0.9, 0.6},
                   {baseHz * 2.32, tau * 0.7, 0.6},
                   {baseHz * 3.81, tau * 0.5, 0.45},
                   {baseHz * 5.12, tau * 0.35, 0.3},
                   {baseHz * 6.93, tau * 0.25, 0.2},
                   {baseHz * 8.77, tau * 0.18, 0.15},
                   {baseHz * 11.3, tau * 0.12, 0.1}},
                  tau * 3.0 + 0.05, 0.01);
}

}  // namespace

Buffer WoodHit(Rng& rng) {
  // A hollow plank: inharmonic modes, the low ones ringing longest, and a bright knock.
  Buffer out = ModalHit(
      {{190.0, 0.07, 1.0}, {412.0, 0.05, 0.7}, {735.0, 0.035, 0.5}, {1130.0, 0.02, 0.35}, {1710.0, 0.012, 0.25}}, 0.35,
      0.08);
  MixInto(out, ShapedNoise(0.03, ENoise::White, EFilter::Band, Envelope(2600.0), 1.2, Decay(0.03), rng.Next()), 0.0,
          0.8);
  MixInto(out, Thump(170.0, 95.0, 0.02, 0.05, 0.2), 0.0, 0.7);
  Saturate(out, 1.3f);
  return out;
}

Buffer WoodBreak1(Rng& rng) { return WoodBreak(rng, 0.6, 12, 1.0, false); }

Buffer WoodBreak2(Rng& rng) { return WoodBreak(rng, 0.75, 18, 0.85, true); }

Buffer MushroomHit(Rng& rng) {
  // Soft and springy: the cap dents and bounces back.
  Buffer out =
      Tone(EWave::Sine, Envelope{{0.0, 140.0}, {0.03, 320.0, 2.0}, {0.18, 170.0, 1.0}}, Swell(0.005, 0.2, 3.0), 0.2);
  MixInto(out, Thump(230.0, 85.0, 0.03, 0.06, 0.2), 0.0, 0.7);
  MixInto(out, ShapedNoise(0.08, ENoise::Pink, EFilter::Low, Glide(1400.0, 300.0, 0.08), 0.9, Decay(0.08), rng.Next()),
          0.0, 0.5);
  return out;
}

// The three slime hits are three different blows, not one re-pitched: a low tonal bloop, a
// bright splat that sprays droplets, and a slow squeeze that squeaks upwards.
Buffer SlimeHit1(Rng& rng) {
  Buffer out = Tone(EWave::Sine, Envelope{{0.0, 260.0}, {0.06, 130.0, 2.0}, {0.24, 105.0}}, Swell(0.004, 0.24, 3.0),
                    0.24, 14.0, 1.8);
  MixInto(out, Tone(EWave::Triangle, Glide(520.0, 240.0, 0.08, 2.0), Swell(0.003, 0.09), 0.09), 0.0, 0.35);
  MixInto(out, ShapedNoise(0.05, ENoise::Brown, EFilter::Low, Envelope(900.0), 0.7, Decay(0.05), rng.Next()), 0.0, 0.5);
  return out;
}

Buffer SlimeHit2(Rng& rng) {
  Buffer out = ShapedNoise(0.09, ENoise::White, EFilter::Band, Glide(3200.0, 1100.0, 0.09, 1.5), 1.6, Decay(0.09, 3.0),
                           rng.Next());
  MixInto(out, Scatter(7, 0.2, 1.4, 0.5, rng, [](Rng& r, int) { return Droplet(r); }), 0.04, 0.55);
  return out;
}

Buffer SlimeHit3(Rng& rng) {
  const Envelope squeeze{{0.0, 0.0}, {0.16, 1.0, -1.5}, {0.32, 0.0, 2.0}};
  Buffer out =
      ShapedNoise(0.32, ENoise::Pink, EFilter::Band, Glide(420.0, 1700.0, 0.3, -1.0), 6.0, squeeze, rng.Next());
  Buffer squeak = Tone(EWave::Saw, Glide(170.0, 330.0, 0.3, -1.0), squeeze, 0.32, 9.0, 0.6);
  MixInto(out, BandPassed(squeak, 800.0, 2.5), 0.0, 0.6);
  return out;
}

Buffer SlimeBreak(Rng& rng) {
  Buffer out = ShapedNoise(0.38, ENoise::Pink, EFilter::Band, Glide(3000.0, 240.0, 0.38, 2.0), 3.0, Swell(0.005, 0.38),
                           rng.Next());
  MixInto(out, Thump(190.0, 60.0, 0.05, 0.1, 0.4), 0.0, 0.9);
  MixInto(out, SlimeHitWith(rng, 0.7, 0.3), 0.0, 0.6);
  MixInto(out, Scatter(10, 0.42, 1.3, 0.5, rng, [](Rng& r, int) { return Droplet(r); }), 0.06, 0.45);
  return out;
}

Buffer IronHit(Rng& rng) {
  // A clang: a steel plate's partials, a hard tick and a little body.
  Buffer out = Ring(430.0, 0.22);
  MixInto(out, ShapedNoise(0.01, ENoise::White, EFilter::High, Envelope(2500.0), 0.7, Decay(0.01), rng.Next()), 0.0,
          1.2);
  MixInto(out, Thump(160.0, 110.0, 0.02, 0.04, 0.15), 0.0, 0.6);
  // The rattle of the plate against its rivets.
  MixInto(out, ShapedNoise(0.05, ENoise::White, EFilter::Band, Envelope(3200.0), 2.0, Decay(0.05), rng.Next()), 0.0,
          0.6);
  return out;
}

Buffer BuildingDown(Rng& rng) {
  Buffer out = Thump(90.0, 36.0, 0.06, 0.25, 1.1);
  // Rubble rumble, the impact crack and chunks settling.
  MixInto(out,
          ShapedNoise(1.1, ENoise::Brown, EFilter::Low, Glide(900.0, 120.0, 1.1, 2.0), 0.8, Swell(0.01, 1.1, 2.5),
                      rng.Next()),
          0.0, 1.1);
  MixInto(out, Crack(rng, 0.25, 6000.0, 800.0), 0.0, 0.7);
  MixInto(out,
          Scatter(14, 0.6, 1.6, 0.7, rng,
                  [](Rng& r, int) {
                    const double f = r.Range(180.0, 800.0);
                    return ModalHit({{f, 0.03, 1.0}, {f * 2.6, 0.015, 0.5}}, 0.1, 0.1);
                  }),
          0.04, 0.35);
  Saturate(out, 1.6f);
  return out;
}

Buffer PlayerHit(Rng& rng) {
  Buffer out = Thump(190.0, 70.0, 0.02, 0.07, 0.3);
  MixInto(out, Crack(rng, 0.06, 4000.0, 800.0), 0.0, 0.6);
  // A short cartoon "ouch": a falling, slightly wobbling square.
  Buffer ouch = Tone(EWave::Square, Glide(640.0, 250.0, 0.24, 1.5),
                     Envelope{{0.0, 0.0}, {0.01, 1.0}, {0.1, 0.7}, {0.26, 0.0, 2.0}}, 0.26, 30.0, 0.6);
  MixInto(out, LowPassed(ouch, 2800.0), 0.015, 0.3);
  return out;
}

// The two swings alternate on every tap, so they differ in pitch range, body and tail: a heavy,
// low "vwoom" that swells through the arc, and a quick bright flick that rings off the blade.
Buffer Weapon1(Rng& rng) {
  Buffer out = Swoosh(rng, 0.3, 260.0, 950.0, 380.0);
  MixInto(out, Thump(150.0, 70.0, 0.06, 0.09, 0.28), 0.05, 0.5);
  return out;
}

Buffer Weapon2(Rng& rng) {
  const Envelope flick{{0.0, 0.0}, {0.018, 1.0}, {0.11, 0.0, 3.0}};
  Buffer out =
      ShapedNoise(0.11, ENoise::White, EFilter::Band, Glide(3000.0, 7500.0, 0.1, -1.0), 1.8, flick, rng.Next());
  MixInto(out, Ring(3300.0, 0.09), 0.03, 0.35);  // the blade's "shing"
  return out;
}

Buffer Critical(Rng& rng) {
  Buffer out = Crack(rng, 0.12, 12000.0, 2000.0);
  MixInto(out, Thump(150.0, 45.0, 0.03, 0.14, 0.5), 0.0, 1.2);
  MixInto(out, Ring(1250.0, 0.12), 0.0, 0.35);
  // A bright zing that rises off the blow.
  Buffer zing = Tone(EWave::Saw, Glide(900.0, 2600.0, 0.25, 2.0), Swell(0.005, 0.3), 0.3);
  MixInto(out, BandPassed(zing, 2400.0, 1.5), 0.02, 0.25);
  Saturate(out, 1.8f);
  return out;
}

Buffer Critical3(Rng& rng) {
  Buffer out = Critical(rng);
  // A heavier variant with an electric tail and an echo off the buildings.
  MixInto(out, ShapedNoise(0.4, ENoise::White, EFilter::High, Envelope(5000.0), 0.7, Decay(0.4, 3.0), rng.Next()), 0.05,
          0.2);
  MixInto(out, Thump(80.0, 40.0, 0.05, 0.2, 0.6), 0.0, 0.8);
  return Echoed(out, 0.11, 0.3f, 2);
}

}  // namespace sfx
