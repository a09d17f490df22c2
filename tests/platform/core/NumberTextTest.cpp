/*
 * Checks number formatting and parsing, using the standard charconv functions as the reference for
 * the portable versions. Formatted text must read back to the same value with no more significant
 * digits than the reference needs. Parsing must accept and refuse the same texts, and a refused
 * text must leave the target variable unchanged.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

#include "platform/core/NumberText.h"

namespace engine {
namespace {

// Significant digits of a number's text: "1.2500e+03" -> "125", "100" -> "1", "0.015" -> "15".
std::string significand(const std::string& text) {
  std::string digits;
  // Stops at the exponent, whose digits do not count; without one, find_first_of gives npos and
  // substr keeps the whole text.
  for (char c : text.substr(0, text.find_first_of("eE"))) {
    // A zero is dropped only while no other digit has been kept, so "0.015" gives "15" but "105"
    // keeps its zero. Zero itself ends up with no digits.
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

// Requires the whole text to be consumed, so trailing characters fail the test even when a number
// was read before them.
template <class T>
T readBack(const std::string& text) {
  T value{};
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(ec, std::errc()) << text;
  EXPECT_EQ(ptr, text.data() + text.size()) << text;
  return value;
}

template <class T>
void expectSameShortest(T value) {
  const std::string portable = portable::shortestText(value);
  char buffer[64];
  const std::string reference(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  EXPECT_EQ(readBack<T>(portable), value) << portable;
  // charconv may spell an integer out in full ("123456792") where fewer digits already read back.
  EXPECT_LE(significand(portable).size(), significand(reference).size()) << portable << " vs " << reference;
}

TEST(NumberTextTest, PortableShortestTextReadsBackExactlyWithTheFewestDigits) {
  // Includes both zeros, fractions without an exact binary form, the smallest subnormal and the
  // largest finite value, where digit counts are hardest to get right.
  for (double v : {0.0, -0.0, 0.1, 1.0 / 3, 2.5e-7, -1234.5678, 1e20, 100.0, 123456789012345678.0, 5e-324,
                   std::numeric_limits<double>::max(), std::numeric_limits<double>::min()})
    expectSameShortest(v);
  for (float v : {0.15f, 1.0f / 3, 0.7f, 16777216.0f, 3.4e38f, 1e-45f, -42.0f, 123456792.0f})
    expectSameShortest(v);
  EXPECT_EQ(portable::shortestText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(portable::shortestText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(portable::shortestText(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(NumberTextTest, PortableParsingAcceptsWhatCharconvAcceptsAndNothingElse) {
  struct Case {
    const char* text;
    bool accepted;
  };
  const Case cases[] = {{"1.5", true},   {"-0", true},  {"1e5", true},    {"1E-3", true},    {".5", true},
                        {"5.", true},    {"inf", true}, {"-nan", true},   {"1e-310", true},  {"+1", false},
                        {" 1", false},   {"1 ", false}, {"0x10", false},  {"", false},       {"-", false},
                        {"--1", false},  {"1e", false}, {"1e400", false}, {"1e-400", false}, {"abc", false},
                        {"1.2.3", false}};
  for (const Case& c : cases) {
    // 7 appears in none of the texts, so it shows whether a refused parse wrote to its target.
    double reference = 7, portableValue = 7;
    const std::string_view text = c.text;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), reference);
    // Holds the table itself against charconv first: a wrong `accepted` entry stops the test here
    // instead of blaming the portable parser.
    ASSERT_EQ(ec == std::errc() && ptr == text.data() + text.size() && !text.empty(), c.accepted) << c.text;
    EXPECT_EQ(portable::parseNumber(text, portableValue), c.accepted) << c.text;
    // NaN is unequal to itself, so this skips the value comparison for "-nan", which could never
    // succeed.
    if (c.accepted && reference == reference) {
      EXPECT_EQ(portableValue, reference) << c.text;
    }
    if (!c.accepted) {
      EXPECT_EQ(portableValue, 7) << "a refused text leaves the value alone: " << c.text;
    }
  }
  float small = 0;
  // 1e39 would fit a double but exceeds float's maximum of about 3.4e38, so the limit must follow
  // the target type.
  EXPECT_FALSE(portable::parseNumber("1e39", small)) << "beyond float's range";
  EXPECT_TRUE(portable::parseNumber("0.15", small));
  EXPECT_EQ(small, 0.15f);
}

TEST(NumberTextTest, WholeNumbersRefuseSignsBlanksAndOverflow) {
  int i = 3;
  EXPECT_TRUE(parseNumber("-12", i));
  EXPECT_EQ(i, -12);
  for (const char* bad : {"+1", " 1", "1.0", "", "99999999999"}) EXPECT_FALSE(parseNumber(bad, i)) << bad;
  EXPECT_EQ(i, -12);
  unsigned long long seed = 0;
  // 2^64 - 1, the largest value of a 64-bit unsigned type.
  EXPECT_TRUE(parseNumber("18446744073709551615", seed));
  EXPECT_FALSE(parseNumber("-1", seed));
}

}  // namespace
}  // namespace engine
