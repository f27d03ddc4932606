/*
 * Checks a signed integer of fixed capacity, up to 2^2240 - 1 in magnitude, that throws instead of
 * wrapping. Most tests run a table of cases and compare with decimal text or small literals, so
 * the expected values do not come from the arithmetic under test. Large operands are built by
 * doubling or parsed from text, which means a fault in multiplication or parsing can show up in
 * several tests at once. Failure cases tell overflow and division by zero, both
 * std::overflow_error, from malformed text, std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/content/BigInteger.h"

namespace {

// 2^n built the way the spawner builds floor hit points: start at 1 and double.
BigInteger Pow2(int n) {
  // Pow2(0) is 1 and Pow2(10) is 1024. The largest usable n is 2239, since one more doubling
  // exceeds the capacity and throws.
  BigInteger v = 1;
  for (int i = 0; i < n; ++i) v = v * 2;
  return v;
}

// The largest value that fits: 2^2240 - 1.
BigInteger MaxValue() { return Pow2(2239) - 1 + Pow2(2239); }

// The sign must not count as a digit: -999 takes no comma, while -1234 takes one. The smallest
// int64 has a magnitude one above the largest int64, so it cannot simply be negated in that type.
TEST(BigInteger, ToStringN0GroupsDigitsInThrees) {
  struct Case {
    BigInteger value;
    const char* grouped;
  };
  const Case cases[] = {
      {0, "0"},
      {12, "12"},
      {999, "999"},
      {1000, "1,000"},
      {123456, "123,456"},
      {1234567, "1,234,567"},
      {-1234, "-1,234"},
      {-999, "-999"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
      {Pow2(59) * 20, "11,529,215,046,068,469,760"},  // a wave-60 boss floor
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToStringN0(), c.grouped) << c.value;
}

TEST(BigInteger, ToStringN0OfALargeValueHasOnlyDigitsAndCommas) {
  const std::string plain = Pow2(1000).ToString();
  const std::string grouped = Pow2(1000).ToStringN0();
  ASSERT_EQ(plain.size(), 302u);
  std::string stripped;
  for (std::size_t i = 0; i < grouped.size(); ++i) {
    if (grouped[i] == ',') {
      // Counted from a comma to the end, the text consists of blocks of one comma and three
      // digits. Here 302 digits take 100 commas, 402 characters in all; the first comma is at 2,
      // and 402 - 2 = 400 divides by 4.
      EXPECT_EQ((grouped.size() - i) % 4, 0u) << "comma at " << i;
    } else {
      stripped.push_back(grouped[i]);
    }
  }
  EXPECT_EQ(stripped, plain);
  EXPECT_EQ(grouped.substr(0, 6), "10,715");  // 302 digits: a first group of two
}

TEST(BigInteger, ArithmeticMatchesKnownResults) {
  struct Case {
    const char* a;
    char op;
    const char* b;
    const char* result;
  };
  // The rows cover carries and borrows across 2^64, results that change sign, products of many
  // words and truncating quotients. For example -(2^100 + 1) / 2^50 must give -2^50, not one less,
  // and 2^100 / -(2^100 + 1) must give "0" without a minus sign.
  const Case cases[] = {
      {"18446744073709551615", '+', "1", "18446744073709551616"},
      {"0", '-', "18446744073709551616", "-18446744073709551616"},
      {"-5", '-', "-7", "2"},
      {"-18446744073709551616", '+', "18446744073709551615", "-1"},
      {"18446744073709563961", '*', "-1180591620717411303325", "-21778071482940076234233304968778459470325"},
      {"1606938044258990275541962092341162602522202993782792835301377", '*',
       "1427247692705959881058285969449495136382746621",
       "2293498615990071511610820895302086940796564984347466990960619440008729305024878058789379021256883563397117"},
      {"-170141183460469231731687303715884105728", '*', "-170141183460469231731687303715884105728",
       "28948022309329048855892746252171976963317496166410141009864396001978282409984"},
      {"1000000000000000000000000000000000000000000000000000000000007", '/', "100000000000000000003",
       "9999999999999999999700000000000000000008"},
      {"-1000000000000000000000000000000000000000000000000000000000007", '/', "100000000000000000003",
       "-9999999999999999999700000000000000000008"},
      {"-1267650600228229401496703205377", '/', "1125899906842624", "-1125899906842624"},
      {"1267650600228229401496703205376", '/', "-1267650600228229401496703205377", "0"},
  };
  for (const Case& c : cases) {
    const BigInteger a = BigInteger::Parse(c.a);
    const BigInteger b = BigInteger::Parse(c.b);
    // Each row runs both forms of its operator; the compound one starts from a copy of a because
    // it changes its left side.
    BigInteger viaOperator, viaCompound = a;
    switch (c.op) {
      case '+':
        viaOperator = a + b;
        viaCompound += b;
        break;
      case '-':
        viaOperator = a - b;
        viaCompound -= b;
        break;
      case '*':
        viaOperator = a * b;
        viaCompound *= b;
        break;
      case '/':
        viaOperator = a / b;
        viaCompound /= b;
        break;
    }
    EXPECT_EQ(viaOperator.ToString(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    EXPECT_EQ(viaCompound, viaOperator) << c.a << ' ' << c.op << "= " << c.b;
  }
}

// The quotient drops its fraction whatever the signs: -7 / 2 is -3, where rounding down would give
// -4. In the percentage case, 80% of 2^59 is 461168601842738790.4 and the .4 is lost.
TEST(BigInteger, DivisionTruncatesTowardZero) {
  struct Case {
    std::int64_t a, b, quotient;
  };
  const Case cases[] = {
      {7, 2, 3}, {-7, 2, -3}, {7, -2, -3}, {-7, -2, 3}, {1, 3, 0}, {-1, 3, 0}, {-6, 3, -2}, {0, -5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BigInteger(c.a) / BigInteger(c.b), BigInteger(c.quotient)) << c.a << " / " << c.b;
  // Percentages are applied as truncate(ratio * 100) * value / 100.
  EXPECT_EQ(BigInteger(80) * Pow2(59) / 100, BigInteger::Parse("461168601842738790"));
}

TEST(BigInteger, DivisionByZeroThrows) {
  EXPECT_THROW(BigInteger(1) / BigInteger(0), std::overflow_error);
  // The plain 0 converts to a BigInteger first, so it takes the same path as an explicit zero. A
  // dividend of many words must throw as well.
  EXPECT_THROW(Pow2(500) / 0, std::overflow_error);
  BigInteger v = -3;
  EXPECT_THROW(v /= 0, std::overflow_error);
}

TEST(BigInteger, OverflowPastCapacityThrowsInsteadOfWrapping) {
  const BigInteger max = MaxValue();
  EXPECT_EQ(max.ToString().size(), 675u);  // 2^2240 - 1 has 675 digits
  // The range is symmetric, so the largest value can be negated, and the negative end overflows
  // one step further, just like the positive one.
  EXPECT_NO_THROW(-max);
  EXPECT_THROW(max + 1, std::overflow_error);
  EXPECT_THROW(-max - 1, std::overflow_error);
  EXPECT_THROW(max * 2, std::overflow_error);
  // 2^1120 squared is 2^2240, one above the maximum, though both factors are far inside the range.
  // The next check lowers one exponent by one and fits.
  EXPECT_THROW(Pow2(1120) * Pow2(1120), std::overflow_error);
  EXPECT_EQ(Pow2(1119) * Pow2(1120), Pow2(2239));  // just inside
  BigInteger grow = Pow2(2239);
  // Both sides are the same object, so the addition must cope with an operand that is also its
  // destination.
  EXPECT_THROW(grow += grow, std::overflow_error);
  // The maximum also has 675 digits but is smaller than 675 nines, so parsing cannot judge
  // overflow by length alone.
  EXPECT_THROW(BigInteger::Parse(std::string(675, '9')), std::overflow_error);
  EXPECT_EQ(BigInteger::Parse(max.ToString()), max);
}

TEST(BigInteger, IntValueIsTheLowWordAsSignedInt32) {
  struct Case {
    BigInteger value;
    std::int32_t expected;
  };
  // The result is the value modulo 2^32, read as signed: 2^32 - 1 gives -1, and -2^31 - 1 comes
  // round to the largest int32. Nothing throws, so callers must know that the value fits. The last
  // row is 1234 * 37 = 45658, divided by 100 to 456.
  const Case cases[] = {
      {0, 0},
      {5, 5},
      {-5, -5},
      {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
      {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()},
      {Pow2(31), std::numeric_limits<std::int32_t>::min()},
      {Pow2(32) - 1, -1},
      {Pow2(32) + 5, 5},
      {-(Pow2(32) + 5), -5},
      {-Pow2(31) - 1, std::numeric_limits<std::int32_t>::max()},
      {Pow2(100) + 7, 7},
      {BigInteger(1234) * 37 / 100, 456},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.IntValue(), c.expected) << c.value;
}

TEST(BigInteger, ComparisonsOrderBySignedValue) {
  // Each value is smaller than the next.
  const BigInteger ascending[] = {-MaxValue(), -Pow2(100), -Pow2(64),     -5,        0, 5, Pow2(63) - 1,
                                  Pow2(64),    Pow2(100),  Pow2(100) + 1, MaxValue()};
  const std::size_t n = std::size(ascending);
  // Compares all 121 ordered pairs, so the index order alone gives the expected answer for all six
  // operators. It includes negatives, where the larger magnitude is the smaller value, and 2^100
  // beside 2^100 + 1.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      const BigInteger& a = ascending[i];
      const BigInteger& b = ascending[j];
      EXPECT_EQ(a == b, i == j) << a << " == " << b;
      EXPECT_EQ(a != b, i != j) << a << " != " << b;
      EXPECT_EQ(a < b, i < j) << a << " < " << b;
      EXPECT_EQ(a <= b, i <= j) << a << " <= " << b;
      EXPECT_EQ(a > b, i > j) << a << " > " << b;
      EXPECT_EQ(a >= b, i >= j) << a << " >= " << b;
    }
  }
}

TEST(BigInteger, ConvertsFromSignedIntegersImplicitly) {
  BigInteger hp = 3;
  hp = hp * 20 - 1;
  EXPECT_EQ(hp, 59);
  EXPECT_TRUE(hp > 0);
  EXPECT_TRUE(0 <= hp);
  const std::int64_t big = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(BigInteger(big).ToString(), "9223372036854775807");
  EXPECT_EQ((BigInteger(big) + 1).ToString(), "9223372036854775808");
  // On platforms where int64_t is long, long long is a separate type and could make the
  // constructor call ambiguous.
  const long long ll = -42;
  EXPECT_EQ(BigInteger(ll).ToString(), "-42");
  EXPECT_EQ(BigInteger().ToString(), "0");
}

TEST(BigInteger, ParseReadsPlainDecimalOnly) {
  struct Case {
    const char* text;
    const char* value;  // nullptr: rejected
  };
  // One leading sign and leading zeros are accepted, and "-0" becomes plain zero. Spaces,
  // separators, prefixes, exponents and a sign without digits are refused.
  const Case cases[] = {
      {"0", "0"},
      {"-0", "0"},
      {"+17", "17"},
      {"007", "7"},  // never octal
      {"-123456789012345678901234567890", "-123456789012345678901234567890"},
      {"", nullptr},
      {"-", nullptr},
      {"+", nullptr},
      {" 12", nullptr},
      {"12 ", nullptr},
      {"1,234", nullptr},
      {"0x10", nullptr},
      {"--1", nullptr},
      {"1e5", nullptr},
      {"12a", nullptr},
  };
  for (const Case& c : cases) {
    // Bad text gives an empty result from TryParse and an exception from Parse.
    const auto parsed = BigInteger::TryParse(c.text);
    if (c.value == nullptr) {
      EXPECT_FALSE(parsed.has_value()) << '"' << c.text << '"';
      EXPECT_THROW(BigInteger::Parse(c.text), std::invalid_argument) << '"' << c.text << '"';
    } else {
      ASSERT_TRUE(parsed.has_value()) << '"' << c.text << '"';
      EXPECT_EQ(parsed->ToString(), c.value);
    }
  }
}

TEST(BigInteger, TextRoundTripsAcrossMagnitudes) {
  // The sizes lie on and beside the 32-, 64- and 128-bit boundaries, up to the highest power that
  // fits.
  for (int bits : {0, 31, 32, 63, 64, 127, 128, 1000, 2239}) {
    // Halving comes before tripling so that 2239 bits still fit: 3 * 2^2238 is below 2^2240, while
    // 3 * 2^2239 would overflow. For 0 bits the halving truncates to 0.
    for (const BigInteger& v : {Pow2(bits), Pow2(bits) - 1, -Pow2(bits), Pow2(bits) / 2 * 3}) {
      EXPECT_EQ(BigInteger::Parse(v.ToString()), v) << v;
    }
  }
}

}  // namespace
