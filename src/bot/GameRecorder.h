#pragma once
// Watches a game of "juego" or "practicas" frame by frame and keeps its figures (GameRecord):
// the level and points, the game's own tally (planes downed, bombs shot, shells fired and
// scoring), and which threat took each life. It is the autoplay's referee, not a player: it
// reads the game's own state.

#include <cstdint>
#include <map>
#include <string>

#include "bot/GameRecord.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace torreta::bot {

class GameRecorder {
 public:
  // After every frame of the scene it watches.
  void observe(engine::Scene& scene, float dt);
  const GameRecord& record() const { return record_; }
  GameRecord& record() { return record_; }
  bool started() const { return started_; }
  bool over() const { return over_; }

 private:
  struct Tracked {
    engine::Ref<engine::SceneObject> object;
    engine::Vec3 lastSeen{0, 0, 0};
    std::string kind;  // the threat's name, for bombs
    bool alive = true;
  };
  // The threat whose bomb reached the cabin this frame, or "".
  std::string followBombs(engine::Scene& scene);
  void followTargets(engine::Scene& scene);

  GameRecord record_;
  std::map<std::uint64_t, Tracked> bombs_, targets_;
  int targetsDowned_ = 0;
  int lives_ = -1;
  bool started_ = false;
  bool over_ = false;
};

}  // namespace torreta::bot
