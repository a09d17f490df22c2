#pragma once
// The game's three scenes, built in code and registered with the engine by name.

#include "base/SceneContract.h"
#include "platform/core/Engine.h"

namespace torreta {

// Registers every scene the game has with `engine`.
void registerScenes(engine::Engine& engine);
// The scene a fresh start of the game opens.
const char* startScene();

}  // namespace torreta
