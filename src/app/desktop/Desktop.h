#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 renderer, the HUD and menus drawn
// with Dear ImGui, OpenAL Soft sound and keyboard, mouse, touch and gamepad input, all fed
// into the engine. `main()` hands over here when the game is not run headless.

namespace torreta {

struct AppOptions;

// Runs the game in a window until the player closes it (or, with `screenshot` set, until the
// requested frames are drawn and saved). Returns the process exit code.
int runDesktop(const AppOptions& options);

}  // namespace torreta
