#pragma once
// Starting a helper program without a shell: the arguments reach it exactly as given, so no
// text can become a command. The child is reaped in the background, so none is left a zombie.

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

// Runs argv[0] (looked up in PATH) with argv; returns the child's pid, or -1 when it could not
// be started (always, in a page). The caller need not and must not wait for it.
pid_t spawnDetached(const std::vector<std::string>& argv);

}  // namespace engine
