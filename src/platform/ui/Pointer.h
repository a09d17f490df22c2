#pragma once

#include "platform/core/Math.h"

namespace engine {

// A pointer event in screen-canvas units: origin at the canvas centre, x right, y up, one unit
// per pixel of the canvas's reference resolution (the front end converts window pixels). `id` tells fingers
// apart: the mouse and each finger keep one id, 0 or more, from down to up.
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int id = 0;
  Vec2 position{0, 0};
  // The smallest control this pointer presses with ease, in canvas units: 0 for a mouse, a
  // fingertip's width for a finger. A press that lands beside every control's own rectangle
  // takes the nearest control smaller than this whose rectangle, grown to this size about its
  // centre, holds the press (see UiSystem::hitTest).
  float reach = 0;
};

// Holder ids inside the UI model: nobody, and presses made by code (scripts, keys, gamepads).
inline constexpr int kNoPointer = -1;
inline constexpr int kScriptPointer = -2;

}  // namespace engine
