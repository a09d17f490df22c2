/*
 * Turns floats and doubles into text and back along one of two paths, picked at compile time by
 * TORRETA_FLOAT_CHARCONV. The charconv path calls std::from_chars and std::to_chars directly; the
 * C path filters the text, has strtof or strtod read it, and finds the shortest text by trying
 * rising precisions. The C path is compiled either way and reached through portable, while the
 * unqualified functions forward to the path the macro selects.
 */
#include "platform/core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define TORRETA_FLOAT_CHARCONV 0
#else
#define TORRETA_FLOAT_CHARCONV 1
#endif

namespace engine {
namespace {

// What std::from_chars accepts: an optional '-', then digits with an optional point and
// exponent, or "inf", "infinity", "nan" (any case). strtod would also take leading blanks,
// '+' and hexadecimal, so those are turned away first.
bool plainDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  // One '-' is already stripped, so this also turns away a lone "-" and a second sign, as in
  // "--5".
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  for (char c : text)
    if (c == 'x' || c == 'X' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')
      return false;
  return true;
}

template <class T>
T readC(const char* text, char** end) {
  // strtof rounds the text once; reading a double and narrowing it would round twice and could
  // land on a neighbouring float.
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text, end);
  else
    return std::strtod(text, end);
}

template <class T>
bool parseC(std::string_view text, T& out) {
  if (!plainDecimal(text)) return false;
  // The C functions need a terminating null, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an older ERANGE would pass for this
  // call's.
  errno = 0;
  const T value = readC<T>(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  // Out of the type's range: too large, or so small that nothing but zero is left.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
  out = value;
  return true;
}

template <class T>
std::string shortestC(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[64];
  const int maxDigits = std::is_same_v<T, float> ? 9 : 17;
  // Stops at the first precision that reads back equal: 0.1f is done at one digit, as "0.1". 9
  // digits for float and 17 for double are enough to restore any finite value.
  for (int digits = 1;; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (readC<T>(buffer, nullptr) == value || digits >= maxDigits) return buffer;
  }
}

#if TORRETA_FLOAT_CHARCONV
template <class T>
bool parseCharconv(std::string_view text, T& out) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return false;
  out = value;
  return true;
}

template <class T>
std::string shortestCharconv(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating null, so the end comes from result.ptr.
  return std::string(buffer, result.ptr);
}
#endif

}  // namespace

namespace portable {
bool parseNumber(std::string_view text, float& out) {
  return parseC(text, out);
}
bool parseNumber(std::string_view text, double& out) {
  return parseC(text, out);
}
std::string shortestText(float value) {
  return shortestC(value);
}
std::string shortestText(double value) {
  return shortestC(value);
}
}  // namespace portable

#if TORRETA_FLOAT_CHARCONV
bool parseNumber(std::string_view text, float& out) {
  return parseCharconv(text, out);
}
bool parseNumber(std::string_view text, double& out) {
  return parseCharconv(text, out);
}
std::string shortestText(float value) {
  return shortestCharconv(value);
}
std::string shortestText(double value) {
  return shortestCharconv(value);
}
#else
bool parseNumber(std::string_view text, float& out) {
  return portable::parseNumber(text, out);
}
bool parseNumber(std::string_view text, double& out) {
  return portable::parseNumber(text, out);
}
std::string shortestText(float value) {
  return portable::shortestText(value);
}
std::string shortestText(double value) {
  return portable::shortestText(value);
}
#endif

}  // namespace engine
