#include "app/desktop/Desktop.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "app/audio/OpenAlBackend.h"
#include "app/desktop/FrameDrawer.h"
#include "app/gl/Gl.h"
#include "app/gl/Screenshot.h"
#include "app/headless/AppOptions.h"
#include "app/headless/HeadlessApp.h"
#include "app/sdl/InputMapper.h"
#include "app/sdl/Window.h"
#include "app/view/CameraKick.h"
#include "app/view/GroundRest.h"
#include "platform/core/Log.h"
#include "platform/services/Platform.h"
#include "scenes/Scenes.h"

// The browser calls each frame itself, at its own pace (app/web/BrowserLoop.h); the desktop's
// own loop holds the frame rate.
#ifdef __EMSCRIPTEN__
#include "app/web/BrowserLoop.h"
namespace torreta {
constexpr bool kPacedByBrowser = true;
}
#else
namespace torreta {
constexpr bool kPacedByBrowser = false;
}
#endif

namespace torreta {
namespace {

using frontend::Window;

constexpr float kMaxFrameTime = 0.1f;  // a longer hitch is played as 0.1 s, not skipped over
constexpr float kCaptureFrameTime = 1.0f / 60.0f;
// Reading GL's errors waits for the GPU, so a release build reads them once, after the first
// frame; a debug build once a second besides.
#ifdef NDEBUG
constexpr bool kWatchGlErrors = false;
#else
constexpr bool kWatchGlErrors = true;
#endif

engine::EngineConfig engineConfig(const AppOptions& options) {
  engine::EngineConfig config;
  config.settingsPath = settingsPath(options);
  config.seed = options.seed ? *options.seed : std::random_device{}();
  config.language = options.lang;
  return config;
}

// The frames per second to hold to when the driver does not pace the swaps itself.
int frameRateCap(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 30)
    return std::min(mode.refresh_rate, 240);
  return 60;
}

class DesktopGame {
 public:
  DesktopGame(const AppOptions& options, engine::Engine& engine, Window& window)
      : options_(options), engine_(engine), window_(window), input_(engine) {
    capture_ = !options.screenshot.empty() || options.frames > 0;
    framesToDraw_ = options.frames > 0 ? options.frames : (capture_ ? 1 : 0);
    cap_ = frameRateCap(window.handle());
  }

  int run() {
    while (running_) frame();
    if (capture_) reportSpeed(started_);
    return exitCode_;
  }

  // One pass of the loop: events, then a step of the game and a drawn frame. The browser build
  // calls it once per animation frame; the desktop's loop holds the frame rate itself.
  void frame() {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    pollEvents();
    if (minimised_ && !capture_) {
      if (!kPacedByBrowser) SDL_Delay(50);  // nothing to draw: give the machine back
      last_ = SDL_GetPerformanceCounter();
      return;
    }
    const float real =
        static_cast<float>(frameStart - last_) / static_cast<float>(SDL_GetPerformanceFrequency());
    last_ = frameStart;
    step(capture_ ? kCaptureFrameTime : std::clamp(real, 0.0f, kMaxFrameTime));
    if (!capture_ && !kPacedByBrowser) holdFrameRate(frameStart);
  }

 private:
  void pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running_ = false;
      if (event.type == SDL_WINDOWEVENT) windowEvent(event.window);
      if (event.type == SDL_KEYDOWN && !event.key.repeat && isFullscreenToggle(event.key.keysym)) {
        window_.toggleFullscreen();
        continue;
      }
      input_.handle(event);
    }
  }

  static bool isFullscreenToggle(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT));
  }

  void windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        minimised_ = true;
        focusLost();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focusLost();
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        minimised_ = false;
        break;
      default:
        break;
    }
  }

  void focusLost() {
    if (capture_) return;  // a scripted capture is not a player walking away
    input_.releaseAll();
    engine_.scene().focusLost();
  }

  void step(float dt) {
    int width = 0, height = 0, windowWidth = 0, windowHeight = 0;
    window_.drawableSize(width, height);
    window_.windowSize(windowWidth, windowHeight);
    // The picture and its safe area, which comes in window points.
    const float pixelsPerPoint =
        windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1;
    const frontend::Viewport picture{static_cast<float>(width), static_cast<float>(height),
                                     window_.safeInsets().scaled(pixelsPerPoint)};
    // Pointer positions are mapped with the canvases of the frame the player is looking at.
    input_.setGeometry({static_cast<float>(windowWidth), static_cast<float>(windowHeight)}, picture,
                       frontend::pointerReference(view_));
    input_.update(dt);
    engine_.frame(dt);
    if (fingersFirst_ && windowHeight > 0)
      frame_.setSmallestText(frontend::kSmallestFingerText * static_cast<float>(height) /
                             static_cast<float>(windowHeight));
    draw(picture, dt);
    ++framesDrawn_;
    if (capture_ && framesDrawn_ >= framesToDraw_) {
      if (!options_.screenshot.empty() && !frontend::saveScreenshot(options_.screenshot, width, height))
        exitCode_ = 1;
      running_ = false;
    }
    window_.swap();
  }

  void draw(frontend::Viewport picture, float dt) {
    view_.gather(engine_.scene());
    rest_.apply(view_);
    kick_.apply(view_, dt);
    placeSounds();
    stats_ = frame_.draw(view_, picture, dt);
    const Uint64 now = SDL_GetPerformanceCounter();
    if (framesDrawn_ == 0 || (kWatchGlErrors && now - errorsRead_ >= SDL_GetPerformanceFrequency())) {
      reportGlErrors(framesDrawn_ == 0 ? "the first frame" : "the last second");
      errorsRead_ = now;
    }
  }

  // The device hears from the camera; spatial sources sound from where their objects are now.
  void placeSounds() {
    auto* device = dynamic_cast<frontend::OpenAlBackend*>(&engine_.audio().backend());
    if (!device) return;
    device->setListener(view_.camera.position, view_.camera.rotation);
    for (const engine::AudioSource* source : view_.spatialSounds) source->placeVoices(*device);
  }

  // A driver that refused something says so in the log.
  static void reportGlErrors(const std::string& when) {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
      engine::logWarning("OpenGL error " + std::to_string(error) + " while drawing " + when);
  }

  void holdFrameRate(Uint64 frameStart) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
    const double budget = 1.0 / cap_;
    if (spent < budget - 0.001) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }

  void reportSpeed(Uint64 started) {
    const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - started) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    engine::logInfo("drew " + std::to_string(framesDrawn_) + " frames in " + std::to_string(seconds) +
                    " s (" + std::to_string(seconds > 0 ? framesDrawn_ / seconds : 0) + " per second), " +
                    std::to_string(stats_.drawCalls) + " draw calls and " + std::to_string(stats_.particles) +
                    " particles in the last");
  }

  const AppOptions& options_;
  engine::Engine& engine_;
  Uint64 started_ = SDL_GetPerformanceCounter();
  Uint64 last_ = started_;
  Uint64 errorsRead_ = started_;
  Window& window_;
  frontend::FrameDrawer frame_;
  frontend::InputMapper input_;
  frontend::SceneView view_;
  frontend::CameraKick kick_;
  frontend::GroundRest rest_;
  frontend::FrameStats stats_;
  bool capture_ = false;
  const bool fingersFirst_ = engine::platform::fingersFirst();
  int framesToDraw_ = 0;
  int framesDrawn_ = 0;
  int cap_ = 60;
  bool running_ = true;
  bool minimised_ = false;
  int exitCode_ = 0;
};

// SDL for the lifetime of one run.
struct SdlSession {
  bool ok;
  SdlSession() {
    // Each finger is its own pointer; no mouse events made up from touches, nor the reverse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0;
    if (!ok) engine::logError(std::string("cannot start SDL (is there a display?): ") + SDL_GetError());
  }
  ~SdlSession() { SDL_Quit(); }
};

std::string startingScene(const AppOptions& options) {
  return options.scene.empty() ? startScene() : options.scene;
}

// Everything one run of the game holds, made in this order and taken down in the reverse.
class DesktopSession {
 public:
  // The options are copied: in the browser the frames go on after main() has returned.
  explicit DesktopSession(const AppOptions& options) : options_(options), engine_(engineConfig(options_)) {}

  // 0 when the game is ready to run, else the exit code.
  int open() {
    registerScenes(engine_);
    const std::string scene = startingScene(options_);
    if (!engine_.hasScene(scene)) {
      engine::logError("there is no scene named \"" + scene + "\"");
      if (!options_.scene.empty()) return 2;
    }
    if (!sdl_.emplace().ok) return 1;
    if (!options_.noAudio) engine_.audio().setBackend(std::make_unique<frontend::OpenAlBackend>());
    const bool capture = !options_.screenshot.empty() || options_.frames > 0;
    const frontend::WindowSettings settings{.width = options_.width,
                                            .height = options_.height,
                                            .fullscreen = options_.fullscreen && !options_.windowed,
                                            .vsync = !capture};
    if (!window_.open(settings)) return 1;
    if (!options_.script.empty()) {
      // A scripted picture: the script plays at its fixed frame time, then the window draws
      // where it ended.
      if (const int code = runScript(options_, engine_, std::cout, std::cerr); code != 0) return code;
    } else if (engine_.hasScene(scene)) {
      engine_.loadSceneNow(scene);
    }
    game_.emplace(options_, engine_, window_);
    return 0;
  }

  DesktopGame& game() { return *game_; }
  engine::Engine& engine() { return engine_; }
  const Window& window() const { return window_; }

 private:
  AppOptions options_;
  engine::Engine engine_;
  std::optional<SdlSession> sdl_;
  Window window_;
  std::optional<DesktopGame> game_;
};

}  // namespace

int runDesktop(const AppOptions& options) {
  auto session = std::make_unique<DesktopSession>(options);
  if (const int failed = session->open(); failed != 0) return failed;
#ifdef __EMSCRIPTEN__
  // The page calls the frames from now on; the session lives as long as the page.
  DesktopSession& live = *session.release();
  web::runInBrowser([&live] { live.game().frame(); }, live.engine(), live.window());
  return 0;
#else
  return session->game().run();
#endif
}

}  // namespace torreta
