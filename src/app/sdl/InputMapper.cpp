#include "app/sdl/InputMapper.h"

#include <algorithm>
#include <cmath>

#include "app/view/SceneView.h"
#include "platform/core/Log.h"
#include "platform/ui/UiSystem.h"

namespace torreta::frontend {
namespace {

constexpr float kStickDeadZone = 0.2f;
constexpr float kTriggerOn = 0.5f, kTriggerOff = 0.3f;
// The smallest control a fingertip presses with ease, in window points (CSS pixels in a
// browser): phone guidelines ask for 44 to 48.
constexpr float kFingertip = 44;

// Keys and pads work a control only where a finger could reach it: shown, and not under
// something drawn over it that takes the pointer there (the house advertisement's full-screen
// card, which must be closed before the game goes on).
template <class T>
T* shownControl(engine::Engine& engine, const engine::Ref<T>& control) {
  T* component = control.get();
  if (!component || !visible(component->object()) || !component->enabled()) return nullptr;
  const engine::UiElement* top = engine.scene().ui().hitTest(component->canvasRect().centre());
  for (const engine::SceneObject* o = top ? &top->object() : nullptr; o; o = o->parent())
    if (o == &component->object()) return component;
  return nullptr;
}

float axis(SDL_GameController* pad, SDL_GameControllerAxis which) {
  return static_cast<float>(SDL_GameControllerGetAxis(pad, which)) / 32767.0f;
}

}  // namespace

InputMapper::~InputMapper() {
  for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
}

void InputMapper::setGeometry(engine::Vec2 windowSize, Viewport drawable, engine::Vec2 reference) {
  windowSize_ = windowSize;
  windowToPixels_ = {windowSize.x > 0 ? drawable.width / windowSize.x : 1,
                     windowSize.y > 0 ? drawable.height / windowSize.y : 1};
  mapping_ = CanvasMapping::fit(reference, drawable);
}

void InputMapper::queue(engine::PointerEvent::Kind kind, int id, engine::Vec2 windowPoint) {
  const engine::Vec2 pixels = windowPoint * windowToPixels_;
  const bool finger = id >= kFirstFingerPointer;
  const float reach = finger && mapping_.scale > 0 ? kFingertip * windowToPixels_.y / mapping_.scale : 0;
  engine_.queuePointer({kind, id, mapping_.toCanvas(pixels), reach});
}

namespace {

// A press of any kind tells the game a player is there (the main menu's demo waits for none);
// a pointer press counts as it is queued.
bool isPlayerPress(const SDL_Event& event) {
  constexpr Sint16 kStickPushed = 16000;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_MOUSEBUTTONDOWN:
      return true;
    case SDL_CONTROLLERAXISMOTION:
      return event.caxis.value > kStickPushed || event.caxis.value < -kStickPushed;
    default:
      return false;
  }
}

}  // namespace

void InputMapper::handle(const SDL_Event& event) {
  if (isPlayerPress(event)) engine_.noteInput();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      mouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      finger(event);
      break;
    case SDL_KEYDOWN:
      key(event.key, true);
      break;
    case SDL_KEYUP:
      key(event.key, false);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      controllerButton(event.cbutton, true);
      break;
    case SDL_CONTROLLERBUTTONUP:
      controllerButton(event.cbutton, false);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      controllerAdded(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      controllerRemoved(event.cdevice.which);
      break;
    default:
      break;
  }
}

void InputMapper::mouse(const SDL_Event& event) {
  using Kind = engine::PointerEvent::Kind;
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    mouseAt_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
    if (!mouseDown_) return;
    queue(Kind::Move, kMousePointer,
          {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
    return;
  }
  const SDL_MouseButtonEvent& b = event.button;
  if (b.which == SDL_TOUCH_MOUSEID) return;
  if (b.button == SDL_BUTTON_RIGHT) {
    mouseTilt_ = event.type == SDL_MOUSEBUTTONDOWN;
    mouseAt_ = {static_cast<float>(b.x), static_cast<float>(b.y)};
    return;
  }
  if (b.button != SDL_BUTTON_LEFT) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (down == mouseDown_) return;
  mouseDown_ = down;
  queue(down ? Kind::Down : Kind::Up, kMousePointer, {static_cast<float>(b.x), static_cast<float>(b.y)});
}

void InputMapper::finger(const SDL_Event& event) {
  using Kind = engine::PointerEvent::Kind;
  const SDL_TouchFingerEvent& f = event.tfinger;
  const engine::Vec2 point{f.x * windowSize_.x, f.y * windowSize_.y};
  if (event.type == SDL_FINGERDOWN) {
    // The lowest pointer id not in use, so ids stay small and stable per finger.
    int id = kFirstFingerPointer;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& e) { return e.second == id; }))
      ++id;
    fingers_[f.fingerId] = id;
    queue(Kind::Down, id, point);
    return;
  }
  auto it = fingers_.find(f.fingerId);
  if (it == fingers_.end()) return;
  queue(event.type == SDL_FINGERUP ? Kind::Up : Kind::Move, it->second, point);
  if (event.type == SDL_FINGERUP) fingers_.erase(it);
}

void InputMapper::key(const SDL_KeyboardEvent& event, bool down) {
  switch (event.keysym.sym) {
    case SDLK_LEFT:
    case SDLK_a:
      left_ = down;
      break;
    case SDLK_RIGHT:
    case SDLK_d:
      right_ = down;
      break;
    case SDLK_UP:
    case SDLK_w:
      up_ = down;
      break;
    case SDLK_DOWN:
    case SDLK_s:
      down_ = down;
      break;
    case SDLK_SPACE:
      fireKey_ = down;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // Alt+Enter belongs to the window (fullscreen).
      if (!(event.keysym.mod & KMOD_ALT)) fireEnter_ = down;
      break;
    case SDLK_ESCAPE:
    case SDLK_p:
      if (down && !event.repeat) pressPause();
      break;
    default:
      break;
  }
}

void InputMapper::controllerButton(const SDL_ControllerButtonEvent& event, bool down) {
  if (event.button == SDL_CONTROLLER_BUTTON_A) firePad_ = down;
  if (event.button == SDL_CONTROLLER_BUTTON_START && down) pressPause();
}

void InputMapper::controllerAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (controllers_.count(id)) {
    SDL_GameControllerClose(pad);
    return;
  }
  controllers_[id] = pad;
  const char* name = SDL_GameControllerName(pad);
  engine::logInfo(std::string("gamepad connected: ") + (name ? name : "unnamed"));
}

void InputMapper::controllerRemoved(SDL_JoystickID id) {
  auto it = controllers_.find(id);
  if (it == controllers_.end()) return;
  SDL_GameControllerClose(it->second);
  controllers_.erase(it);
  firePad_ = fireTrigger_ = false;
  engine::logInfo("gamepad disconnected");
}

engine::Vec2 InputMapper::aim() const {
  for (const auto& [id, pad] : controllers_) {
    engine::Vec2 stick{axis(pad, SDL_CONTROLLER_AXIS_LEFTX), -axis(pad, SDL_CONTROLLER_AXIS_LEFTY)};
    const float length = glm::length(stick);
    if (length > kStickDeadZone)
      return stick / length * std::min(1.0f, (length - kStickDeadZone) / (1 - kStickDeadZone));
  }
  engine::Vec2 keys{(right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f),
                    (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f)};
  for (const auto& [id, pad] : controllers_) {
    keys.x += SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
              SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    keys.y += SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP) -
              SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  }
  keys = glm::clamp(keys, engine::Vec2(-1), engine::Vec2(1));
  if (keys == engine::Vec2(0)) return keys;
  // A tap turns slowly for fine aiming; holding the key speeds up to full deflection.
  return glm::normalize(keys) * std::min(1.0f, 0.35f + keyHeld_ * 1.6f);
}

engine::Vec2 InputMapper::rightStick() const {
  for (const auto& [id, pad] : controllers_) {
    const engine::Vec2 stick{axis(pad, SDL_CONTROLLER_AXIS_RIGHTX), -axis(pad, SDL_CONTROLLER_AXIS_RIGHTY)};
    const float length = glm::length(stick);
    if (length > kStickDeadZone)
      return stick / length * std::min(1.0f, (length - kStickDeadZone) / (1 - kStickDeadZone));
  }
  return {0, 0};
}

void InputMapper::applyAim(float dt) {
  const bool keys = left_ || right_ || up_ || down_;
  keyHeld_ = keys ? keyHeld_ + dt : 0;
  const engine::Vec2 v = aim();
  engine::DragArea* area = shownControl(engine_, engine_.scene().controls.joystick);
  if (v != engine::Vec2(0) && area) {
    area->hold(v * area->range);
    holding_ = area;
    return;
  }
  if (holding_) holding_->letGo();
  holding_.reset();
  // With the joystick hidden, what would hold its knob tilts the device instead.
  tiltOffset_ = v;
}

// The first source that tilts: the right mouse button's drag, the right stick, then the keys
// and left stick when the joystick is hidden.
void InputMapper::applyTilt() {
  const engine::Vec2 stick = rightStick();
  if (mouseTilt_) {
    const engine::Vec2 half = windowSize_ * 0.5f;
    const engine::Vec2 from = mouseAt_ - half;
    tiltOffset_ =
        glm::clamp(engine::Vec2(from.x / half.x, -from.y / half.y), engine::Vec2(-1), engine::Vec2(1));
  } else if (stick != engine::Vec2(0)) {
    tiltOffset_ = stick;
  }
  tilt_.update(tiltOffset_);
}

void InputMapper::applyFire() {
  for (const auto& [id, pad] : controllers_) {
    const float t = axis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    if (t > kTriggerOn) fireTrigger_ = true;
    if (t < kTriggerOff) fireTrigger_ = false;
  }
  if (controllers_.empty()) fireTrigger_ = false;
  const bool want = fireKey_ || fireEnter_ || firePad_ || fireTrigger_;
  if (want && !firing_) {
    engine::Button* button = shownControl(engine_, engine_.scene().controls.fire);
    if (button && button->interactable && !button->pressed()) {
      button->press();
      firing_ = button;
    }
  } else if (!want && firing_) {
    // The button that was pressed gets its release, even if it was hidden meanwhile.
    firing_->release(true);
    firing_.reset();
  }
}

void InputMapper::pressPause() {
  engine_.startPending();
  engine::Button* button = shownControl(engine_, engine_.scene().controls.pause);
  if (button && button->interactable) button->click();
}

void InputMapper::update(float dt) {
  // A scene loaded at the end of the last frame has not started yet: start it before any key
  // reaches its controls.
  engine_.startPending();
  tiltOffset_ = {0, 0};
  applyAim(dt);
  applyTilt();
  applyFire();
}

void InputMapper::releaseAll() {
  left_ = right_ = up_ = down_ = false;
  mouseTilt_ = false;
  fireKey_ = fireEnter_ = firePad_ = fireTrigger_ = false;
  if (mouseDown_) {
    mouseDown_ = false;
    engine_.queuePointer({engine::PointerEvent::Kind::Up, kMousePointer, {1e6f, 1e6f}});
  }
  for (const auto& [finger, id] : fingers_)
    engine_.queuePointer({engine::PointerEvent::Kind::Up, id, {1e6f, 1e6f}});
  fingers_.clear();
  update(0);
}

}  // namespace torreta::frontend
