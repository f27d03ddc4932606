#pragma once
// Integer arithmetic of balances, counts and levels that stops at the ends of int instead of
// wrapping (signed overflow is undefined behaviour, and a wrapped balance would be a lost one).
#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
