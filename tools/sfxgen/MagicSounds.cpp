// Creatures and powers: the tiger's roar, the devil's arrival and the skill activations.
#include <cmath>

#include "tools/sfxgen/EffectRecipes.h"
#include "tools/sfxgen/Filters.h"
#include "tools/sfxgen/Layers.h"
#include "tools/sfxgen/Noise.h"

namespace sfx {
namespace {

// A throat's roar: a rough, fluttering buzz shaped by a mouth that opens from "oo" to "ah".
// pitch scales the voice; seconds is the whole roar.
Buffer Roar(Rng& rng, double seconds, double pitch) {
  Buffer out = Silence(seconds);
  Oscillator glottis(EWave::Saw);
  Noise noise(rng.Next());
  OnePole wander(25.0);
  Svf f1, f2, f3;
  const Envelope contour{
      {0.0, 70.0}, {0.18 * seconds / 1.5, 150.0, 2.0}, {0.7 * seconds / 1.5, 135.0}, {seconds, 75.0, -1.0}};
  const Envelope opening{{0.0, 0.0}, {0.25 * seconds / 1.5, 1.0, 2.0}, {seconds * 0.66, 0.9}, {seconds, 0.2}};
  const Envelope level{{0.0, 0.0}, {0.12, 1.0, 1.0}, {seconds * 0.66, 0.85}, {seconds, 0.0, 1.5}};
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double open = opening.At(t);
    // Slow random wander plus a fast flutter: the roughness of a big animal's voice.
    const double jitter = wander.LowPass(noise.White()) * 4.0 + 0.08 * std::sin(kTwoPi * 27.0 * t);
    const double hz = contour.At(t) * pitch * (1.0 + jitter);
    const float source = glottis.Next(hz) + noise.Pink() * static_cast<float>(0.3 + 0.5 * (1 - open));
    const float y = f1.Process(source, (300.0 + 450.0 * open) * pitch, 4.0).band +
                    f2.Process(source, (800.0 + 500.0 * open) * pitch, 5.0).band * 0.6f +
                    f3.Process(source, 2300.0 * pitch, 6.0).band * 0.25f;
    const double growl = 1.0 - 0.35 * (0.5 + 0.5 * std::sin(kTwoPi * 29.0 * t));
    out[i] = static_cast<float>(y * level.At(t) * growl);
  }
  Saturate(out, 2.5f);
  // A big animal's voice carries little above a few kilohertz; the fuzz must not either.
  return LowPassed(LowPassed(out, 4500.0), 4500.0);
}

// Cymbal-like noise swelling up to `seconds` and stopping dead: the classic reverse swell.
Buffer ReverseSwell(Rng& rng, double seconds) {
  Buffer out = ShapedNoise(seconds, ENoise::White, EFilter::Band, Glide(800.0, 6000.0, seconds), 1.0,
                           Envelope{{0.0, 0.0}, {seconds, 1.0, -3.0}}, rng.Next());
  return out;
}

}  // namespace

Buffer Tiger(Rng& rng) {
  Buffer out = Roar(rng, 1.5, 1.0);
  // The chest behind the roar.
  MixInto(out,
          ShapedNoise(1.4, ENoise::Brown, EFilter::Low, Envelope(220.0), 0.9,
                      Envelope{{0.0, 0.0}, {0.2, 1.0}, {1.0, 0.7}, {1.4, 0.0, 2.0}}, rng.Next()),
          0.0, 0.5);
  return Roomed(out, 0.15f);
}

Buffer DevilBossSpawn(Rng& rng) {
  Buffer out = ReverseSwell(rng, 0.7);
  Scale(out, 0.5f);
  // A dissonant drone (root, minor second, tritone) swelling from below...
  Buffer drone;
  for (double f : {55.0, 58.27, 77.78}) {
    MixInto(drone, Tone(EWave::Saw, Envelope(f), Envelope{{0.0, 0.0}, {0.7, 1.0}, {2.2, 0.0, 2.0}}, 2.2, 4.5, 0.1), 0.0,
            0.35);
  }
  MixInto(out, Swept(drone, EFilter::Low, Envelope{{0.0, 200.0}, {0.7, 1500.0}, {2.2, 250.0}}, 1.5), 0.0, 1.0);
  // ...then the landing blow and a low demonic growl.
  MixInto(out, Thump(80.0, 30.0, 0.08, 0.4, 1.4), 0.7, 1.3);
  MixInto(out,
          ShapedNoise(0.5, ENoise::White, EFilter::Low, Glide(5000.0, 300.0, 0.5, 3.0), 0.8, Decay(0.5), rng.Next()),
          0.7, 0.7);
  MixInto(out, Roar(rng, 1.3, 0.55), 0.75, 0.7);
  Saturate(out, 1.5f);
  return Roomed(out, 0.3f, 1.5);
}

Buffer SkillActive(Rng& rng) {
  // Power gathering: a resonant sweep rising into a bright major chord.
  Buffer riser = Tone(EWave::Saw, Glide(110.0, 220.0, 0.6, -1.0), Swell(0.5, 0.75, 2.0), 0.75, 6.0, 0.2);
  Buffer out = Swept(riser, EFilter::Low, Glide(200.0, 5000.0, 0.6, -1.0), 6.0);
  for (double f : {523.25, 659.25, 783.99}) MixInto(out, Bell(f, 0.5, 0.2, 1.0, 1.0), 0.5, 0.25);
  MixInto(out, ReverseSwell(rng, 0.5), 0.0, 0.15);
  return out;
}

Buffer SkillActive3(Rng& rng) {
  // The world stops: an inrush, then a struck metallic sting over a dark chord.
  Buffer out = ReverseSwell(rng, 0.35);
  Scale(out, 0.7f);
  const double hit = 0.35;
  MixInto(out, Thump(120.0, 40.0, 0.04, 0.2, 0.7), hit, 1.2);
  MixInto(out, ShapedNoise(0.2, ENoise::White, EFilter::Low, Glide(12000.0, 1500.0, 0.2), 0.8, Decay(0.2), rng.Next()),
          hit, 0.7);
  MixInto(out, ModalHit({{1850.0, 0.4, 1.0}, {1858.0, 0.35, 0.7}, {4290.0, 0.25, 0.5}, {7000.0, 0.12, 0.3}}, 0.9), hit,
          0.3);
  Buffer chord;
  for (double f : {110.0, 130.81, 164.81, 220.0}) {
    MixInto(chord, Tone(EWave::Saw, Envelope(f), Swell(0.01, 0.9, 2.0), 0.9, 5.0, 0.08), 0.0, 0.25);
  }
  MixInto(out, LowPassed(chord, 1800.0), hit, 0.7);
  return Roomed(out, 0.3f, 1.4);
}

}  // namespace sfx
