#pragma once

#include "platform/core/Math.h"

namespace engine {

// A pointer event in screen-canvas units: origin at the canvas centre, x right, y up, one unit
// per pixel of the canvas's reference resolution. `id` tells fingers apart.
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int id = 0;
  Vec2 position{0, 0};
};

}  // namespace engine
