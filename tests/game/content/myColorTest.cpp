/*
 * Checks the colour helpers of myColor: channel scaling, the colour per tier, and blending along
 * an array of colours. Most tests run a table of inputs through one helper and compare the result
 * with ExpectColorNear, whose text names the failing case. Where the helper also writes to the
 * debug log, a LogCapture has to be alive before the call, because it records only lines written
 * during its own lifetime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/myColor.h"

namespace {

// The tolerance is absolute and applies to each channel separately, alpha included, so a failure
// shows which channel is off.
void ExpectColorNear(const eng::Color& actual, const eng::Color& expected, const std::string& what) {
  constexpr float kTolerance = 1e-6f;
  EXPECT_NEAR(actual.r, expected.r, kTolerance) << what;
  EXPECT_NEAR(actual.g, expected.g, kTolerance) << what;
  EXPECT_NEAR(actual.b, expected.b, kTolerance) << what;
  EXPECT_NEAR(actual.a, expected.a, kTolerance) << what;
}

// Collects the debug log lines written while it lives.
class LogCapture {
 public:
  // The handler keeps a pointer to this object, so a capture must stay where it was built: a copy
  // would not be subscribed, yet its destructor would remove the original's subscription.
  LogCapture() {
    token_ = eng::Log::OnLine().Subscribe([this](eng::ELogLevel level, const std::string& text) {
      lines.push_back({level, text});
    });
  }
  // Without this the log would go on calling a handler that writes into a destroyed vector.
  ~LogCapture() { eng::Log::OnLine().Unsubscribe(token_); }
  struct Line {
    eng::ELogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  eng::Event<eng::ELogLevel, const std::string&>::Token token_{};
};

TEST(myColor, GetColorScalesChannelsByPointZeroZeroThreeNine) {
  const eng::Color full = myColor::GetColor(255, 255, 255, 255);
  EXPECT_NE(full, eng::Color::White());
  for (float channel : {full.r, full.g, full.b, full.a}) {
    // 255 * 0.0039 = 0.9945, so even the highest byte stays below 1 and full white differs from
    // Color::White(). Likewise 35 gives 0.1365 in the case below.
    EXPECT_FLOAT_EQ(channel, 0.9945f);
    EXPECT_LT(channel, 1.f);
  }
  ExpectColorNear(myColor::GetColor(35, 28, 56, 255), {0.1365f, 0.1092f, 0.2184f, 0.9945f}, "35,28,56,255");
  ExpectColorNear(myColor::GetColor(0, 0, 0, 0), {0, 0, 0, 0}, "zero");
}

TEST(myColor, TierColors) {
  struct Case {
    EObjectClass tier;
    eng::Color color;
  };
  // The last two rows cast plain numbers to the enumeration: 5 and -1 must come out white, as
  // NOBLE does.
  const Case cases[] = {
      {EObjectClass::C, {0.756f, 0.756f, 0.756f, 1}},       {EObjectClass::B, {0.388f, 0.521f, 0.388f, 1}},
      {EObjectClass::A, {0.596f, 0.56f, 0.415f, 1}},        {EObjectClass::S, {0.611f, 0.38f, 0.38f, 1}},
      {EObjectClass::NOBLE, eng::Color::White()},           {static_cast<EObjectClass>(5), eng::Color::White()},
      {static_cast<EObjectClass>(-1), eng::Color::White()},
  };
  for (const Case& c : cases)
    ExpectColorNear(myColor::GetObjectTierColor(c.tier), c.color, "tier " + std::to_string(static_cast<int>(c.tier)));
}

TEST(myColor, LerpArrayBlendsBetweenNeighbouringColours) {
  const eng::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 0};
  const std::vector<eng::Color> three{red, green, blue};
  const std::vector<eng::Color> four{red, green, blue, eng::Color::Black()};
  struct Case {
    const std::vector<eng::Color>* colors;
    float t;
    eng::Color expected;
  };
  // Three colours make two segments of length 0.5: t = 0.25 is halfway from red to green, and t =
  // 0.75 is halfway from green to blue, where alpha also drops to 0.5. Four colours make segments
  // of 1/3, so t = 0.1 is 0.3 of the way into the first and gives 0.7 red and 0.3 green. NaN must
  // give the first colour.
  const Case cases[] = {
      {&three, 0.f, red},
      {&three, -3.f, red},  // clamped
      {&three, 0.25f, {0.5f, 0.5f, 0, 1}},
      {&three, 0.5f, green},
      {&three, 0.75f, {0, 0.5f, 0.5f, 0.5f}},
      {&three, 1.f, blue},
      {&three, 7.f, blue},  // clamped
      {&three, std::numeric_limits<float>::quiet_NaN(), red},
      {&four, 0.5f, {0, 0.5f, 0.5f, 0.5f}},  // halfway along the middle segment
      {&four, 0.1f, {0.7f, 0.3f, 0, 1}},
  };
  for (const Case& c : cases) {
    ExpectColorNear(myColor::LerpArray(*c.colors, c.t), c.expected,
                    std::to_string(c.colors->size()) + " colours, t=" + std::to_string(c.t));
  }
}

TEST(myColor, LerpArrayNeedsThreeColours) {
  const std::vector<eng::Color> two{eng::Color::Black(), eng::Color::Black()};
  for (std::size_t n : {0u, 1u, 2u}) {
    // A new capture for each count, so the check for exactly one line does not see those of
    // earlier rounds.
    LogCapture log;
    ExpectColorNear(myColor::LerpArray(std::span(two.data(), n), 0.5f), eng::Color::White(), std::to_string(n));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, eng::ELogLevel::Info);
    EXPECT_EQ(log.lines[0].text, "카나라즈!! 2개 이상의 컬러배열");
  }
  LogCapture quiet;
  // Three is the smallest accepted count. The colours are black so that the result cannot be
  // mistaken for the white returned on refusal.
  const std::vector<eng::Color> three(3, eng::Color::Black());
  ExpectColorNear(myColor::LerpArray(three, 0.5f), eng::Color::Black(), "three");
  EXPECT_TRUE(quiet.lines.empty());
}

TEST(myColor, LerpArrayIsWhiteWhenRoundingPutsTPastTheLastSegment) {
  // With 26 colours the float step is a hair under 1/25, so t just under 1 lands on segment 25.
  const std::vector<eng::Color> many(26, eng::Color::Black());
  // The largest float below 1. Segment 25 would blend colour 25 with colour 26, but the last index
  // is 25, so white is returned. At t = 0.999 the position is about 24.975, still in segment 24,
  // and black is blended with black.
  const float almostOne = std::nextafter(1.f, 0.f);
  ExpectColorNear(myColor::LerpArray(many, almostOne), eng::Color::White(), "26 colours, t just under 1");
  ExpectColorNear(myColor::LerpArray(many, 0.999f), eng::Color::Black(), "26 colours, t = 0.999");
}

}  // namespace
