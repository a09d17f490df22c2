/*
 * Owns one SDL window and the OpenGL context created for it. open() has to succeed before the
 * size, fullscreen and swap calls, which hand window_ straight to SDL. It sets the GL attributes,
 * creates the window with its icon and then the context, and last settles vsync. The destructor
 * releases whatever open() got as far as creating.
 */
#include "app/sdl/Window.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/gl/Gl.h"
#include "app/sdl/WindowIcon.h"
#include "platform/core/Log.h"

namespace torreta::frontend {

Window::~Window() {
  // The context goes before the window it was made for. The checks cover an open() that stopped
  // partway or was not called.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

// The attributes come first because SDL reads them while creating the window and the context. If
// only the context fails, the window stays in window_ for the destructor to destroy.
bool Window::open(const WindowSettings& settings) {
  // A browser offers OpenGL ES 3.0 (WebGL 2) and no core profile.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlEs ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      kGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!window_) {
    engine::logError(std::string("cannot open the game window: ") + SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  setWindowIcon(window_);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    engine::logError(std::string(kGlEs ? "cannot create an OpenGL ES 3.0 context: "
                                       : "cannot create an OpenGL 3.3 core context: ") +
                     SDL_GetError());
    return false;
  }
  // The swap interval and glGetString below act on the current context.
  SDL_GL_MakeCurrent(window_, context_);
  if (kGlEs) {
    vsync_ = true;  // the browser paces frames to the display itself
  } else {
    // Adaptive vsync first (tears rather than halving the rate when a frame is late).
    vsync_ = settings.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
  }
  fullscreen_ = settings.fullscreen;
  engine::logInfo(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

void Window::toggleFullscreen() {
  fullscreen_ = !fullscreen_;
  // Flag 0 returns to a normal window; the desktop mode keeps the display's resolution.
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::drawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
}
void Window::windowSize(int& width, int& height) const {
  SDL_GetWindowSize(window_, &width, &height);
}
#ifdef __EMSCRIPTEN__
// The page's latest reading of the safe-area insets, in CSS pixels: left, top, right, bottom.
EM_JS(void, pageSafeInsets, (float* out), {
  var insets = (Module.torretaSafeInsets && Module.torretaSafeInsets()) || [ 0, 0, 0, 0 ];
  for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = insets[i];
});

Insets Window::safeInsets() const {
  float edges[4];
  pageSafeInsets(edges);
  // The page's order matches the order of the members of Insets.
  return {edges[0], edges[1], edges[2], edges[3]};
}
#else
Insets Window::safeInsets() const {
  return {};
}
#endif

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace torreta::frontend
