#pragma once
// World-space canvases (the energy bar over a plane, the keyboard of the name entry) drawn
// into the 3D picture: each canvas is painted on a draw list of its own and drawn at the depth
// of its centre, so that the cabin's roof and posts hide it like any other object.

#include <memory>

#include "app/desktop/GlProgram.h"
#include "app/desktop/SceneView.h"
#include "app/desktop/UiPainter.h"

struct ImDrawList;

namespace torreta::desktop {

class WorldCanvasRenderer {
 public:
  WorldCanvasRenderer();
  ~WorldCanvasRenderer();
  WorldCanvasRenderer(const WorldCanvasRenderer&) = delete;
  WorldCanvasRenderer& operator=(const WorldCanvasRenderer&) = delete;

  // Inside an ImGui frame (the font atlas must be ready), after the 3D pass, before the HUD.
  void draw(const SceneView& view, const engine::Mat4& viewProj, Viewport viewport, const UiPainter& painter);

 private:
  void submit(const ImDrawList& list, float depth, Viewport viewport);

  GlProgram program_;
  GLint viewport_ = -1, depth_ = -1, texture_ = -1;
  GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  std::unique_ptr<ImDrawList> list_;
};

}  // namespace torreta::desktop
