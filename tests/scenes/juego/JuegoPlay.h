#pragma once
// The real game scene played headless as a player would: pointer presses on the HUD's buttons,
// the joystick dragged by a finger, frames stepped at 60 per second with real physics.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/ComunJuego.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "support/SceneFixture.h"
#include "turret/Cabin.h"
#include "turret/Disparo.h"
#include "turret/torretaN.h"

namespace juego_play {

inline constexpr int kFireFinger = 1;
inline constexpr int kJoystickFinger = 2;
inline constexpr float kKnobTravel = 110;  // canvas units of the knob at full deflection

class Play {
 public:
  explicit Play(engine::EngineConfig config = {}, const std::string& sceneName = torreta::kSceneGame)
      : engine_(std::move(config)) {
    torreta::registerScenes(engine_);
    engine_.loadSceneNow(sceneName);
    frames(1);
  }

  engine::Engine& engine() { return engine_; }
  engine::Scene& scene() { return engine_.scene(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.frame(testing_support::SceneFixture::kFrame);
  }
  void seconds(float s) { frames(static_cast<int>(std::lround(s / testing_support::SceneFixture::kFrame))); }

  engine::SceneObject& object(const std::string& name) {
    engine::SceneObject* o = scene().find(name);
    if (!o) throw std::runtime_error("no object named " + name);
    return *o;
  }
  torreta::ComunJuego& comun() { return *object("comunJuego").get<torreta::ComunJuego>(); }
  torreta::torretaN& torre() { return *object("torreta").get<torreta::torretaN>(); }
  torreta::Disparo& disparo() { return *object("cañones").getInChildren<torreta::Disparo>(); }
  std::string text(const std::string& name) { return object(name).get<engine::Text>()->text; }

  engine::Vec2 centreOf(const std::string& name) {
    return object(name).get<engine::UiElement>()->canvasRect().centre();
  }
  void pointer(engine::PointerEvent::Kind kind, int finger, engine::Vec2 at) {
    engine_.queuePointer({kind, finger, at});
  }
  void press(const std::string& name, int finger = kFireFinger) {
    pointer(engine::PointerEvent::Kind::Down, finger, centreOf(name));
  }
  void release(const std::string& name, int finger = kFireFinger) {
    pointer(engine::PointerEvent::Kind::Up, finger, centreOf(name));
  }
  void tap(const std::string& name) {
    press(name);
    frames(1);
    release(name);
    frames(1);
  }

  // A finger on the joystick, moved to a deflection of (x, y) in -1..1.
  void joystickDown() {
    joystickCentre_ = centreOf("scrol");
    pointer(engine::PointerEvent::Kind::Down, kJoystickFinger, joystickCentre_);
  }
  void joystickTo(float x, float y) {
    pointer(engine::PointerEvent::Kind::Move, kJoystickFinger,
            joystickCentre_ + engine::Vec2{x, y} * kKnobTravel);
  }
  void joystickUp() { pointer(engine::PointerEvent::Kind::Up, kJoystickFinger, joystickCentre_); }

  // Heading of the turret and elevation of the cannon, in degrees (raised positive).
  float heading() {
    const float y = engine::wrap360(object("torreta").localEuler().y);
    return y > 180 ? y - 360 : y;
  }
  float elevation() {
    const float x = object("cañones").localEuler().x;
    return x > 180 ? 360 - x : -x;
  }

  // Steers the turret with the joystick until the cannon's axis points at `world`.
  bool aimAt(engine::Vec3 world) {
    const engine::Vec3 d = world - torreta::cabin::kCannonPivot;
    const float wantHeading = glm::degrees(std::atan2(d.x, d.z));
    const float wantElevation = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
    joystickDown();
    for (int i = 0; i < 600; ++i) {
      const float dh = wantHeading - heading();
      const float de = wantElevation - elevation();
      if (std::abs(dh) < 0.05f && std::abs(de) < 0.05f) break;
      // Per frame at full deflection: 35 / 60 degrees of heading, 25 / 60 of elevation.
      joystickTo(std::clamp(dh / (35.0f / 60), -1.0f, 1.0f), std::clamp(de / (25.0f / 60), -1.0f, 1.0f));
      frames(1);
    }
    joystickUp();
    frames(1);
    return std::abs(wantHeading - heading()) < 0.1f && std::abs(wantElevation - elevation()) < 0.1f;
  }

 private:
  engine::LogCapture log_;  // the diagnostic lines ("Soltar", "Pausa0", ...) stay out of the output
  engine::Engine engine_;
  engine::Vec2 joystickCentre_{0, 0};
};

}  // namespace juego_play
