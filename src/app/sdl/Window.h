#pragma once
// The game window: SDL2 with an OpenGL 3.3 core context, resizable and high-DPI aware (the
// renderer draws at the drawable size), borderless desktop fullscreen on request and on
// Alt+Enter or F11, with vsync where the driver offers it. In a browser the page tells it the
// screen's safe area (what a notch or rounded corners leave whole).

#include <string>

#include "app/view/CanvasMapping.h"

struct SDL_Window;

namespace torreta::frontend {

struct WindowSettings {
  std::string title = "Torreta";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False (with the reason logged) when no window or no GL 3.3 context can be had.
  bool open(const WindowSettings& settings);
  void toggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // Pixels to draw into, and the size in window coordinates (mouse positions).
  void drawableSize(int& width, int& height) const;
  void windowSize(int& width, int& height) const;
  // The safe area's insets in window coordinates: the page's reading of the screen's
  // safe-area insets in a browser, none on a desktop.
  Insets safeInsets() const;
  bool vsync() const { return vsync_; }
  void swap();
  SDL_Window* handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = false;
};

}  // namespace torreta::frontend
