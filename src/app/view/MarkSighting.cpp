#include "app/view/MarkSighting.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace torreta::frontend {
namespace {

// A marked object spans at least this many pixels from its centre, and far ones are outlined
// this many pixels wide until they are this big on screen.
constexpr float kSmallestRadius = 6;
constexpr float kOutlinePixels = 1.3f;
constexpr float kOutlinedBelow = 45;

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

MarkSighting markSighting(float radius, float distance, float fieldOfView, int height) {
  MarkSighting s;
  if (distance <= 1e-3f || height <= 0 || radius <= 0) return s;
  const float perPixel = 2 * distance * std::tan(glm::radians(fieldOfView) / 2) / static_cast<float>(height);
  const float pixels = radius / perPixel;
  s.scale = std::max(1.0f, kSmallestRadius / pixels);
  s.outline =
      kOutlinePixels * perPixel * (1 - smoothstep(kOutlinedBelow * 0.6f, kOutlinedBelow, pixels * s.scale));
  return s;
}

}  // namespace torreta::frontend
