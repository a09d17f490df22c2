#include "app/XvfbServer.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

namespace app_tests {
namespace {

bool displayInUse(int n) {
  const std::string number = std::to_string(n);
  return std::filesystem::exists("/tmp/.X11-unix/X" + number) ||
         std::filesystem::exists("/tmp/.X" + number + "-lock");
}

}  // namespace

bool XvfbServer::available() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0) return true;
  return false;
}

bool XvfbServer::start(std::string& error) {
  // Spread parallel test processes over different numbers; a taken number is skipped, and a
  // server that loses the race for its number exits and the next number is tried.
  const int first = 100 + static_cast<int>(getpid() % 400);
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int n = first + attempt * 7;
    if (displayInUse(n)) continue;
    display_ = ":" + std::to_string(n);
    if (!process_.start("Xvfb", {display_, "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"})) {
      error = "cannot start Xvfb";
      return false;
    }
    for (int i = 0; i < 250; ++i) {
      if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) return true;
      if (!process_.running()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    process_.kill();
  }
  error = "no Xvfb display could be started";
  return false;
}

}  // namespace app_tests
