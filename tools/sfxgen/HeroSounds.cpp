// The hero moving: jumps, landings, lane changes, the shield and the slide-jump slash.
#include "tools/sfxgen/EffectRecipes.h"
#include "tools/sfxgen/Layers.h"

namespace sfx {

Buffer Jump(Rng& rng) {
  // A springy rising hop with a puff of air.
  Buffer hop = Tone(EWave::Square, Glide(250.0, 740.0, 0.14, 2.0),
                    Envelope{{0.0, 0.0}, {0.005, 1.0}, {0.09, 0.6}, {0.18, 0.0, 2.0}}, 0.18);
  Buffer out = LowPassed(hop, 2400.0);
  MixInto(out, Tone(EWave::Triangle, Glide(500.0, 1480.0, 0.14, 2.0), Swell(0.005, 0.16), 0.16), 0.0, 0.5);
  MixInto(out,
          ShapedNoise(0.18, ENoise::White, EFilter::Band, Glide(600.0, 2600.0, 0.18), 1.5, Swell(0.04, 0.18, 2.0),
                      rng.Next()),
          0.0, 0.35);
  return out;
}

Buffer Land(Rng& rng) {
  Buffer out = Thump(150.0, 55.0, 0.02, 0.05, 0.2);
  MixInto(out,
          ShapedNoise(0.12, ENoise::Pink, EFilter::Low, Glide(1600.0, 300.0, 0.12, 2.0), 0.8, Decay(0.12), rng.Next()),
          0.0, 0.7);
  // Grit scuffed under the boots.
  MixInto(out, ShapedNoise(0.05, ENoise::White, EFilter::High, Envelope(4000.0), 0.7, Decay(0.05), rng.Next()), 0.005,
          0.15);
  return out;
}

Buffer Move(Rng& rng) {
  Envelope sweep{{0.0, 900.0}, {0.06, 2300.0, -1.0}, {0.16, 1300.0}};
  Buffer out = ShapedNoise(0.16, ENoise::White, EFilter::Band, sweep, 1.6, Swell(0.04, 0.16, 2.0), rng.Next());
  MixInto(out, ShapedNoise(0.16, ENoise::Pink, EFilter::Low, Envelope(700.0), 0.8, Swell(0.03, 0.14, 2.0), rng.Next()),
          0.0, 0.5);
  return out;
}

Buffer Shield(Rng& rng) {
  Buffer out;
  // A glassy chord that blooms into place, the barrier's hum and a bright edge.
  for (double f : {523.25, 659.25, 783.99, 1046.5}) {
    MixInto(out, Tone(EWave::Sine, Glide(f * 0.7, f, 0.08, 2.0), Swell(0.03, 0.45, 2.0), 0.45, 7.0, 0.15), 0.0, 0.3);
  }
  Buffer hum = Tone(EWave::Saw, Glide(190.0, 390.0, 0.1, 2.0), Swell(0.02, 0.4, 2.0), 0.4, 11.0, 0.2);
  MixInto(out, Swept(hum, EFilter::Low, Glide(300.0, 3200.0, 0.12, 2.0), 2.5), 0.0, 0.35);
  MixInto(out, Bell(1568.0, 0.5, 0.12, 1.4, 1.5), 0.06, 0.3);
  MixInto(out, ShapedNoise(0.25, ENoise::White, EFilter::High, Envelope(6000.0), 0.7, Swell(0.05, 0.25), rng.Next()),
          0.0, 0.08);
  return out;
}

Buffer SkillLeft(Rng& rng) {
  // The slide-jump slash: a fast bright cut, an energy zing and a small punch.
  Envelope sweep{{0.0, 1200.0}, {0.07, 5200.0, -1.0}, {0.3, 1800.0, 1.0}};
  Buffer out = ShapedNoise(0.3, ENoise::White, EFilter::Band, sweep, 2.5,
                           Envelope{{0.0, 0.0}, {0.05, 1.0, -2.0}, {0.3, 0.0, 3.0}}, rng.Next());
  Buffer zing = Tone(EWave::Saw, Glide(600.0, 2400.0, 0.2, 2.0), Swell(0.01, 0.35), 0.35, 9.0, 0.3);
  MixInto(out, BandPassed(zing, 2000.0, 1.2), 0.02, 0.35);
  MixInto(out, Thump(160.0, 70.0, 0.02, 0.06, 0.2), 0.05, 0.5);
  return out;
}

}  // namespace sfx
