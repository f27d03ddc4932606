#pragma once
// Signed integer of up to 2240 bits (70 words of 32) for floor hit points, damage and rewards.
//
// Fixed capacity, no heap: the value lives inline. Arithmetic is exact; a result that would not fit
// throws std::overflow_error, as does division by zero — a value never wraps. Division truncates
// toward zero (-7 / 2 == -3).
#include <boost/multiprecision/cpp_int.hpp>
#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

class BigInteger {
 public:
  using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<
      2240, 2240, boost::multiprecision::signed_magnitude, boost::multiprecision::checked, void>>;

  BigInteger() = default;  // 0
  // From any signed integer up to 64 bits, implicitly (so `hp * 20` and `hp <= 0` read naturally).
  // Unsigned and floating arguments do not convert: say which value you mean.
  template <std::signed_integral T>
  requires(sizeof(T) <= sizeof(std::int64_t)) BigInteger(T value)
      : value_(static_cast<std::int64_t>(value)) {}  // NOLINT(google-explicit-constructor)

  // Decimal text: an optional '-' or '+' and at least one digit, nothing else (no spaces, no
  // separators). TryParse yields nullopt for bad text; Parse throws std::invalid_argument. Both
  // throw std::overflow_error for a value past the capacity.
  static std::optional<BigInteger> TryParse(std::string_view text);
  static BigInteger Parse(std::string_view text);

  // The value modulo 2^32 read as a two's-complement int32: the low 32 bits of the value's
  // two's-complement form. Equal to the value whenever it lies in int32's range; outside it wraps
  // (2^31 -> INT32_MIN, 2^32 + 5 -> 5, -(2^32 + 5) -> -5) and never throws.
  std::int32_t IntValue() const;

  // Decimal digits grouped in threes from the right with ",": 1234567 -> "1,234,567", 999 -> "999".
  // A negative value keeps its '-' in front of the first group: -1234 -> "-1,234".
  std::string ToStringN0() const;
  // Plain decimal: "-1234567".
  std::string ToString() const;

  BigInteger operator-() const { return BigInteger(Wide(-value_)); }
  BigInteger& operator+=(const BigInteger& o) {
    value_ += o.value_;
    return *this;
  }
  BigInteger& operator-=(const BigInteger& o) {
    value_ -= o.value_;
    return *this;
  }
  BigInteger& operator*=(const BigInteger& o) {
    value_ *= o.value_;
    return *this;
  }
  BigInteger& operator/=(const BigInteger& o) {
    value_ /= o.value_;
    return *this;
  }

  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }

  friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.value_ == b.value_; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    const int c = a.value_.compare(b.value_);
    return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
  }

  friend std::ostream& operator<<(std::ostream& os, const BigInteger& v);  // plain decimal

 private:
  explicit BigInteger(const Wide& value) : value_(value) {}

  Wide value_;
};
