#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/Platform.h"
#include "platform/services/Spawn.h"

extern char** environ;

namespace engine {

pid_t spawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // The child starts with no blocked signals, whatever the game's threads block.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, args[0], nullptr, &attr, args.data(), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return -1;

  // A waiter of its own reaps the child whenever it ends; the game never blocks on it.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return pid;
}

namespace platform {

std::string systemLocale() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "";
}

bool openInBrowser(const std::string& url) {
  if (spawnDetached({"xdg-open", url}) >= 0) return true;
  logWarning("openUrl: could not start xdg-open for " + url);
  return false;
}

// A desktop is worked with a mouse first (a finger on a touch screen still gets its reach).
bool fingersFirst() {
  return false;
}

bool hasWorkerThreads() {
  return true;
}

}  // namespace platform

}  // namespace engine
