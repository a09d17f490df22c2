#include "bot/BotHands.h"

#include <algorithm>
#include <cmath>

#include "base/StoredInversion.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace torreta::bot {
namespace {

// The lean, in g, that the tilt mapping passes over before it turns anything, and the lean of
// a full command: a hand tilts a phone by some 35 degrees at most.
constexpr float kTiltDeadZone = 0.05f;
constexpr float kFullLean = 0.6f;

// Whether a finger could press the element now: shown, enabled, taking pointers.
bool touchable(const engine::UiElement& element) {
  if (!element.object().activeInHierarchy() || !element.enabled() || !element.receivesPointer()) return false;
  const engine::Canvas* canvas = element.canvas();
  return !canvas || (canvas->isActiveAndEnabled() && !canvas->worldSpace);
}

float lean(float command) {
  if (command == 0) return 0;
  return std::copysign(kTiltDeadZone + std::min(std::abs(command), 1.0f) * kFullLean, command);
}

}  // namespace

bool BotHands::tiltScheme() const {
  const engine::DragArea* area = scene_.controls.joystick.get();
  return area && !area->object().activeInHierarchy();
}

void BotHands::steer(engine::Vec2 stick) {
  stick = glm::clamp(stick, engine::Vec2(-1), engine::Vec2(1));
  if (tiltScheme()) {
    engine::DeviceInput& device = scene_.engine().device();
    if (!leaning_) rest_ = device.acceleration;
    leaning_ = true;
    // The tilt scheme raises the barrels for a lean whose sense "SaveInvert" gives.
    const float sense = static_cast<float>(storedInversion(scene_.engine().settings()));
    device.acceleration = rest_ + engine::Vec3{lean(stick.x), 0, -sense * lean(stick.y)};
    return;
  }
  engine::DragArea* area = scene_.controls.joystick.get();
  if (!area) return;
  if (!holdingStick_ && !touchable(*area)) return;
  area->hold(stick);
  holdingStick_ = true;
}

void BotHands::letGoOfStick() {
  if (leaning_) {
    scene_.engine().device().acceleration = rest_;
    leaning_ = false;
  }
  if (!holdingStick_) return;
  holdingStick_ = false;
  if (engine::DragArea* area = scene_.controls.joystick.get()) area->letGo();
}

void BotHands::holdFire(bool down) {
  if (down == firing_) return;
  engine::Button* fire = scene_.controls.fire.get();
  if (!fire) return;
  if (down) {
    if (!touchable(*fire) || fire->pressed()) return;
    fire->press();
  } else if (fire->pressed()) {
    fire->release(touchable(*fire));
  }
  firing_ = down;
}

void BotHands::pressPause() {
  engine::Button* pause = scene_.controls.pause.get();
  if (!pause || !touchable(*pause) || pause->pressed()) return;
  pause->press();
  pause->release(true);
}

}  // namespace torreta::bot
