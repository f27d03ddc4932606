/*
 * Feeds the send to all combs in parallel, sums them, and passes the sum through the all-passes in
 * series, once per side. The delay lines are local to each call, so every render starts from
 * silence and none affects the next.
 */
#include "tools/sfxgen/Reverb.h"

namespace sfx {
namespace {
constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPasses[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
}  // namespace

StereoBuffer Reverb::Process(const Buffer& send) const { return {Side(send, 0), Side(send, kStereoSpread)}; }

Buffer Reverb::Side(const Buffer& send, int spread) const {
  Buffer out(send.size(), 0.0f);
  for (int length : kCombs) {
    const size_t n = static_cast<size_t>(length + spread);
    Buffer line(n, 0.0f);
    float store = 0.0f;
    size_t pos = 0;
    for (size_t i = 0; i < send.size(); ++i) {
      // Read before the slot is overwritten, so y is what went in n samples earlier.
      const float y = line[pos];
      store = y * (1.0f - damping) + store * damping;
      line[pos] = send[i] * 0.015f + store * roomSize;
      out[i] += y;
      if (++pos == n) pos = 0;
    }
  }
  for (int length : kAllPasses) {
    const size_t n = static_cast<size_t>(length + spread);
    Buffer line(n, 0.0f);
    size_t pos = 0;
    for (float& s : out) {
      const float buffered = line[pos];
      line[pos] = s + buffered * 0.5f;
      s = buffered - s;
      if (++pos == n) pos = 0;
    }
  }
  return out;
}

}  // namespace sfx
