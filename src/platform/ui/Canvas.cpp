/*
 * Converts between window pixels, with y down from the top left corner, and canvas units, with y
 * up from the centre.
 */
#include <algorithm>

#include "platform/ui/Widgets.h"

namespace engine {

float Canvas::scaleFor(Vec2 windowSize) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  // The smaller ratio lets the whole reference area fit: 1600x900 over 800x600 gives min(2, 1.5) =
  // 1.5.
  const float s = std::min(windowSize.x / referenceResolution.x, windowSize.y / referenceResolution.y);
  return s > 0 ? s : 1.0f;
}

Vec2 Canvas::windowToCanvas(Vec2 windowPixel, Vec2 windowSize) const {
  const float s = scaleFor(windowSize);
  return {(windowPixel.x - windowSize.x * 0.5f) / s, (windowSize.y * 0.5f - windowPixel.y) / s};
}

Vec2 Canvas::canvasToWindow(Vec2 canvasPos, Vec2 windowSize) const {
  const float s = scaleFor(windowSize);
  return {windowSize.x * 0.5f + canvasPos.x * s, windowSize.y * 0.5f - canvasPos.y * s};
}

}  // namespace engine
