#pragma once
// The game's sprites, made in code: each name is a list of convex pieces in the sprite's unit
// square (x and y from -0.5 to 0.5, y up), each with a colour derived from the image colour.
// Known names: "square", "roundedSquare", "panel", "circle", "ring", "knob", "radarSweep",
// "bulletHole", "crack", "glass", "triangle", "arrow", "cross", "plus", "star", "diamond",
// "heart", "bar". Any other name draws the whole square in the image colour.

#include <string_view>

#include "platform/core/Math.h"

namespace torreta::sprites {

inline constexpr int kMaxPiecePoints = 72;

class PieceSink {
 public:
  virtual ~PieceSink() = default;
  // A convex polygon, counter-clockwise, `count` <= kMaxPiecePoints - 8.
  virtual void piece(const engine::Vec2* points, int count, engine::Color color) = 0;
};

// `aspect` is the drawn width over the drawn height: rounded corners stay round on any shape.
void buildSprite(std::string_view name, engine::Color color, PieceSink& sink, float aspect = 1.0f);
bool isKnownSprite(std::string_view name);

// Keeps the part of a convex polygon where dot(normal, p) <= limit; returns the new count.
int clipHalfPlane(const engine::Vec2* in, int count, engine::Vec2 normal, float limit, engine::Vec2* out);

}  // namespace torreta::sprites
