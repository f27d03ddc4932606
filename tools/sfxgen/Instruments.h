#pragma once
// The music's instruments. Each renders one note: frequency (Hz; drums use it as their tuning),
// gate (seconds the note is held) and velocity (0..1), into a mono buffer that includes the
// note's release, so the buffer is usually longer than the gate.
#include "tools/sfxgen/Buffer.h"
#include "tools/sfxgen/Rng.h"

namespace sfx {

using Instrument = Buffer (*)(double hz, double gate, float velocity, Rng& rng);

// Drums.
Buffer KickDrum(double hz, double gate, float velocity, Rng& rng);
Buffer SnareDrum(double hz, double gate, float velocity, Rng& rng);
Buffer ClapHit(double hz, double gate, float velocity, Rng& rng);
Buffer HatClosed(double hz, double gate, float velocity, Rng& rng);
Buffer HatOpen(double hz, double gate, float velocity, Rng& rng);
Buffer ShakerHit(double hz, double gate, float velocity, Rng& rng);
Buffer CrashCymbal(double hz, double gate, float velocity, Rng& rng);
Buffer TomDrum(double hz, double gate, float velocity, Rng& rng);

// Basses.
Buffer BassPluck(double hz, double gate, float velocity, Rng& rng);
Buffer BassDrive(double hz, double gate, float velocity, Rng& rng);

// Pitched.
Buffer StringPluck(double hz, double gate, float velocity, Rng& rng);
Buffer BellKeys(double hz, double gate, float velocity, Rng& rng);
Buffer MarimbaNote(double hz, double gate, float velocity, Rng& rng);
Buffer LeadSynth(double hz, double gate, float velocity, Rng& rng);
Buffer FluteNote(double hz, double gate, float velocity, Rng& rng);
Buffer SoftPad(double hz, double gate, float velocity, Rng& rng);
Buffer BrassNote(double hz, double gate, float velocity, Rng& rng);
Buffer ChoirNote(double hz, double gate, float velocity, Rng& rng);
Buffer HornStab(double hz, double gate, float velocity, Rng& rng);

}  // namespace sfx
