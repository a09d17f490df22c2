#pragma once
// Draws the UI model on ImGui draw lists: the screen canvases, and (for WorldCanvasRenderer)
// world-space canvases projected into the 3D view, each in the UI model's draw order (the
// order its hit testing assumes). A button without an image of its own gets a plain panel; an image on a
// button's object is tinted while pressed and dimmed while not interactable.

#include <algorithm>

#include "app/imgui/ImGuiLayer.h"
#include "app/view/CanvasMapping.h"
#include "app/view/SceneView.h"

struct ImDrawList;

namespace torreta::frontend {

// On a screen worked with fingers no letters are drawn below 12 window points (CSS pixels).
inline constexpr float kSmallestFingerText = 12;

class UiPainter {
 public:
  explicit UiPainter(const ImGuiLayer& fonts) : fonts_(fonts) {}
  // The smallest letters drawn on a screen canvas, in pixels (0: as laid out). A screen read at
  // arm's length on a phone needs about 12 CSS pixels; a text laid out smaller is drawn at this
  // size instead (wrapping where it no longer fits its width).
  void setSmallestText(float pixels) { smallestText_ = pixels; }
  // The size of `text`'s letters as drawn, in pixels, for its rectangle `width` canvas units
  // wide at `pixelsPerUnit`; 0 for a text too small to draw.
  static float drawnTextSize(const engine::Text& text, float width, float pixelsPerUnit, float smallest) {
    const float elementScale = text.size.x > 0 ? width / text.size.x : 1.0f;
    const float laidOut = text.fontSize * elementScale * pixelsPerUnit;
    return laidOut < 3 ? 0 : std::max(laidOut, smallest);
  }
  // The screen canvases, in draw order.
  void paintScreen(const SceneView& view, ImDrawList& list, Viewport viewport) const;
  // One world-space canvas as the camera of `viewProj` sees it, in pixels.
  void paintWorldCanvas(const engine::Canvas& canvas, ImDrawList& list, Viewport viewport,
                        const engine::Mat4& viewProj) const;

 private:
  const ImGuiLayer& fonts_;
  float smallestText_ = 0;
};

}  // namespace torreta::frontend
