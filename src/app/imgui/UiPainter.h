#pragma once
// Draws the UI model on ImGui draw lists: the screen canvases, and (for WorldCanvasRenderer)
// world-space canvases projected into the 3D view, each in the UI model's draw order (the
// order its hit testing assumes). A button without an image of its own gets a plain panel; an image on a
// button's object is tinted while pressed and dimmed while not interactable.

#include "app/imgui/ImGuiLayer.h"
#include "app/view/CanvasMapping.h"
#include "app/view/SceneView.h"

struct ImDrawList;

namespace torreta::frontend {

class UiPainter {
 public:
  explicit UiPainter(const ImGuiLayer& fonts) : fonts_(fonts) {}
  // The screen canvases, in draw order.
  void paintScreen(const SceneView& view, ImDrawList& list, Viewport viewport) const;
  // One world-space canvas as the camera of `viewProj` sees it, in pixels.
  void paintWorldCanvas(const engine::Canvas& canvas, ImDrawList& list, Viewport viewport,
                        const engine::Mat4& viewProj) const;

 private:
  const ImGuiLayer& fonts_;
};

}  // namespace torreta::frontend
