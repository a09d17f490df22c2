#pragma once
// World-space canvases (the energy bar over a plane, the keyboard of the name entry) drawn
// into the 3D picture: each canvas is painted on a draw list of its own and drawn at the depth
// of its centre, so that the cabin's roof and posts hide it like any other object.

#include <memory>

#include "app/gl/DrawListRenderer.h"
#include "app/imgui/UiPainter.h"
#include "app/view/SceneView.h"

struct ImDrawList;

namespace torreta::frontend {

class WorldCanvasRenderer {
 public:
  explicit WorldCanvasRenderer(DrawListRenderer& lists);
  ~WorldCanvasRenderer();
  WorldCanvasRenderer(const WorldCanvasRenderer&) = delete;
  WorldCanvasRenderer& operator=(const WorldCanvasRenderer&) = delete;

  // Inside an ImGui frame, after the 3D pass, before the HUD.
  void draw(const SceneView& view, const engine::Mat4& viewProj, Viewport viewport, const UiPainter& painter);

 private:
  DrawListRenderer& lists_;
  std::unique_ptr<ImDrawList> list_;
};

}  // namespace torreta::frontend
