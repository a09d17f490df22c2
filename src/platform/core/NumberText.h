#pragma once
// Numbers to and from text in the C locale, whatever the C++ library offers: where its
// floating-point std::to_chars / std::from_chars are missing (libc++ before 14, the browser
// build's), the C functions stand in with the same results for every finite value.

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

// The whole of `text` as a number (no blanks, no sign "+", no hexadecimal); false, with `out`
// untouched, for anything else or a value out of the type's range.
template <class T>
requires std::is_integral_v<T>
bool parseNumber(std::string_view text, T& out) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return false;
  out = value;
  return true;
}
bool parseNumber(std::string_view text, float& out);
bool parseNumber(std::string_view text, double& out);

// The shortest text that reads back as exactly `value` ("0.1", "1e+20", "inf", "nan").
std::string shortestText(float value);
std::string shortestText(double value);

// The same on the C library's strtod and snprintf alone: what the two above use where the C++
// library lacks floating-point charconv. Always built, so that tests hold it to the same results.
namespace portable {
bool parseNumber(std::string_view text, float& out);
bool parseNumber(std::string_view text, double& out);
std::string shortestText(float value);
std::string shortestText(double value);
}  // namespace portable

}  // namespace engine
