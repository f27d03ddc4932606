#pragma once
// A Freeverb-style stereo hall for the music's send bus: eight damped combs and four
// all-passes per side, the right side's delays a little longer for width.
#include <vector>

#include "tools/sfxgen/Buffer.h"

namespace sfx {

class Reverb {
 public:
  float roomSize = 0.84f;  // comb feedback, 0.7 small room … 0.9 long hall
  float damping = 0.25f;   // high-frequency loss per pass, 0 bright … 1 dark

  // Mono send in, stereo wet signal out (same length as the input).
  StereoBuffer Process(const Buffer& send) const;

 private:
  Buffer Side(const Buffer& send, int spread) const;
};

}  // namespace sfx
