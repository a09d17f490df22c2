#pragma once
// The diagnostic log. Lines go to standard error unless a LogCapture is alive, in which case
// they are kept for the test that made it. Lines may come from any thread; captures are made
// and read on the main thread.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void logLine(LogLevel level, std::string_view text);
inline void logInfo(std::string_view text) {
  logLine(LogLevel::Info, text);
}
inline void logWarning(std::string_view text) {
  logLine(LogLevel::Warning, text);
}
inline void logError(std::string_view text) {
  logLine(LogLevel::Error, text);
}
// When false, info lines are dropped (warnings and errors still print). Default true.
void setInfoLogging(bool on);

// Collects every log line while it lives (nested captures: the innermost one wins).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  void add(std::string line) { lines_.push_back(std::move(line)); }

 private:
  std::vector<std::string> lines_;
  LogCapture* previous_;
};

}  // namespace engine
