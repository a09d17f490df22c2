#include "platform/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogCapture* activeCapture = nullptr;
bool infoLogging = true;

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

void logLine(LogLevel level, std::string_view text) {
  std::string line = std::string(prefix(level)) + std::string(text);
  if (activeCapture) {
    activeCapture->add(std::move(line));
    return;
  }
  if (level == LogLevel::Info && !infoLogging) return;
  std::fprintf(stderr, "%s\n", line.c_str());
}

void setInfoLogging(bool on) { infoLogging = on; }

LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
