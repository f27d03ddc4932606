// Explosions, thunder, lightning, fire and fireworks.
#include <cmath>

#include "tools/sfxgen/EffectRecipes.h"
#include "tools/sfxgen/Filters.h"
#include "tools/sfxgen/Layers.h"
#include "tools/sfxgen/Noise.h"

namespace sfx {
namespace {

// An electric discharge: a buzz whose pitch jumps every few milliseconds, crackles and sizzle.
Buffer Zap(Rng& rng, double seconds, double tau) {
  Buffer out = Silence(seconds);
  Oscillator buzz(EWave::Saw);
  Noise noise(rng.Next());
  Biquad crackleFilter = Biquad::HighPass(2000.0);
  Biquad sizzleFilter = Biquad::HighPass(6000.0);
  double hz = 150.0;
  size_t nextJump = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i >= nextJump) {
      hz = rng.Range(60.0, 420.0);
      nextJump = i + SamplesFor(rng.Range(0.003, 0.012));
    }
    const double env = Percussive(t, 0.002, tau);
    const float crackle = crackleFilter.Process(noise.Dust(2500.0) * 3.0f);
    const float sizzle = sizzleFilter.Process(noise.White());
    out[i] = static_cast<float>(env * (buzz.Next(hz) * 0.5 + crackle + sizzle * 0.35));
  }
  MixInto(out, ShapedNoise(0.01, ENoise::White, EFilter::High, Envelope(1500.0), 0.7, Decay(0.01), rng.Next()), 0.0,
          1.0);
  Saturate(out, 2.5f);
  return out;
}

// A deep explosion: the pressure thump, a roar of noise closing down, and a dusty tail.
Buffer Boom(Rng& rng, double seconds, double startHz, double brightHz) {
  Buffer out = Thump(startHz, startHz * 0.4, 0.06, seconds * 0.25, seconds);
  MixInto(out,
          ShapedNoise(seconds, ENoise::White, EFilter::Low, Envelope{{0.0, brightHz}, {seconds, 200.0, 3.0}}, 0.9,
                      Swell(0.004, seconds, 3.5), rng.Next()),
          0.0, 0.9);
  MixInto(out,
          ShapedNoise(seconds, ENoise::Brown, EFilter::Low, Glide(700.0, 90.0, seconds, 2.0), 0.8,
                      Swell(0.02, seconds, 2.0), rng.Next()),
          0.0, 0.9);
  Saturate(out, 1.8f);
  return out;
}

// Thunder's roll: low noise whose level swells in a few random bursts as the echoes arrive.
Buffer Roll(Rng& rng, double seconds) {
  Buffer rumble = ShapedNoise(seconds, ENoise::Brown, EFilter::Low, Glide(1300.0, 160.0, seconds, 2.0), 0.9,
                              Swell(0.04, seconds, 1.5), rng.Next());
  double bumps[3];
  for (double& b : bumps) b = rng.Range(0.05, seconds * 0.6);
  for (size_t i = 0; i < rumble.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double level = 0.45;
    for (double b : bumps) level += 0.7 * Percussive(t - b, 0.04, 0.2);
    rumble[i] *= static_cast<float>(level);
  }
  return rumble;
}

Buffer Pop(Rng& rng) {
  return ShapedNoise(0.006, ENoise::White, EFilter::High, Envelope(rng.Range(2500.0, 6000.0)), 0.8, Decay(0.006),
                     rng.Next());
}

Buffer Glint(Rng& rng) { return Bell(rng.Range(2500.0, 7000.0), 0.2, rng.Range(0.03, 0.08), 1.41, 0.8); }

Buffer Bubble(Rng& rng) {
  const double f = rng.Range(250.0, 900.0);
  return Tone(EWave::Sine, Glide(f, f * 1.8, 0.06, -1.0), Swell(0.004, 0.07), 0.075);
}

// The bang of a shell in the sky with the slap of its echo off the city.
Buffer Shell(Rng& rng, double startHz, double seconds) {
  Buffer out = Boom(rng, seconds, startHz, 7000.0);
  MixInto(out, ShapedNoise(0.03, ENoise::White, EFilter::High, Envelope(1200.0), 0.7, Decay(0.03), rng.Next()), 0.0,
          1.0);
  return out;
}

}  // namespace

Buffer Lightning(Rng& rng) { return Zap(rng, 0.42, 0.09); }

Buffer SkillThunder(Rng& rng) {
  Buffer out =
      ShapedNoise(0.25, ENoise::White, EFilter::High, Glide(2500.0, 600.0, 0.25), 0.7, Decay(0.22, 4.0), rng.Next());
  MixInto(out, Zap(rng, 0.3, 0.07), 0.0, 0.5);
  MixInto(out, Roll(rng, 1.8), 0.02, 1.2);
  MixInto(out, Thump(70.0, 34.0, 0.1, 0.4, 1.2), 0.0, 0.6);
  Saturate(out, 1.5f);
  return out;
}

Buffer SkillThunderBomb(Rng& rng) {
  Buffer out = Zap(rng, 0.2, 0.05);
  MixInto(out, Boom(rng, 1.3, 110.0, 9000.0), 0.01, 1.2);
  MixInto(out, Roll(rng, 1.2), 0.08, 0.5);
  return out;
}

Buffer MagicBomb(Rng& rng) {
  Buffer out;
  // A quick glassy arpeggio charging up...
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) MixInto(out, Bell(MidiToHz(notes[i]), 0.5, 0.15, 1.4, 1.2), 0.045 * i, 0.3);
  Buffer riser = Tone(EWave::Saw, Glide(200.0, 1600.0, 0.3, -1.0), Swell(0.28, 0.32, 1.0), 0.32);
  MixInto(out, BandPassed(riser, 1200.0, 1.0), 0.0, 0.3);
  // ...then bursting into a shimmering blast.
  MixInto(out, Boom(rng, 1.0, 110.0, 5000.0), 0.28, 1.0);
  MixInto(out, Scatter(26, 0.9, 1.4, 0.6, rng, [](Rng& r, int) { return Glint(r); }), 0.3, 0.3);
  return Roomed(out, 0.3f);
}

Buffer PoisonExplosion(Rng& rng) {
  // A gassy, bubbling burst.
  Buffer out = Thump(130.0, 45.0, 0.04, 0.2, 0.8);
  MixInto(out,
          ShapedNoise(0.7, ENoise::White, EFilter::Band, Glide(4000.0, 800.0, 0.7, 2.0), 1.2, Swell(0.01, 0.7, 2.5),
                      rng.Next()),
          0.0, 0.8);
  MixInto(out,
          ShapedNoise(0.45, ENoise::Pink, EFilter::Band, Glide(1500.0, 200.0, 0.45, 2.0), 6.0, Swell(0.005, 0.45),
                      rng.Next()),
          0.0, 0.8);
  MixInto(out, Scatter(14, 0.6, 1.2, 0.5, rng, [](Rng& r, int) { return Bubble(r); }), 0.05, 0.4);
  Saturate(out, 1.4f);
  return out;
}

Buffer Fire(Rng& rng) {
  Envelope sweep{{0.0, 600.0}, {0.08, 1800.0}, {0.45, 700.0, 1.0}};
  Buffer out = ShapedNoise(0.45, ENoise::Pink, EFilter::Band, sweep, 1.0,
                           Envelope{{0.0, 0.0}, {0.03, 1.0}, {0.45, 0.0, 2.5}}, rng.Next());
  MixInto(out, ShapedNoise(0.45, ENoise::Brown, EFilter::Low, Envelope(400.0), 0.8, Swell(0.02, 0.4, 2.0), rng.Next()),
          0.0, 0.5);
  MixInto(out, Scatter(12, 0.35, 1.2, 0.7, rng, [](Rng& r, int) { return Pop(r); }), 0.01, 0.5);
  return out;
}

Buffer FireworksReady(Rng& rng) {
  // The launch thunk, then the shell's whistle climbing away and its trail of hiss.
  Buffer out = Thump(200.0, 90.0, 0.02, 0.04, 0.12);
  Buffer whistle = Tone(EWave::Sine, Glide(700.0, 2100.0, 0.75, -0.5),
                        Envelope{{0.0, 0.0}, {0.08, 1.0}, {0.6, 0.8}, {0.8, 0.0, 1.0}}, 0.8, 13.0, 0.12);
  MixInto(out, whistle, 0.04, 0.35);
  MixInto(out,
          ShapedNoise(0.8, ENoise::White, EFilter::High, Glide(2500.0, 5000.0, 0.8), 0.7,
                      Envelope{{0.0, 0.0}, {0.05, 1.0}, {0.8, 0.0, 1.0}}, rng.Next()),
          0.02, 0.18);
  return out;
}

// Four shells a listener tells apart: a deep boom rolling round the sky, a small bang that
// bursts into a long crackle, a whistle climbing to a high pop with glitter, and two shells.
Buffer FireworksBomb1(Rng& rng) {
  Buffer out = Shell(rng, 65.0, 1.6);
  MixInto(out, Thump(60.0, 32.0, 0.15, 0.5, 1.4), 0.0, 0.8);
  return Echoed(Roomed(out, 0.35f, 1.8), 0.3, 0.35f, 2);
}

Buffer FireworksBomb2(Rng& rng) {
  Buffer out = Shell(rng, 160.0, 0.5);
  Scale(out, 0.6f);
  MixInto(out, Scatter(160, 1.4, 0.6, 0.8, rng, [](Rng& r, int) { return Pop(r); }), 0.1, 0.7);
  return out;
}

Buffer FireworksBomb3(Rng& rng) {
  Buffer out = Tone(EWave::Sine, Glide(900.0, 2700.0, 0.55, -0.5), Envelope{{0.0, 0.0}, {0.5, 0.5, -1.0}, {0.56, 0.0}},
                    0.56, 6.0, 0.3);
  MixInto(out, Shell(rng, 240.0, 0.45), 0.55, 1.0);
  MixInto(out, Scatter(40, 0.8, 1.1, 0.7, rng, [](Rng& r, int) { return Glint(r); }), 0.6, 0.4);
  return out;
}

Buffer FireworksBomb4(Rng& rng) {
  // Two dry, tight shells well apart: bang ... bang.
  Buffer out = Shell(rng, 170.0, 0.35);
  MixInto(out, Shell(rng, 220.0, 0.35), 0.42, 1.0);
  return out;
}

}  // namespace sfx
