/*
 * Prefixes each line by its level and, under one mutex, either appends it to the current capture
 * or prints it to standard error.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex logMutex;
LogCapture* activeCapture = nullptr;
bool infoLogging = true;

const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

void logLine(LogLevel level, std::string_view text) {
  std::string line = std::string(prefix(level)) + std::string(text);
  const std::lock_guard lock(logMutex);
  if (activeCapture) {
    activeCapture->add(std::move(line));
    return;
  }
  // Tested only after the capture, so a capture receives info lines even while info logging is
  // off.
  if (level == LogLevel::Info && !infoLogging) return;
  std::fprintf(stderr, "%s\n", line.c_str());
}

void setInfoLogging(bool on) {
  infoLogging = on;
}

LogCapture::LogCapture() {
  const std::lock_guard lock(logMutex);
  previous_ = activeCapture;
  activeCapture = this;
}

// Puts back the capture that was current when this one was made, so nested captures must end in
// reverse order of creation.
LogCapture::~LogCapture() {
  const std::lock_guard lock(logMutex);
  activeCapture = previous_;
}

bool LogCapture::contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
