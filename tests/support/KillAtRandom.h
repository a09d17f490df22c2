#pragma once
// A child process that writes on and on, killed with SIGKILL at a random moment: how the
// store's tests show that a kill never leaves a file half written. The child runs `work`,
// which never returns and calls `report(n)` after each write that returned; the parent kills
// it after 5 ms plus up to `spreadMicros` more (drawn with std::rand, which the test seeds) and
// returns the last number the child reported, or `lastKnown` when it reported none.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace testing_support {

using Report = std::function<void(int)>;

// nullopt, with a failure recorded, when the child could not be started or waited for.
inline std::optional<int> killAtRandom(const std::function<void(const Report&)>& work, int lastKnown,
                                       int spreadMicros) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return std::nullopt;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return std::nullopt;
  }
  if (pid == 0) {
    close(pipeFds[0]);
    work([fd = pipeFds[1]](int n) {
      if (write(fd, &n, sizeof n) != sizeof n) _exit(3);
    });
    _exit(0);
  }
  close(pipeFds[1]);
  usleep(static_cast<useconds_t>(5000 + std::rand() % spreadMicros));
  kill(pid, SIGKILL);
  int reported = lastKnown, n = 0;
  while (read(pipeFds[0], &n, sizeof n) == sizeof n) reported = n;
  close(pipeFds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) {
    ADD_FAILURE() << "waitpid failed";
    return std::nullopt;
  }
  return reported;
}

}  // namespace testing_support
