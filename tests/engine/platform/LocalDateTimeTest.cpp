/*
 * Checks the local date-time value type by feeding it known instants and comparing ticks, calendar
 * fields and text with worked results. The cases build values with FromUtc, so they fix an instant
 * whatever zone the machine uses. Two tests change process-wide state, the TZ variable and the
 * clock behind Now(), and put it back at their end, because later tests in the same process would
 * see it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Engine.h"
#include "engine/platform/LocalDateTime.h"

using eng::LocalDateTime;

TEST(LocalDateTime, BinaryFormIsNegativeLocalKindAndRoundTrips) {
  struct Case {
    LocalDateTime d;
    std::int64_t binary;
  };
  // 2024-01-01 00:00 UTC is 638396640000000000 ticks; the local kind sets bit 63.
  const Case cases[] = {
      {LocalDateTime::MinValue(), INT64_MIN},
      {LocalDateTime::FromUtc(2024, 1, 1), static_cast<std::int64_t>(638396640000000000ULL | (1ULL << 63))},
      {LocalDateTime::FromUtc(1970, 1, 1), static_cast<std::int64_t>(621355968000000000ULL | (1ULL << 63))},
      {LocalDateTime::MaxValue(), static_cast<std::int64_t>(3155378975999999999ULL | (1ULL << 63))},
      {LocalDateTime::FromUtc(2031, 7, 15, 13, 45, 9).AddSeconds(0.1234567), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d.Ticks());
    const std::int64_t b = c.d.ToBinary();
    EXPECT_LT(b, 0);
    EXPECT_EQ(static_cast<std::uint64_t>(b) >> 62, 2u);  // top bits 1 0
    // Zero marks a case with no pinned number, which then checks the sign, the top bits and the
    // round trip alone.
    if (c.binary != 0) {
      EXPECT_EQ(b, c.binary);
    }
    const auto back = LocalDateTime::FromBinary(b);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), c.d.Ticks());
  }
  // The text "-1" read as a number carries ticks beyond the last representable instant.
  EXPECT_FALSE(LocalDateTime::FromBinary(-1).has_value());
  // A UTC-kind value (top bits 0 1) is read as the same instant.
  const auto utc = LocalDateTime::FromBinary(static_cast<std::int64_t>(638396640000000000ULL | (1ULL << 62)));
  ASSERT_TRUE(utc.has_value());
  EXPECT_EQ(*utc, LocalDateTime::FromUtc(2024, 1, 1));
}

TEST(LocalDateTime, ArithmeticIsInSecondsAndClampsAtTheEnds) {
  const LocalDateTime start = LocalDateTime::FromUtc(2024, 2, 28, 23, 0, 0);
  const LocalDateTime later = start.AddMinutes(90);
  EXPECT_DOUBLE_EQ(later.SecondsSince(start), 5400.0);
  EXPECT_DOUBLE_EQ(start.SecondsSince(later), -5400.0);
  EXPECT_EQ(later, LocalDateTime::FromUtc(2024, 2, 29, 0, 30, 0));  // leap day
  // 172800 seconds from 28 February 23:00 pass through the whole of the 29th and end on 1 March.
  EXPECT_EQ(start.AddSeconds(3600 * 24 * 2), LocalDateTime::FromUtc(2024, 3, 1, 23, 0, 0));
  EXPECT_LT(start, later);
  EXPECT_EQ(LocalDateTime::MinValue().AddSeconds(-1), LocalDateTime::MinValue());
  // 1e30 seconds is far more ticks than 64 bits hold, so the sum has to stop at the end value
  // instead of wrapping.
  EXPECT_EQ(LocalDateTime::MaxValue().AddSeconds(1e30), LocalDateTime::MaxValue());
  EXPECT_DOUBLE_EQ(LocalDateTime::FromUtc(1970, 1, 1, 0, 0, 10).ToUnixSeconds(), 10.0);
}

TEST(LocalDateTime, CalendarFieldsFollowTheLocalZone) {
  const char* old = std::getenv("TZ");
  // The text is copied because setenv may invalidate the pointer from getenv; afterwards old
  // serves just as a was-it-set flag.
  const std::string saved = old ? old : "";
  setenv("TZ", "Asia/Seoul", 1);  // UTC+9, no daylight saving
  // The C library takes up the changed TZ with this call.
  tzset();
  // 20:05:06 plus nine hours is 05:05:06 the next day, which moves day, month and year at once.
  const LocalDateTime d = LocalDateTime::FromUtc(2024, 12, 31, 20, 5, 6);
  EXPECT_EQ(d.Year(), 2025);
  EXPECT_EQ(d.Month(), 1);
  EXPECT_EQ(d.Day(), 1);
  EXPECT_EQ(d.Hour(), 5);
  EXPECT_EQ(d.ToString(), "2025-01-01 05:05:06");
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST(LocalDateTime, TestAndEngineClocksReplaceTheSystemClock) {
  eng::Engine engine;
  const LocalDateTime fixed = LocalDateTime::FromUtc(2030, 5, 5, 12, 0, 0);
  LocalDateTime::SetNowForTests(fixed);
  // The fixed time must not move with this tick, yet the engine still counts the 0.5 s, which
  // shows up in the sum below.
  engine.Tick(0.5);
  EXPECT_EQ(LocalDateTime::Now(), fixed);
  LocalDateTime::SetNowForTests(std::nullopt);

  LocalDateTime::UseEngineClock(LocalDateTime::HeadlessStart());
  for (int i = 0; i < 60; ++i) engine.Tick(1.0 / 60.0);
  // Unscaled time: 0.5 + 60 frames of 1/60 s.
  EXPECT_NEAR(LocalDateTime::Now().SecondsSince(LocalDateTime::FromUtc(2024, 1, 1)), 1.5, 1e-6);
  LocalDateTime::UseSystemClock();
  EXPECT_GT(LocalDateTime::Now(), LocalDateTime::FromUtc(2024, 6, 1));
}
