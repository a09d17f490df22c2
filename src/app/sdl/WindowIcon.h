#pragma once
// The window's own icon, painted in code in the manner of data/torreta.svg (the icon the
// desktop entry uses): a sky over the horizon, the cabin's frame and the twin cannon.

struct SDL_Window;

namespace torreta::frontend {

void setWindowIcon(SDL_Window* window);

}  // namespace torreta::frontend
