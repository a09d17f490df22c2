#pragma once
// Screen canvases are scaled to fit the window: the whole reference resolution is always
// visible, centred, with one canvas unit = `scale` pixels; a window of another shape shows more
// canvas on the long side. Canvas coordinates have their origin at the centre and y up; pixel
// coordinates have theirs at the top left and y down.

#include <algorithm>

#include "platform/core/Math.h"

namespace torreta::frontend {

// The picture being drawn, in pixels.
struct Viewport {
  float width = 0, height = 0;
};

struct CanvasMapping {
  float scale = 1;
  engine::Vec2 centre{0, 0};  // pixels

  static CanvasMapping fit(engine::Vec2 reference, float width, float height) {
    CanvasMapping m;
    if (reference.x > 0 && reference.y > 0) m.scale = std::min(width / reference.x, height / reference.y);
    m.centre = {width / 2, height / 2};
    return m;
  }
  engine::Vec2 toPixels(engine::Vec2 canvas) const {
    return {centre.x + canvas.x * scale, centre.y - canvas.y * scale};
  }
  engine::Vec2 toCanvas(engine::Vec2 pixels) const {
    return {(pixels.x - centre.x) / scale, (centre.y - pixels.y) / scale};
  }
  // A screen-covering overlay's rectangle (engine::Image::reachesScreenEdges), `min` and `max`
  // in canvas units: each edge lying on the reference rectangle's edge, within a few units (a
  // pane of a grid may stop just short of it), is carried out to the window's edge.
  void reachWindowEdges(engine::Vec2 reference, engine::Vec2& min, engine::Vec2& max) const {
    constexpr float kSlack = 16;
    if (scale <= 0) return;
    const engine::Vec2 half = centre / scale, edge = reference * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
      if (min[axis] <= -edge[axis] + kSlack) min[axis] = std::min(min[axis], -half[axis]);
      if (max[axis] >= edge[axis] - kSlack) max[axis] = std::max(max[axis], half[axis]);
    }
  }
};

}  // namespace torreta::frontend
