/*
 * Renders the raw layers of a sound sample by sample, then filters, shapes and echoes whole
 * buffers. The generators start from silence, take time as the sample index over kSampleRate, and
 * leave through Ended, which fades their tail. Scatter adds no fade of its own, since its grains
 * come from the caller. The later functions leave their input untouched and return a new buffer,
 * so calls can be nested. Oscillator phase and filter memory are local to a call; only the
 * generator passed to Scatter carries state from one call to the next.
 */
#include "tools/sfxgen/Layers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/sfxgen/Filters.h"
#include "tools/sfxgen/Noise.h"

namespace sfx {
namespace {
// Every generated layer ends on a short fade: a grain cut off mid-ring would click when mixed.
Buffer Ended(Buffer out) {
  // The fade takes 4 ms, but at most a quarter of the sound: an 8 ms grain fades over 2 ms and
  // keeps its attack.
  FadeOut(out, std::min(0.004, DurationOf(out) * 0.25));
  return out;
}
}  // namespace

Buffer ModalHit(const std::vector<Mode>& modes, double seconds, double bend) {
  Buffer out = Silence(seconds);
  for (const Mode& mode : modes) {
    // Phase is counted in cycles and accumulated, because the pitch moves: computing sin from hz *
    // t would make the phase jump as hz changes. The single subtraction keeps it below 1 as long
    // as hz stays under the sample rate.
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // With bend 0.5 a 400 Hz mode starts at 600 Hz and is down to about 474 Hz after 20 ms.
      const double hz = mode.freq * (1.0 + bend * std::exp(-t / 0.02));
      // Modes add up without normalising, so more or louder modes give a hotter buffer. Each tau
      // must be above zero, as it divides the time.
      out[i] += static_cast<float>(mode.amp * std::exp(-t / mode.tau) * std::sin(kTwoPi * phase));
      phase += hz / kSampleRate;
      if (phase >= 1.0) phase -= 1.0;
    }
  }
  return Ended(std::move(out));
}

Buffer Thump(double startHz, double endHz, double sweepTau, double decayTau, double seconds) {
  Buffer out = Silence(seconds);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Going from 80 to 30 Hz with sweepTau 0.08, the pitch is about 48 Hz after 80 ms: 30 + 50 *
    // 0.37.
    const double hz = endHz + (startHz - endHz) * std::exp(-t / sweepTau);
    out[i] = static_cast<float>(std::exp(-t / decayTau) * std::sin(kTwoPi * phase));
    phase += hz / kSampleRate;
    if (phase >= 1.0) phase -= 1.0;
  }
  return Ended(std::move(out));
}

Buffer ShapedNoise(double seconds, ENoise color, EFilter filter, const Envelope& cutoff, double q, const Envelope& amp,
                   uint64_t seed) {
  // The noise is built from the caller's seed alone, so equal arguments give equal samples.
  Noise noise(seed);
  Svf svf;
  Buffer out = Silence(seconds);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    float x = 0.0f;
    switch (color) {
      case ENoise::White:
        x = noise.White();
        break;
      case ENoise::Pink:
        x = noise.Pink();
        break;
      case ENoise::Brown:
        x = noise.Brown();
        break;
    }
    // One filter runs through the whole buffer while its cut-off moves; a new one per sample would
    // lose the memory that does the filtering.
    const Svf::Output f = svf.Process(x, cutoff.At(t), q);
    const float y = filter == EFilter::Low ? f.low : filter == EFilter::Band ? f.band : f.high;
    out[i] = y * static_cast<float>(amp.At(t));
  }
  return Ended(std::move(out));
}

Buffer Tone(EWave wave, const Envelope& pitch, const Envelope& amp, double seconds, double vibratoHz,
            double vibratoSemitones) {
  Oscillator osc(wave);
  Buffer out = Silence(seconds);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double hz = pitch.At(t);
    if (vibratoHz > 0.0) {
      // Vibrato swings in semitones, so it goes equally far up and down to the ear: 0.2 semitones
      // around 220 Hz reaches about 222.6 and 217.5 Hz.
      hz *= std::pow(2.0, vibratoSemitones * std::sin(kTwoPi * vibratoHz * t) / 12.0);
    }
    out[i] = osc.Next(hz) * static_cast<float>(amp.At(t));
  }
  return Ended(std::move(out));
}

Buffer Bell(double hz, double seconds, double tau, double ratio, double index) {
  FmPair fm(ratio);
  Buffer out = Silence(seconds);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double env = Percussive(t, 0.002, tau);
    // The brightness fades faster than the level, as a struck bell's does.
    out[i] = static_cast<float>(env * fm.Next(hz, index * std::exp(-t / (tau * 0.4))));
  }
  return Ended(std::move(out));
}

Buffer Scatter(int count, double spread, double bunching, float jitter, Rng& rng,
               const std::function<Buffer(Rng&, int)>& grain) {
  Buffer out;
  // Position and level are drawn before the grain draws from the same generator. Changing the
  // number or order of draws, here or inside a grain, alters every later grain.
  for (int i = 0; i < count; ++i) {
    // A draw of 0.5 lands at half the spread with bunching 1, but at a quarter of it with bunching
    // 2.
    const double at = spread * std::pow(rng.Uniform(), bunching);
    const float level = 1.0f - jitter * static_cast<float>(rng.Uniform());
    MixInto(out, grain(rng, i), at, level);
  }
  return out;
}

namespace {
// The filter is taken by value, so its state starts afresh for each buffer. The output keeps the
// input's length, which cuts off any ringing past the end.
Buffer Through(const Buffer& in, Biquad filter) {
  Buffer out(in.size());
  for (size_t i = 0; i < in.size(); ++i) out[i] = filter.Process(in[i]);
  return out;
}
}  // namespace

Buffer LowPassed(const Buffer& in, double hz, double q) { return Through(in, Biquad::LowPass(hz, q)); }

Buffer HighPassed(const Buffer& in, double hz, double q) { return Through(in, Biquad::HighPass(hz, q)); }

Buffer BandPassed(const Buffer& in, double hz, double q) { return Through(in, Biquad::BandPass(hz, q)); }

Buffer Swept(const Buffer& in, EFilter filter, const Envelope& cutoff, double q) {
  Svf svf;
  Buffer out(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    const Svf::Output f = svf.Process(in[i], cutoff.At(static_cast<double>(i) / kSampleRate), q);
    out[i] = filter == EFilter::Low ? f.low : filter == EFilter::Band ? f.band : f.high;
  }
  return out;
}

Buffer Shaped(const Buffer& in, const Envelope& amp) {
  Buffer out(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    out[i] = in[i] * static_cast<float>(amp.At(static_cast<double>(i) / kSampleRate));
  }
  return out;
}

Buffer Echoed(const Buffer& in, double delay, float feedback, int count) {
  Buffer out = in;
  float gain = 1.0f;
  for (int i = 1; i <= count; ++i) {
    // Each repeat is quieter and duller, and is made from the dry input rather than the previous
    // echo. With feedback 0.5 the gains run 0.5, 0.25, 0.125 and the cut-offs 6000, 3000, 2000 Hz.
    // Counting from 1 keeps the division valid.
    gain *= feedback;
    MixInto(out, LowPassed(in, 6000.0 / i), delay * i, gain);
  }
  return out;
}

Buffer Roomed(const Buffer& in, float wet, double size) {
  // Four damped combs in parallel then two all-passes: a compact Schroeder room.
  static constexpr int kCombs[] = {1116, 1277, 1422, 1557};
  static constexpr int kAllPasses[] = {556, 341};
  // The padding gives the reverb room to ring on after the input ends: 0.6 s at size 1.
  const size_t tail = SamplesFor(0.6 * size);
  Buffer dry = in;
  dry.resize(in.size() + tail, 0.0f);
  Buffer wetBus(dry.size(), 0.0f);
  for (int length : kCombs) {
    // At size 1 the first comb is 669 samples long. The minimum of 1 keeps a tiny size from giving
    // an empty line and a modulo by zero.
    const size_t n = std::max<size_t>(1, static_cast<size_t>(length * size * 0.6));
    Buffer line(n, 0.0f);
    float damp = 0.0f;
    size_t pos = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      const float y = line[pos];
      // What was stored n samples ago is smoothed before it is fed back, so highs die sooner than
      // lows. The 0.78 feedback must stay below 1 or the tail would never fade.
      damp = y * 0.6f + damp * 0.4f;
      line[pos] = dry[i] + damp * 0.78f;
      wetBus[i] += y * 0.25f;
      pos = (pos + 1) % n;
    }
  }
  for (int length : kAllPasses) {
    const size_t n = std::max<size_t>(1, static_cast<size_t>(length * size * 0.6));
    Buffer line(n, 0.0f);
    size_t pos = 0;
    // Works in place, so the second stage takes the first one's output.
    for (float& s : wetBus) {
      const float buffered = line[pos];
      line[pos] = s + buffered * 0.5f;
      s = buffered - s;
      pos = (pos + 1) % n;
    }
  }
  // Dry sound gives way at half the rate the room comes in: wet 0.3 mixes 0.85 dry with 0.3
  // reverb.
  for (size_t i = 0; i < dry.size(); ++i) dry[i] = dry[i] * (1.0f - wet * 0.5f) + wetBus[i] * wet;
  return dry;
}

}  // namespace sfx
