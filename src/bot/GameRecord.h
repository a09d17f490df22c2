#pragma once
// The figures of one game the bot played, as the autoplay prints them. Plain data: the
// headless runner reads it without knowing the game's components.

#include <cstdint>
#include <string>

namespace torreta::bot {

struct GameRecord {
  std::uint64_t seed = 0;
  double skill = 0;
  int level = 0;  // the level reached
  int points = 0;
  int planesDowned = 0;
  int bombsShot = 0;
  int livesLostToBullets = 0;
  int livesLostToBombs = 0;  // planes', the boss's and the side bombers' together
  int shotsFired = 0;
  int shotsHit = 0;  // shells that scored
  double gameSeconds = 0;
  // What took the last life: "bullets", "bombs", "boss bombs", "side bombers"; "time limit" for
  // a game stopped at the autoplay's cap, "" for a practice range cleared.
  std::string endedBy;
  bool nameTyped = false;  // a new record's name was entered and stored

  double accuracy() const { return shotsFired > 0 ? static_cast<double>(shotsHit) / shotsFired : 0.0; }
};

}  // namespace torreta::bot
