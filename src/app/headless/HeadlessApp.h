#pragma once
// The game with no window and no audio device, at a fixed frame time of 1/60 s: either a
// scenario script (--script) or a smoke run of the start scene for --seconds of game time that
// ends with one dump. Returns the process exit code: 0 normal end, 1 a run that could not
// start, 2 a bad script.

#include <iosfwd>

#include "app/headless/AppOptions.h"

namespace torreta {

int runHeadless(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace torreta
