#pragma once
// What "juego" does when the window loses focus or is minimised: a running game is paused
// through the same pause button the player would press. The scene's builder registers it as
// the scene's focus-lost hook, and the test for a running game as its playing hook.

#include "platform/core/Scene.h"

namespace torreta {

// Whether a game is running: "BtnPausa" is shown and can be pressed, the game is not paused
// and not over. False in a scene without that button.
bool gameRunning(const engine::Scene& scene);

// Presses "BtnPausa" when a game is running. Does nothing in a scene without that button.
void pauseRunningGame(engine::Scene& scene);

}  // namespace torreta
