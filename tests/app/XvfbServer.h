#pragma once
// A private X server (Xvfb) on a display number nobody uses, for tests that open a window
// on a machine without a display. Mesa draws into it in software.

#include <string>

#include "app/ChildProcess.h"

namespace app_tests {

class XvfbServer {
 public:
  // True when an Xvfb executable is on the PATH.
  static bool available();
  // Starts the server and waits until it takes connections; false (with `error` set) if not.
  bool start(std::string& error);
  const std::string& display() const { return display_; }

 private:
  ChildProcess process_;
  std::string display_;
};

}  // namespace app_tests
