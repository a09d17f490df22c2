#pragma once
// What happens when the window loses focus or is minimised: a running game is paused through
// the same pause button the player would press. Kept as a replaceable function so that other
// scenes or a later rule (pause the practice range too, say) change one place.

#include <functional>

#include "platform/core/Engine.h"

namespace torreta::desktop {

using FocusLostHook = std::function<void(engine::Engine&)>;

// Presses "BtnPausa" when it is shown and can be pressed, a game is running and it is not
// paused already. Does nothing in scenes without that button.
void pauseRunningGame(engine::Engine& engine);

}  // namespace torreta::desktop
