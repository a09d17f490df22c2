#pragma once
// The bot's hands on the player's controls, and nothing else: the joystick knob (or, under the
// tilt scheme, the device's lean), the fire button and the pause button, reached as the front
// ends reach them (the scene's `controls`). Each acts as a finger does in the headless scripts:
// on the UI model's own widgets, only while they can be touched.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace torreta::bot {

class BotHands {
 public:
  explicit BotHands(engine::Scene& scene) : scene_(scene) {}

  // Turn (x) and raise (y), each -1..1: the knob held there, or the device leant that way from
  // where it was held when the bot first leant it.
  void steer(engine::Vec2 stick);
  void letGoOfStick();
  void holdFire(bool down);
  void pressPause();
  bool firing() const { return firing_; }
  // The joystick is hidden under the tilt scheme.
  bool tiltScheme() const;

 private:
  engine::Scene& scene_;
  bool firing_ = false;
  bool holdingStick_ = false;
  bool leaning_ = false;
  engine::Vec3 rest_{0, 0, -1};
};

}  // namespace torreta::bot
