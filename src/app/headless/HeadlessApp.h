#pragma once
// The game with no window and no audio device, at a fixed frame time of 1/60 s: either a
// scenario script (--script) or a smoke run of the start scene for --seconds of game time that
// ends with one dump. Returns the process exit code: 0 normal end, 1 a run that could not
// start, 2 a bad script.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/headless/AppOptions.h"
#include "platform/core/Engine.h"

namespace torreta {

int runHeadless(const AppOptions& options, std::ostream& out, std::ostream& err);
// An engine with the game's scenes, its settings at `store` ("" in memory), seeded with `seed`;
// web addresses are logged, never opened.
std::unique_ptr<engine::Engine> makeEngine(const AppOptions& options, const std::string& store,
                                           std::uint64_t seed);
// --autoplay: the bot plays --games games, each on a fresh store in memory, seeds S, S+1, ...;
// one JSON line a game on `out`, then a summary line. 0, or 2 for a scene this build lacks.
int runAutoplay(const AppOptions& options, std::ostream& out, std::ostream& err);
// Plays the script of `options` (loading --scene first when given) on an engine whose scenes
// are registered. 0 when it ran to its end, 2 for an unreadable or bad script.
int runScript(const AppOptions& options, engine::Engine& engine, std::ostream& out, std::ostream& err);

}  // namespace torreta
