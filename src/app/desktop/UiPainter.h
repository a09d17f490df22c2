#pragma once
// Draws the UI model with ImGui's draw list: world-space canvases first (projected into the
// 3D view), then the screen canvases, each in the UI model's draw order (the order its hit
// testing assumes). A button without an image of its own gets a plain panel; an image on a
// button's object is tinted while pressed and dimmed while not interactable.

#include "app/desktop/CanvasMapping.h"
#include "app/desktop/ImGuiLayer.h"
#include "app/desktop/SceneView.h"

struct ImDrawList;

namespace torreta::desktop {

struct Viewport {
  float width = 0, height = 0;
};

class UiPainter {
 public:
  explicit UiPainter(const ImGuiLayer& fonts) : fonts_(fonts) {}
  void paint(const SceneView& view, ImDrawList& list, Viewport viewport, const engine::Mat4& viewProj);

 private:
  const ImGuiLayer& fonts_;
};

// The reference resolution pointer positions are measured in: that of the topmost screen
// canvas, or 1280 x 720 without one.
engine::Vec2 pointerReference(const SceneView& view);

}  // namespace torreta::desktop
