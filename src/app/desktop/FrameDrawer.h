#pragma once
// One picture of the game, in order: the 3D scene, the world-space canvases inside it, the
// pointer toward the nearest plane out of view, then the HUD and menus on top.

#include "app/gl/DrawListRenderer.h"
#include "app/gl/SceneRenderer.h"
#include "app/gl/WorldCanvasRenderer.h"
#include "app/headless/InstallFolders.h"
#include "app/imgui/ImGuiLayer.h"
#include "app/imgui/TargetPointerPainter.h"
#include "app/imgui/UiPainter.h"
#include "app/view/SceneView.h"

namespace torreta::frontend {

class FrameDrawer {
 public:
  FrameDrawer()
      : imgui_(dataFile("fonts/DejaVuSans-Bold.ttf").string()), painter_(imgui_), worldCanvases_(lists_) {}
  void setSmallestText(float pixels) { painter_.setSmallestText(pixels); }
  // Draws `view` into the current framebuffer of `viewport`'s pixels; the screen canvases keep
  // to its safe area.
  FrameStats draw(const SceneView& view, Viewport viewport, float dt) {
    const int width = static_cast<int>(viewport.width), height = static_cast<int>(viewport.height);
    const FrameStats stats = scene_.draw(view, width, height);
    ImDrawList& hud = imgui_.beginFrame(width, height, dt);
    worldCanvases_.draw(view, scene_.viewProjection(), viewport, painter_);
    if (const auto pointer = edgePointer(view, scene_.viewProjection(), viewport))
      drawEdgePointer(hud, *pointer, scene_.look().contrast);
    painter_.paintScreen(view, hud, viewport);
    lists_.drawScreen(imgui_.endFrame(), viewport);
    return stats;
  }

 private:
  SceneRenderer scene_;
  ImGuiLayer imgui_;        // before what draws with its context and fonts
  DrawListRenderer lists_;  // uploads the fonts' atlas
  UiPainter painter_;
  WorldCanvasRenderer worldCanvases_;
};

}  // namespace torreta::frontend
