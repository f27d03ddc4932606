/*
 * Renders each note into a fresh buffer. The percussion mixes short layers and scales them by
 * velocity at the end. The synth voices run a sample loop instead: oscillators feed an Svf, and an
 * Adsr envelope reaches zero at gate + release, which is also where the buffer ends, so the note
 * stops without a click. Oscillators and filters are locals and start anew with each note, but the
 * Rng is shared: adding, removing or reordering a draw changes the notes rendered after it.
 */
#include "tools/sfxgen/Instruments.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/Filters.h"
#include "tools/sfxgen/Layers.h"
#include "tools/sfxgen/Noise.h"
#include "tools/sfxgen/Oscillator.h"

namespace sfx {
namespace {

double TimeAt(size_t i) { return static_cast<double>(i) / kSampleRate; }

// Converts a detune to a frequency ratio, 1200 cents to the octave. Cents(9) is about 1.0052, so
// saws at +9 and -9 around 110 Hz beat a little over once a second.
double Cents(double cents) { return std::pow(2.0, cents / 1200.0); }

// Six detuned square waves through a high-pass: the metallic core of hats and cymbals.
Buffer Metal(double seconds, double tau, double highPassHz, Rng& rng) {
  static constexpr double kRatios[] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
  Buffer out = Silence(seconds);
  for (double f : kRatios) {
    Oscillator osc(EWave::Square, rng.Uniform());
    // The squares sit between about 349 and 1360 Hz, well below the 3500 to 7000 Hz cut-offs the
    // callers pass, so mostly their upper harmonics survive.
    for (size_t i = 0; i < out.size(); ++i) out[i] += osc.Next(f * 1.7) * 0.15f;
  }
  Noise noise(rng.Next());
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = (out[i] + noise.White() * 0.6f) * static_cast<float>(Percussive(TimeAt(i), 0.0008, tau));
  }
  // The second pass steepens the slope, to keep the strong fundamentals out.
  return HighPassed(HighPassed(out, highPassHz), highPassHz);
}

}  // namespace

Buffer KickDrum(double hz, double, float velocity, Rng& rng) {
  Buffer out = Thump(hz * 3.2, hz, 0.025, 0.16, 0.45);
  MixInto(out, ShapedNoise(0.004, ENoise::White, EFilter::Low, Envelope(5000.0), 0.7, Decay(0.004), rng.Next()), 0.0,
          0.4);
  Saturate(out, 1.5f);
  // Scaling after the saturation lets velocity change the loudness but not the amount of
  // distortion.
  Scale(out, velocity);
  return out;
}

Buffer SnareDrum(double hz, double, float velocity, Rng& rng) {
  Buffer out = Thump(hz * 1.4, hz, 0.01, 0.05, 0.3);
  // Trims the drum body alone, as the noise is not mixed in yet.
  Scale(out, 0.9f);
  MixInto(out,
          ShapedNoise(0.3, ENoise::White, EFilter::High, Envelope(1300.0), 0.7, Envelope{{0.0, 1.0}, {0.3, 0.0, 5.0}},
                      rng.Next()),
          0.0, 1.8);
  Scale(out, velocity);
  return out;
}

Buffer ClapHit(double, double, float velocity, Rng& rng) {
  Buffer out;
  for (int i = 0; i < 3; ++i) {
    // Bursts of 12 ms start at 0, 11 and 22 ms, overlapping slightly, and the longer tail enters
    // at 30 ms, under the end of the third.
    MixInto(out, ShapedNoise(0.012, ENoise::White, EFilter::Band, Envelope(1300.0), 1.5, Decay(0.012), rng.Next()),
            0.011 * i, 0.8);
  }
  MixInto(out, ShapedNoise(0.2, ENoise::White, EFilter::Band, Envelope(1200.0), 1.2, Decay(0.2, 5.0), rng.Next()), 0.03,
          0.7);
  Scale(out, velocity * 4.0f);  // band-passed noise is quiet: bring it level with the drums
  return out;
}

Buffer HatClosed(double, double, float velocity, Rng& rng) {
  Buffer out = Metal(0.09, 0.022, 7000.0, rng);
  Scale(out, velocity);
  return out;
}

Buffer HatOpen(double, double gate, float velocity, Rng& rng) {
  // The gate lengthens the buffer but not the ring, whose time constant stays at 0.16 s. Even the
  // shortest buffer, 0.5 s, lets it fall to about 4%.
  Buffer out = Metal(std::max(0.3, gate) + 0.2, 0.16, 6500.0, rng);
  Scale(out, velocity);
  return out;
}

Buffer ShakerHit(double, double, float velocity, Rng& rng) {
  Buffer out = ShapedNoise(0.08, ENoise::White, EFilter::Band, Envelope(6500.0), 1.0,
                           Envelope{{0.0, 0.0}, {0.012, 1.0}, {0.08, 0.0, 3.0}}, rng.Next());
  Scale(out, velocity);
  return out;
}

Buffer CrashCymbal(double, double, float velocity, Rng& rng) {
  Buffer out = Metal(2.2, 0.6, 3500.0, rng);
  MixInto(out,
          ShapedNoise(2.2, ENoise::White, EFilter::High, Glide(6000.0, 4000.0, 2.2), 0.7,
                      Envelope{{0.0, 1.0}, {2.2, 0.0, 4.0}}, rng.Next()),
          0.0, 0.5);
  Scale(out, velocity * 0.8f);
  return out;
}

Buffer TomDrum(double hz, double gate, float velocity, Rng& rng) {
  // Unlike the kick and snare, a tom follows its gate: ring sets both of the last two Thump
  // arguments, with a floor for very short notes.
  const double ring = std::max(0.25, gate);
  Buffer out = Thump(hz * 1.6, hz, 0.03, ring, ring * 2.5);
  MixInto(out, ShapedNoise(0.05, ENoise::Pink, EFilter::Low, Envelope(2500.0), 0.7, Decay(0.05), rng.Next()), 0.0, 0.4);
  Scale(out, velocity);
  return out;
}

Buffer BassPluck(double hz, double gate, float velocity, Rng&) {
  const double release = 0.06;
  Buffer out = Silence(gate + release);
  Oscillator saw(EWave::Saw), sub(EWave::Sine);
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeAt(i);
    // Velocity acts twice, here on brightness and below on level. At full velocity the cut-off
    // starts at 2380 Hz and is down to about 990 Hz after 90 ms.
    const double cutoff = 180.0 + 2200.0 * velocity * std::exp(-t / 0.09);
    const float raw = saw.Next(hz) * 0.6f + sub.Next(hz) * 0.7f;
    const float y = filter.Process(raw, cutoff, 1.2).low;
    out[i] = y * static_cast<float>(Adsr(t, gate, 0.003, 0.15, 0.7, release) * velocity);
  }
  return out;
}

Buffer BassDrive(double hz, double gate, float velocity, Rng& rng) {
  const double release = 0.05;
  Buffer out = Silence(gate + release);
  Oscillator a(EWave::Saw, rng.Uniform()), b(EWave::Saw, rng.Uniform()), c(EWave::Square);
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeAt(i);
    const double cutoff = 260.0 + 3000.0 * velocity * std::exp(-t / 0.12);
    const float raw = (a.Next(hz * Cents(-9)) + b.Next(hz * Cents(9))) * 0.4f + c.Next(hz * 0.5) * 0.5f;
    // The tanh sits before the envelope, so the drive does not thin out as the note is released;
    // the envelope scales a signal already held within ±1.
    const float y = std::tanh(filter.Process(raw, cutoff, 2.0).low * 3.0f);
    out[i] = y * static_cast<float>(Adsr(t, gate, 0.003, 0.2, 0.8, release) * velocity);
  }
  return out;
}

Buffer StringPluck(double hz, double gate, float velocity, Rng& rng) {
  // Karplus-Strong: a noise burst circulating in a delay line one period long, losing its
  // highs on every pass; after the gate the string is damped quickly.
  const double period = std::max(2.0, kSampleRate / hz - 0.5);
  Buffer out = Silence(gate + 0.5);
  Noise noise(rng.Next());
  // Harder plucks start brighter: the burst is smoothed at 1500 Hz for velocity 0 and 6500 Hz for
  // velocity 1.
  OnePole soft(1500.0 + 5000.0 * velocity);
  const size_t burst = static_cast<size_t>(period) + 1;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeAt(i);
    const double back = static_cast<double>(i) - period;
    float fed = 0.0f;
    // Below 1.0 there is no full period to read back yet, and k - 1 would fall before the start of
    // the buffer.
    if (back >= 1.0) {
      const size_t k = static_cast<size_t>(back);
      const float frac = static_cast<float>(back - static_cast<double>(k));
      // period >= 2 keeps k + 1 behind the sample being written.
      const float now = out[k] + (out[k + 1] - out[k]) * frac;
      const float before = out[k - 1] + (out[k] - out[k - 1]) * frac;
      // The loss applies once per trip round the loop, so high notes die sooner. At 441 Hz, 0.996
      // leaves about 17% after a second, while 0.9 leaves a tenth after 50 ms.
      const float loss = t < gate ? 0.996f : 0.9f;
      // Averaging two neighbours dulls the highs and delays the wave by half a sample, which the
      // 0.5 taken off period makes up for: at 441 Hz and 44.1 kHz, 99.5 + 0.5 = 100 samples.
      fed = 0.5f * (now + before) * loss;
    }
    // Noise enters for about the first period; after that the string lives on its own feedback.
    const float excite = i < burst ? soft.LowPass(noise.White()) : 0.0f;
    out[i] = fed + excite;
  }
  Scale(out, velocity * 1.5f);
  // A low string makes few trips in the 0.5 s tail, about 27 at 55 Hz, and can still hold some 5%
  // of its level, so the end needs a fade.
  FadeOut(out, 0.02);
  return out;
}

Buffer BellKeys(double hz, double gate, float velocity, Rng&) {
  const double seconds = gate + 1.2;
  FmPair body(1.0), chime(3.5);
  Buffer out = Silence(seconds);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeAt(i);
    // Starts from exp(0) = 1 at the gate, so the release adds no step, and falls to about 3% over
    // the remaining 1.2 s.
    const double damp = t < gate ? 1.0 : std::exp(-(t - gate) / 0.35);
    // The body's modulation fades over 0.6 s and its loudness over 0.9 s, so the tone grows purer
    // as it rings. The chime is gone much sooner and colours the strike.
    const float v = body.Next(hz, 1.6 * velocity * std::exp(-t / 0.6)) * static_cast<float>(Percussive(t, 0.002, 0.9)) +
                    chime.Next(hz, 1.0 * std::exp(-t / 0.2)) * static_cast<float>(0.25 * Percussive(t, 0.001, 0.25));
    out[i] = v * static_cast<float>(damp * velocity);
  }
  return out;
}

Buffer MarimbaNote(double hz, double gate, float velocity, Rng& rng) {
  // The upper modes die long before the fundamental, leaving a plain tone after the knock. The
  // gate only extends the buffer, which at its shortest, 1.0 s, spans over three of the 0.28 s
  // decays.
  Buffer out = ModalHit({{hz, 0.28, 1.0}, {hz * 3.93, 0.05, 0.3}, {hz * 9.8, 0.012, 0.1}}, std::max(gate, 0.1) + 0.9);
  MixInto(out, ShapedNoise(0.006, ENoise::Pink, EFilter::Low, Envelope(3000.0), 0.7, Decay(0.006), rng.Next()), 0.0,
          0.2);
  Scale(out, velocity);
  return out;
}

Buffer LeadSynth(double hz, double gate, float velocity, Rng& rng) {
  const double release = 0.12;
  Buffer out = Silence(gate + release);
  Oscillator pulse(EWave::Pulse, rng.Uniform(), 0.35), saw(EWave::Saw, rng.Uniform());
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeAt(i);
    // Vibrato waits 0.15 s, then grows over 0.2 s to 0.2 semitone: at t = 0.25 it is 0.1. Short
    // notes stay steady.
    const double depth = 0.2 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.2));
    const double f = hz * std::pow(2.0, depth * std::sin(kTwoPi * 5.5 * t) / 12.0);
    const double env = Adsr(t, gate, 0.01, 0.2, 0.7, release);
    const float raw = pulse.Next(f) * 0.6f + saw.Next(f * Cents(7)) * 0.35f;
    // The same envelope moves filter and level, so the tone is brightest when loudest: 4000 Hz at
    // the peak, 3340 Hz at the 0.7 sustain.
    out[i] = filter.Process(raw, 1800.0 + 2200.0 * env, 0.9).low * static_cast<float>(env * velocity);
  }
  return out;
}

Buffer FluteNote(double hz, double gate, float velocity, Rng& rng) {
  const double release = 0.15;
  Buffer out = Silence(gate + release);
  Oscillator a(EWave::Sine), b(EWave::Sine), c(EWave::Sine);
  Noise noise(rng.Next());
  Svf breath;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeAt(i);
    const double depth = 0.15 * std::min(1.0, t / 0.3);
    const double f = hz * std::pow(2.0, depth * std::sin(kTwoPi * 5.0 * t) / 12.0);
    const double env = Adsr(t, gate, 0.06, 0.1, 0.85, release);
    const float tone = a.Next(f) + b.Next(f * 2.0) * 0.2f + c.Next(f * 3.0) * 0.05f;
    // The noise is filtered around the octave above the note, so the breath follows the pitch.
    const float air = breath.Process(noise.White(), hz * 2.0, 3.0).band * 0.25f;
    out[i] = (tone + air) * static_cast<float>(env * velocity);
  }
  return out;
}

Buffer SoftPad(double hz, double gate, float velocity, Rng& rng) {
  const double release = 0.9;
  Buffer out = Silence(gate + release);
  Oscillator a(EWave::Saw, rng.Uniform()), b(EWave::Saw, rng.Uniform()), c(EWave::Saw, rng.Uniform());
  Svf filter;
  // A random starting point for the slow cut-off sweep between 500 and 1300 Hz, so the notes of a
  // chord do not open and close together.
  const double drift = rng.Range(0.0, kTwoPi);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeAt(i);
    const double env = Adsr(t, gate, 0.35, 0.5, 0.8, release);
    const float raw = (a.Next(hz * Cents(-8)) + b.Next(hz) + c.Next(hz * Cents(8))) * 0.33f;
    const double cutoff = 900.0 + 400.0 * std::sin(kTwoPi * 0.3 * t + drift);
    out[i] = filter.Process(raw, cutoff, 0.7).low * static_cast<float>(env * velocity);
  }
  return out;
}

Buffer BrassNote(double hz, double gate, float velocity, Rng& rng) {
  const double release = 0.12;
  Buffer out = Silence(gate + release);
  Oscillator a(EWave::Saw, rng.Uniform()), b(EWave::Saw, rng.Uniform());
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeAt(i);
    // The pitch starts 0.4 semitone flat and slides up; after 40 ms about 0.15 is left.
    const double scoop = std::pow(2.0, -0.4 * std::exp(-t / 0.04) / 12.0);
    const double env = Adsr(t, gate, 0.02, 0.1, 0.85, release);
    // A slower attack than env's makes the tone open just after the note speaks. At full velocity
    // the cut-off peaks at 3500 Hz and settles at 2300 Hz.
    const double bright = Adsr(t, gate, 0.05, 0.25, 0.6, release);
    const float raw = (a.Next(hz * scoop * Cents(-5)) + b.Next(hz * scoop * Cents(5))) * 0.5f;
    out[i] = filter.Process(raw, 500.0 + 3000.0 * bright * velocity, 1.0).low * static_cast<float>(env * velocity);
  }
  return out;
}

Buffer ChoirNote(double hz, double gate, float velocity, Rng& rng) {
  const double release = 0.7;
  Buffer out = Silence(gate + release);
  Oscillator a(EWave::Saw, rng.Uniform()), b(EWave::Saw, rng.Uniform()), c(EWave::Saw, rng.Uniform());
  // Three filters run side by side on the same input, each needing its own state. Their centres
  // ignore hz, which keeps the vowel the same from note to note.
  Svf f1, f2, f3;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeAt(i);
    const double f = hz * std::pow(2.0, 0.12 * std::sin(kTwoPi * 5.0 * t) / 12.0);
    const float raw = (a.Next(f * Cents(-10)) + b.Next(f) + c.Next(f * Cents(10))) * 0.33f;
    // The formants of an open "ah".
    const float y = f1.Process(raw, 650.0, 5.0).band + f2.Process(raw, 1080.0, 6.0).band * 0.5f +
                    f3.Process(raw, 2650.0, 8.0).band * 0.2f;
    out[i] = y * static_cast<float>(Adsr(t, gate, 0.25, 0.3, 0.85, release) * velocity);
  }
  return out;
}

Buffer HornStab(double hz, double gate, float velocity, Rng& rng) {
  const double release = 0.08;
  Buffer out = Silence(gate + release);
  Oscillator a(EWave::Saw, rng.Uniform()), b(EWave::Saw, rng.Uniform()), c(EWave::Saw, rng.Uniform()), d(EWave::Square);
  Svf filter;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = TimeAt(i);
    const float raw = (a.Next(hz) + b.Next(hz * Cents(8)) + c.Next(hz * Cents(-8))) * 0.3f + d.Next(hz * 0.5) * 0.3f;
    // At full velocity the cut-off drops from 5400 Hz to about 2240 Hz in 80 ms, giving the stab
    // its bite; a soft note starts much darker.
    const double cutoff = 400.0 + 5000.0 * velocity * std::exp(-t / 0.08);
    const float y = std::tanh(filter.Process(raw, cutoff, 1.5).low * 2.0f);
    out[i] = y * static_cast<float>(Adsr(t, gate, 0.005, 0.12, 0.6, release) * velocity);
  }
  return out;
}

}  // namespace sfx
