#pragma once
// What "juego" does when the window loses focus or is minimised: a running game is paused
// through the same pause button the player would press. The scene's builder registers it as
// the scene's focus-lost hook.

#include "platform/core/Scene.h"

namespace torreta {

// Presses "BtnPausa" when it is shown and can be pressed, a game is running and it is not
// paused already. Does nothing in a scene without that button.
void pauseRunningGame(engine::Scene& scene);

}  // namespace torreta
