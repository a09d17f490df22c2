#pragma once
// A game played by the bot from start to end, as the headless autoplay runs it: the scene is
// loaded, the bot takes the controls, frames of 1/60 s run until the game is over and its
// record's name (if any) has been typed, or until a cap on the game's time.

#include <cstdint>
#include <string>

#include "bot/BotSkill.h"
#include "bot/GameRecord.h"
#include "platform/core/Engine.h"

namespace torreta {

struct AutoplayGame {
  std::string scene = "juego";  // "juego" or "practicas"
  bot::BotSkill skill;
  std::uint64_t seed = 1;        // the bot's own draws; the engine's seed is the caller's
  double maxGameSeconds = 3600;  // a game still going after this long is stopped
  double nameEntrySeconds = 60;  // time given to the name entry after the game
};

// Plays one game on `engine`, whose scenes are registered; returns its figures.
bot::GameRecord playAutoplayGame(engine::Engine& engine, const AutoplayGame& game);

}  // namespace torreta
