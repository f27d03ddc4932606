#pragma once
// Building blocks of the effect recipes: struck bodies, thumps, shaped noise, tones, bells,
// scattered grains. Each returns a fresh mono buffer starting at time 0.
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/sfxgen/Buffer.h"
#include "tools/sfxgen/Envelope.h"
#include "tools/sfxgen/Oscillator.h"
#include "tools/sfxgen/Rng.h"

namespace sfx {

// One resonance of a struck body: frequency (Hz), decay time constant (s), relative level.
struct Mode {
  double freq;
  double tau;
  double amp;
};

enum class ENoise { White, Pink, Brown };
enum class EFilter { Low, Band, High };

// Shorthands: 1 falling to 0 over `seconds`; 0 rising to 1 at `attack` then falling to 0 at
// `end`; a glide from a to b over `seconds`.
inline Envelope Decay(double seconds, double curve = 4.0) { return Envelope{{0.0, 1.0}, {seconds, 0.0, curve}}; }
inline Envelope Swell(double attack, double end, double curve = 3.0) {
  return Envelope{{0.0, 0.0}, {attack, 1.0}, {end, 0.0, curve}};
}
inline Envelope Glide(double a, double b, double seconds, double curve = 0.0) {
  return Envelope{{0.0, a}, {seconds, b, curve}};
}

// Sum of exponentially decaying partials; `bend` raises all pitches by that fraction at the
// strike and lets them settle within ~20 ms (the pitch glide of a hard impact).
Buffer ModalHit(const std::vector<Mode>& modes, double seconds, double bend = 0.0);
// Sine whose pitch falls from startHz towards endHz (time constant sweepTau) while it decays.
Buffer Thump(double startHz, double endHz, double sweepTau, double decayTau, double seconds);
// Noise of a colour through a filter whose cut-off follows an envelope (Hz), times amp.
Buffer ShapedNoise(double seconds, ENoise color, EFilter filter, const Envelope& cutoff, double q, const Envelope& amp,
                   uint64_t seed);
// A tone whose pitch (Hz) and level follow envelopes, with optional vibrato (Hz, semitones).
Buffer Tone(EWave wave, const Envelope& pitch, const Envelope& amp, double seconds, double vibratoHz = 0.0,
            double vibratoSemitones = 0.0);
// FM bell: decay tau (s); ratio 3.5 is a bell, 1.4 a glassy chime, 1.0 an electric piano.
Buffer Bell(double hz, double seconds, double tau, double ratio = 3.5, double index = 2.5);
// `count` grains from `grain` placed at random times in [0, spread]; `bunching` > 1 packs them
// towards the start (debris settling). Each grain's level is scaled by 1 - jitter × random.
Buffer Scatter(int count, double spread, double bunching, float jitter, Rng& rng,
               const std::function<Buffer(Rng&, int)>& grain);

// Whole-buffer filters.
Buffer LowPassed(const Buffer& in, double hz, double q = 0.7071);
Buffer HighPassed(const Buffer& in, double hz, double q = 0.7071);
Buffer BandPassed(const Buffer& in, double hz, double q);
// Moving low-pass: cut-off follows an envelope (Hz) over time.
Buffer Swept(const Buffer& in, EFilter filter, const Envelope& cutoff, double q);
// Multiplies by an envelope over time.
Buffer Shaped(const Buffer& in, const Envelope& amp);
// Feedback echo with `count` repeats.
Buffer Echoed(const Buffer& in, double delay, float feedback, int count);
// A small room: short early reflections plus a damped tail, mixed wet in [0, 1].
Buffer Roomed(const Buffer& in, float wet, double size = 1.0);

}  // namespace sfx
