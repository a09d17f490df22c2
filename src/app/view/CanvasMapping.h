#pragma once
// Screen canvases are scaled to fit the window's safe area (the window less the strips a notch
// or a rounded corner may hide): the whole reference resolution is always visible, centred in
// the safe area, with one canvas unit = `scale` pixels; a window of another shape shows more
// canvas on the long side. Canvas coordinates have their origin at the reference rectangle's
// centre and y up; pixel coordinates have theirs at the window's top left and y down.

#include <algorithm>

#include "platform/core/Math.h"

namespace torreta::frontend {

// The strips along a window's edges that a notch or a rounded corner may hide (a phone's
// safe-area insets); none on a desktop.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Insets scaled(float factor) const { return {left * factor, top * factor, right * factor, bottom * factor}; }
};

// The picture being drawn, in pixels, and its safe area's insets in the same pixels.
struct Viewport {
  float width = 0, height = 0;
  Insets insets;
};

struct CanvasMapping {
  float scale = 1;
  engine::Vec2 centre{0, 0};  // pixels
  engine::Vec2 window{0, 0};  // the whole picture, pixels

  static CanvasMapping fit(engine::Vec2 reference, Viewport viewport) {
    Insets in = viewport.insets;
    if (in.left + in.right >= viewport.width || in.top + in.bottom >= viewport.height)
      in = {};  // nothing left
    const float width = viewport.width - in.left - in.right, height = viewport.height - in.top - in.bottom;
    CanvasMapping m;
    if (reference.x > 0 && reference.y > 0) m.scale = std::min(width / reference.x, height / reference.y);
    m.centre = {in.left + width / 2, in.top + height / 2};
    m.window = {viewport.width, viewport.height};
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
  // pane of a grid may stop just short of it), is carried out to the window's edge, under the
  // notches too.
  void reachWindowEdges(engine::Vec2 reference, engine::Vec2& min, engine::Vec2& max) const {
    constexpr float kSlack = 16;
    if (scale <= 0) return;
    const engine::Vec2 low = toCanvas({0, window.y}), high = toCanvas({window.x, 0});
    const engine::Vec2 edge = reference * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
      if (min[axis] <= -edge[axis] + kSlack) min[axis] = std::min(min[axis], low[axis]);
      if (max[axis] >= edge[axis] - kSlack) max[axis] = std::max(max[axis], high[axis]);
    }
  }
};

}  // namespace torreta::frontend
