// BigInteger (fixed 2240-bit cpp_int) beside GMP's mpz_class on the game's hit-point operations, at a
// wave-60 boss floor (20 * 2^59, 64 bits) and at a large value (2^1000).
//   Arg 0: a = 20 * 2^59 + 12345, b = 2^59 + 777, divisor 12345
//   Arg 1: a = 2^1000 + 12345, b = 2^999 + 777, divisor 2^500 + 3
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <string>

#include "game/content/BigInteger.h"

namespace {

// Times the same add, multiply, divide and to-text operations on BigInteger and on mpz_class.
// OperandsFor computes the values with GMP and passes them on as decimal strings, so both types
// start from identical numbers. The benchmarks parse those strings before their timed loops, which
// keeps parsing out of the figures.
struct Operands {
  std::string a, b, divisor;
};

Operands OperandsFor(int which) {
  auto pow2 = [](unsigned n) {
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), 2, n);
    return v;
  };
  // The mpz_class(...) wrapper evaluates GMP's lazy expression so that get_str has a number to
  // print. In this set a + b is just over 21 * 2^59, still below 2^64.
  if (which == 0) return {mpz_class(pow2(59) * 20 + 12345).get_str(), mpz_class(pow2(59) + 777).get_str(), "12345"};
  return {mpz_class(pow2(1000) + 12345).get_str(), mpz_class(pow2(999) + 777).get_str(),
          mpz_class(pow2(500) + 3).get_str()};
}

void BigIntegerAdd(benchmark::State& state) {
  const Operands o = OperandsFor(static_cast<int>(state.range(0)));
  const BigInteger a = BigInteger::Parse(o.a), b = BigInteger::Parse(o.b);
  for (auto _ : state) benchmark::DoNotOptimize(a + b);
}
void GmpAdd(benchmark::State& state) {
  const Operands o = OperandsFor(static_cast<int>(state.range(0)));
  const mpz_class a(o.a), b(o.b);
  for (auto _ : state) {
    // GMP's a + b is only an expression object; storing it in an mpz_class makes the addition
    // happen inside the timed loop.
    mpz_class r = a + b;
    benchmark::DoNotOptimize(r);
  }
}

// For Arg 1 the product is just above 2^1999, so it takes 2000 of the 2240 bits.
void BigIntegerMultiply(benchmark::State& state) {
  const Operands o = OperandsFor(static_cast<int>(state.range(0)));
  const BigInteger a = BigInteger::Parse(o.a), b = BigInteger::Parse(o.b);
  for (auto _ : state) benchmark::DoNotOptimize(a * b);
}
void GmpMultiply(benchmark::State& state) {
  const Operands o = OperandsFor(static_cast<int>(state.range(0)));
  const mpz_class a(o.a), b(o.b);
  for (auto _ : state) {
    mpz_class r = a * b;
    benchmark::DoNotOptimize(r);
  }
}

// For Arg 1 the quotient is 2^500 - 3 with remainder 12354, since (2^500 + 3) * (2^500 - 3) =
// 2^1000 - 9.
void BigIntegerDivide(benchmark::State& state) {
  const Operands o = OperandsFor(static_cast<int>(state.range(0)));
  const BigInteger a = BigInteger::Parse(o.a), d = BigInteger::Parse(o.divisor);
  for (auto _ : state) benchmark::DoNotOptimize(a / d);
}
void GmpDivide(benchmark::State& state) {
  const Operands o = OperandsFor(static_cast<int>(state.range(0)));
  const mpz_class a(o.a), d(o.divisor);
  for (auto _ : state) {
    mpz_class r = a / d;
    benchmark::DoNotOptimize(r);
  }
}

// The damage-number path: value to grouped text.
void BigIntegerToStringN0(benchmark::State& state) {
  const BigInteger a = BigInteger::Parse(OperandsFor(static_cast<int>(state.range(0))).a);
  for (auto _ : state) benchmark::DoNotOptimize(a.ToStringN0());
}
void GmpToString(benchmark::State& state) {
  const mpz_class a(OperandsFor(static_cast<int>(state.range(0))).a);
  for (auto _ : state) benchmark::DoNotOptimize(a.get_str());
}

BENCHMARK(BigIntegerAdd)->Arg(0)->Arg(1);
BENCHMARK(GmpAdd)->Arg(0)->Arg(1);
BENCHMARK(BigIntegerMultiply)->Arg(0)->Arg(1);
BENCHMARK(GmpMultiply)->Arg(0)->Arg(1);
BENCHMARK(BigIntegerDivide)->Arg(0)->Arg(1);
BENCHMARK(GmpDivide)->Arg(0)->Arg(1);
BENCHMARK(BigIntegerToStringN0)->Arg(0)->Arg(1);
BENCHMARK(GmpToString)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
