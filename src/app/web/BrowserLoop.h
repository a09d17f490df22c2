#pragma once
// The browser build's side of the front end: the page's animation frames drive the game's
// frames, web addresses open through the page, and the page (and its tests) can read what a
// player could know about the running game.

#include <functional>

#include "app/sdl/Window.h"
#include "platform/core/Engine.h"

namespace torreta::web {

// Hands the loop to the browser: `frame` runs once per animation frame from now on, for as
// long as the page lives. `engine` and `window` must live as long too.
void runInBrowser(std::function<void()> frame, engine::Engine& engine, const frontend::Window& window);

}  // namespace torreta::web
