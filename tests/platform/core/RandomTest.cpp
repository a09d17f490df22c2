/*
 * Checks the random source: its ranges, its repeatability from a seed, and the forced values a
 * test can queue ahead of generated ones. Forced values are used up in order, rounded for integer
 * draws and clamped to the requested range, with a log line when clamping was needed. Fixed seeds
 * make the statistical checks give the same result on each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace engine {
namespace {

TEST(RandomTest, IntegersIncludeBothEnds) {
  Random r(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.range(-2, 2);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 2);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(r.range(4, 4), 4);
  for (int i = 0; i < 100; ++i) {
    const int v = r.range(5, 1);  // reversed ends
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 5);
  }
}

TEST(RandomTest, FloatsStayWithinTheRangeAndSpreadOverIt) {
  Random r(5);
  // Start beyond the opposite ends, so the first draw replaces both.
  float lo = 10, hi = -10;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -0.999f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    const int x = a.range(0, 1000000);
    EXPECT_EQ(x, b.range(0, 1000000));
    // Single draws of two seeds may coincide, so one difference among the 50 is enough.
    differs |= x != c.range(0, 1000000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, ForcedDrawsComeFirstInOrderThenTheGeneratorResumes) {
  // `plain` shares the seed and shows where an untouched generator stands.
  Random forced(9), plain(9);
  forced.force({3, 0.75, 2.6});
  EXPECT_EQ(forced.forcedLeft(), 3u);
  EXPECT_EQ(forced.range(0, 10), 3);
  EXPECT_FLOAT_EQ(forced.range(0.0f, 1.0f), 0.75f);
  EXPECT_EQ(forced.range(0, 10), 3);  // an integer draw rounds
  EXPECT_EQ(forced.forcedLeft(), 0u);
  // The generator did not move while forced values were used.
  EXPECT_EQ(forced.range(0, 1000000), plain.range(0, 1000000));
}

// Callers index tables with their draws: a forced value never takes a draw out of its range.
TEST(RandomTest, AForcedValueOutsideTheRangeIsBroughtToTheNearerEnd) {
  struct Case {
    double forced;
    int low, high, drawn;
  };
  for (const Case c :
       {Case{-1, 0, 4, 0}, Case{9, 0, 4, 4}, Case{4.4, 0, 4, 4}, Case{4.6, 0, 4, 4}, Case{-0.6, 0, 4, 0},
        Case{1e300, -3, 3, 3}, Case{-1e300, -3, 3, -3}, Case{std::nan(""), 1, 2, 1}}) {
    SCOPED_TRACE(c.forced);
    Random r;
    r.force({c.forced});
    LogCapture log;
    EXPECT_EQ(r.range(c.low, c.high), c.drawn);
    // Rounding comes before the range check: with 0 to 4, 4.4 rounds to 4 and logs nothing, while
    // 4.6 would round to 5 and is clamped with one line. NaN fails both comparisons, so it expects
    // a line too.
    EXPECT_EQ(log.lines().size(), c.forced >= c.low - 0.5 && c.forced < c.high + 0.5 ? 0u : 1u);
  }
  Random r;
  r.force({-0.5, 2.0, std::nan("")});
  LogCapture log;
  EXPECT_EQ(r.range(0.0f, 1.0f), 0.0f);
  EXPECT_EQ(r.range(0.0f, 1.0f), 1.0f);
  // NaN has no nearer end and gives the low one.
  EXPECT_EQ(r.range(0.25f, 1.0f), 0.25f);
  EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
}  // namespace engine
