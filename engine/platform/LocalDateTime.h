#pragma once
// A local date and time: an instant held as 100 ns ticks since 0001-01-01 00:00 UTC, shown in the
// user's time zone. Used for cool-downs that must survive restarts.
//
// Binary form (ToBinary / FromBinary), a signed 64-bit number: bits 0–61 hold the UTC ticks, the
// top two bits are 1 0 ("local time"), so every stored value is negative. MinValue() has ticks 0.
//
// Clocks: Now() reads the system clock, unless a test fixed it (SetNowForTests) or the app runs
// headless, where Now() is a fixed start date (HeadlessStart(): 2024-01-01 00:00:00 UTC) advanced
// by the engine's unscaled time — so a headless run sees the same dates every time.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

class LocalDateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00 UTC
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999

  constexpr LocalDateTime() = default;  // MinValue

  static constexpr LocalDateTime MinValue() { return {}; }
  static constexpr LocalDateTime MaxValue() { return FromTicks(kMaxTicks); }
  // UTC ticks, clamped to MinValue..MaxValue.
  static constexpr LocalDateTime FromTicks(std::int64_t utcTicks) {
    LocalDateTime d;
    d.ticks_ = utcTicks < 0 ? 0 : (utcTicks > kMaxTicks ? kMaxTicks : utcTicks);
    return d;
  }
  // A UTC calendar instant (month 1–12, day 1–31).
  static LocalDateTime FromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static LocalDateTime FromUnixSeconds(double seconds);

  static LocalDateTime Now();
  static LocalDateTime HeadlessStart() { return FromUtc(2024, 1, 1); }
  // Fixes Now() until called with nullopt (which restores the clock in use before).
  static void SetNowForTests(std::optional<LocalDateTime> fixed);
  // Now() = start + Time::UnscaledTime(): the headless runs' clock.
  static void UseEngineClock(LocalDateTime start);
  static void UseSystemClock();

  constexpr std::int64_t Ticks() const { return ticks_; }
  double ToUnixSeconds() const;
  // Results are clamped to MinValue..MaxValue.
  LocalDateTime AddSeconds(double seconds) const;
  LocalDateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
  LocalDateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
  LocalDateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
  // Seconds from `earlier` to this (negative when this is before it).
  double SecondsSince(LocalDateTime earlier) const;

  std::int64_t ToBinary() const;
  // nullopt when the ticks lie beyond MaxValue (for example the text "-1" read as a number).
  // The local form is what this program writes; a UTC or unspecified form is read as the same
  // instant.
  static std::optional<LocalDateTime> FromBinary(std::int64_t binary);

  // Calendar fields in the user's time zone.
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // "yyyy-MM-dd HH:mm:ss", local time.
  std::string ToString() const;

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the defaulted comparison
  constexpr auto operator<=>(const LocalDateTime&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace eng
