#pragma once
// The wall clock's local time now, written by a strftime format: for dates a player reads and
// for the names of files and tables kept aside.

#include <ctime>
#include <string>

namespace engine {

inline std::string localTimeNow(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, format, &local);
  return std::string(text, length);
}

}  // namespace engine
