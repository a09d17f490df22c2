#pragma once
// Runs a program as a child process for the front-end tests: the parent's environment with
// some variables replaced, stdout and stderr to a file, and a deadline after which the child
// is killed.

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace app_tests {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // False when the program cannot be started.
  bool start(const std::string& program, const std::vector<std::string>& args,
             const std::map<std::string, std::string>& environment = {},
             const std::string& outputFile = "/dev/null");
  // The exit code, or -1 when it was killed at the deadline or by a signal.
  int wait(std::chrono::milliseconds deadline);
  bool running();
  void kill();

 private:
  pid_t pid_ = -1;
};

// The contents of a file, "" when it cannot be read.
std::string readFile(const std::string& path);

}  // namespace app_tests
