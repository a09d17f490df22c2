#pragma once

#include "platform/core/Math.h"

namespace engine {

// A pointer event in screen-canvas units: origin at the canvas centre, x right, y up, one unit
// per pixel of the canvas's reference resolution (Canvas::windowToCanvas converts window
// pixels). `id` tells fingers apart: the mouse and each finger keep one id, 0 or more, from
// down to up.
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int id = 0;
  Vec2 position{0, 0};
};

// Holder ids inside the UI model: nobody, and presses made by code (scripts, keys, gamepads).
inline constexpr int kNoPointer = -1;
inline constexpr int kScriptPointer = -2;

}  // namespace engine
