/*
 * Converts between decimal text and the wide integer, and folds a value down to 32 bits. TryParse
 * checks every character before it accumulates, so malformed text yields nullopt, while a
 * well-formed but overlong number throws from the checked arithmetic.
 */
#include "game/content/BigInteger.h"

#include <ostream>
#include <stdexcept>

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;

  // Eighteen digits at a time always fit an int64 chunk; the accumulation itself is checked, so an
  // overlong number throws instead of wrapping.
  constexpr std::size_t kChunk = 18;
  Wide value = 0;
  // The odd-sized chunk goes first so that the later ones are exactly 18 digits: 20 digits split
  // as 2 + 18, and 36 as 18 + 18.
  std::size_t first = text.size() % kChunk;
  if (first == 0) first = kChunk;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t len = pos == 0 ? first : kChunk;
    std::int64_t chunk = 0;
    std::int64_t scale = 1;
    for (std::size_t i = pos; i < pos + len; ++i) {
      chunk = chunk * 10 + (text[i] - '0');
      scale *= 10;
    }
    value = value * scale + chunk;
    pos += len;
  }
  if (negative) value = -value;
  return BigInteger(value);
}

BigInteger BigInteger::Parse(std::string_view text) {
  if (auto v = TryParse(text)) return *v;
  throw std::invalid_argument("BigInteger::Parse: not a decimal integer: \"" + std::string(text) + "\"");
}

std::int32_t BigInteger::IntValue() const {
  // Low word of the magnitude, then the sign applied modulo 2^32.
  const Wide magnitude = boost::multiprecision::abs(value_);
  std::uint32_t low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(magnitude & Wide(0xFFFFFFFFu)));
  // Unsigned subtraction wraps by definition, so -1 has low word 1, becomes 0xFFFFFFFF and casts
  // back to -1.
  if (value_.sign() < 0) low = 0u - low;
  return static_cast<std::int32_t>(low);
}

std::string BigInteger::ToString() const { return value_.str(); }

std::string BigInteger::ToStringN0() const {
  const std::string plain = value_.str();
  const std::size_t sign = plain.front() == '-' ? 1 : 0;
  const std::size_t digits = plain.size() - sign;
  std::string out;
  out.reserve(plain.size() + digits / 3);
  out.append(plain, 0, sign);
  for (std::size_t i = 0; i < digits; ++i) {
    // A comma precedes a digit when the digits left, itself included, are a multiple of three:
    // 1234567 gets them at i = 1 and 4. The i > 0 test keeps 123456 from starting with one.
    if (i > 0 && (digits - i) % 3 == 0) out.push_back(',');
    out.push_back(plain[sign + i]);
  }
  return out;
}

std::ostream& operator<<(std::ostream& os, const BigInteger& v) { return os << v.ToString(); }
