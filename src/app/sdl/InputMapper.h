#pragma once
// Turns SDL input into what a player does on the phone: pointer events for the UI model
// (mouse as pointer 1, each finger its own pointer from 10 on), and for the keyboard and
// gamepads the same operations the on-screen controls perform: holding the joystick's knob,
// holding the fire button and pressing pause, reached through the controls the scene lists
// (`Scene::controls`). It also
// drives the emulated tilt of a machine without an accelerometer (see TiltFeed): the mouse's
// offset from the window's centre while the right button is held, the gamepad's right stick,
// and, when the joystick is hidden (the tilt control scheme), the keys and the left stick.

#include <SDL.h>

#include <map>

#include "app/sdl/TiltFeed.h"
#include "app/view/CanvasMapping.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace torreta::frontend {

class InputMapper {
 public:
  static constexpr int kMousePointer = 1;
  static constexpr int kFirstFingerPointer = 10;

  explicit InputMapper(engine::Engine& engine) : engine_(engine), tilt_(engine) {}
  ~InputMapper();
  InputMapper(const InputMapper&) = delete;
  InputMapper& operator=(const InputMapper&) = delete;

  // Window-to-canvas mapping for this frame: window points, the drawn picture (pixels and the
  // safe area's insets in them), canvas reference.
  void setGeometry(engine::Vec2 windowSize, Viewport drawable, engine::Vec2 reference);
  void handle(const SDL_Event& event);
  // Applies the keyboard and gamepad state once a frame, before the engine's frame.
  void update(float dt);
  // Lets go of everything held (focus lost, scene changed).
  void releaseAll();
  // The emulated tilt of the last update, -1..1 on each axis (x right, y up).
  engine::Vec2 tiltOffset() const { return tiltOffset_; }

 private:
  void mouse(const SDL_Event& event);
  void finger(const SDL_Event& event);
  void key(const SDL_KeyboardEvent& event, bool down);
  void controllerButton(const SDL_ControllerButtonEvent& event, bool down);
  void controllerAdded(int deviceIndex);
  void controllerRemoved(SDL_JoystickID id);
  void queue(engine::PointerEvent::Kind kind, int id, engine::Vec2 windowPoint);
  engine::Vec2 aim() const;
  engine::Vec2 rightStick() const;
  void applyAim(float dt);
  void applyTilt();
  void applyFire();
  void pressPause();

  engine::Engine& engine_;
  engine::Vec2 windowToPixels_{1, 1};
  CanvasMapping mapping_;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  // Keyboard aim: held directions and how long a direction has been held (for fine aiming).
  bool left_ = false, right_ = false, up_ = false, down_ = false;
  float keyHeld_ = 0;
  // The right mouse button tilts while held, by the pointer's offset from the window's centre.
  bool mouseTilt_ = false;
  engine::Vec2 mouseAt_{0, 0};
  engine::Vec2 tiltOffset_{0, 0};
  TiltFeed tilt_;
  // Fire sources: Space, Enter, the gamepad's A and its right trigger.
  bool fireKey_ = false, fireEnter_ = false, firePad_ = false, fireTrigger_ = false;
  engine::Ref<engine::Button> firing_;
  engine::Ref<engine::DragArea> holding_;
  engine::Vec2 windowSize_{1280, 720};
};

}  // namespace torreta::frontend
