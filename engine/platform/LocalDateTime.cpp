/*
 * Holds an instant as one UTC tick count and converts it to and from calendar dates, Unix seconds,
 * a tagged 64-bit number and local text. Instants computed here pass through FromTicks or stop at
 * the ends of the range, so they stay clamped. The time zone enters only in LocalFields, which
 * feeds the calendar getters and ToString. Clock() is process-wide state that the setters change
 * and Now() consults on each call.
 */
#include "engine/platform/LocalDateTime.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace eng {
namespace {

enum class EClock { System, Engine };

struct ClockState {
  EClock clock = EClock::System;
  LocalDateTime engineStart;
  std::optional<LocalDateTime> fixed;
};

ClockState& Clock() {
  static ClockState state;
  return state;
}

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years start in March here, so January and February count to the year before and a leap day
  // comes last. 2024-01-01 becomes year 2023 with era 5, yoe 23, doy 306 and doe 8706, giving
  // 730485 + 8706 - 719468 = 19723 days.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::tm LocalFields(const LocalDateTime& d) {
  // Whole seconds, rounded down (instants before 1970 are negative).
  const std::int64_t t = d.Ticks() - LocalDateTime::kUnixEpochTicks;
  std::int64_t secs = t / LocalDateTime::kTicksPerSecond;
  // Division truncates towards zero: one tick before 1970 gives 0 with remainder -1, and this step
  // makes it second -1.
  if (t % LocalDateTime::kTicksPerSecond < 0) --secs;
  const auto seconds = static_cast<std::time_t>(secs);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return tm;
}

constexpr std::uint64_t kKindMask = 0xC000'0000'0000'0000ULL;
constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kTicksMask = ~kKindMask;

}  // namespace

LocalDateTime LocalDateTime::FromUtc(int year, int month, int day, int hour, int minute, int second) {
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const std::int64_t secs = days * 86400 + hour * 3600LL + minute * 60LL + second;
  return FromTicks(kUnixEpochTicks + secs * kTicksPerSecond);
}

LocalDateTime LocalDateTime::FromUnixSeconds(double seconds) {
  return FromTicks(kUnixEpochTicks + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)));
}

LocalDateTime LocalDateTime::Now() {
  const ClockState& c = Clock();
  // A fixed time outranks both clocks without altering the choice between them, so clearing it
  // resumes whichever is selected by then.
  if (c.fixed) return *c.fixed;
  if (c.clock == EClock::Engine) return c.engineStart.AddSeconds(Time::UnscaledTime());
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(since).count();
  return FromTicks(kUnixEpochTicks + ticks);
}

void LocalDateTime::SetNowForTests(std::optional<LocalDateTime> fixed) { Clock().fixed = fixed; }

void LocalDateTime::UseEngineClock(LocalDateTime start) {
  Clock().clock = EClock::Engine;
  Clock().engineStart = start;
}

void LocalDateTime::UseSystemClock() { Clock().clock = EClock::System; }

double LocalDateTime::ToUnixSeconds() const {
  return static_cast<double>(ticks_ - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
  const double delta = seconds * static_cast<double>(kTicksPerSecond);
  // Beyond the representable range the result is clamped (no overflow in the sum).
  if (delta >= static_cast<double>(kMaxTicks)) return MaxValue();
  if (delta <= -static_cast<double>(kMaxTicks)) return MinValue();
  // Here the delta and ticks_ are each at most about 3.16e18 in size, so the sum stays within the
  // signed 64-bit limit of about 9.22e18.
  return FromTicks(ticks_ + static_cast<std::int64_t>(std::llround(delta)));
}

double LocalDateTime::SecondsSince(LocalDateTime earlier) const {
  // Subtracting as integers first keeps a gap of a few ticks exact, which two large doubles would
  // round away.
  return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

std::int64_t LocalDateTime::ToBinary() const {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kLocalKind);
}

std::optional<LocalDateTime> LocalDateTime::FromBinary(std::int64_t binary) {
  // The kind bits are dropped, not checked. For -1 this leaves 2^62 - 1, about 4.61e18, which is
  // above kMaxTicks.
  const std::uint64_t ticks = static_cast<std::uint64_t>(binary) & kTicksMask;
  if (ticks > static_cast<std::uint64_t>(kMaxTicks)) return std::nullopt;
  return FromTicks(static_cast<std::int64_t>(ticks));
}

int LocalDateTime::Year() const { return LocalFields(*this).tm_year + 1900; }
int LocalDateTime::Month() const { return LocalFields(*this).tm_mon + 1; }
int LocalDateTime::Day() const { return LocalFields(*this).tm_mday; }
int LocalDateTime::Hour() const { return LocalFields(*this).tm_hour; }
int LocalDateTime::Minute() const { return LocalFields(*this).tm_min; }
int LocalDateTime::Second() const { return LocalFields(*this).tm_sec; }

std::string LocalDateTime::ToString() const {
  const std::tm tm = LocalFields(*this);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                     tm.tm_min, tm.tm_sec);
}

}  // namespace eng
