#pragma once
// The JSON lines of the script commands `hall` and `summary` (docs/SCRIPTS.md): the hall of
// fame as stored, and the summary of the game in the active scene.

#include <string>

#include "platform/core/Engine.h"

namespace torreta {

// {"hall":[{"place":1,"name":...,"points":...,"level":...,"date":...,"new":...}, ...]}
std::string hallReport(engine::Engine& engine);
// {"summary":{"ended":...,"planes":..., ...,"seconds":...,"hallPlace":...}}, or
// {"summary":null} in a scene without a game.
std::string summaryReport(engine::Engine& engine);

}  // namespace torreta
