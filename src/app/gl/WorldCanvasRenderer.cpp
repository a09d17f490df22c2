/*
 * Paints the view's world canvases one after another on a single reused ImGui draw list, and
 * submits each at the depth of its centre between one begin and end of the shared
 * DrawListRenderer.
 */
#include "app/gl/WorldCanvasRenderer.h"

#include <imgui.h>

namespace torreta::frontend {

WorldCanvasRenderer::WorldCanvasRenderer(DrawListRenderer& lists)
    : lists_(lists), list_(std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData())) {}

WorldCanvasRenderer::~WorldCanvasRenderer() = default;

void WorldCanvasRenderer::draw(const SceneView& view, const engine::Mat4& viewProj, Viewport viewport,
                               const UiPainter& painter) {
  if (view.worldCanvases.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Canvases are tested against the scene's depth but leave none of their own.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  lists_.begin(viewport);
  for (const engine::Canvas* canvas : view.worldCanvases) {
    const engine::Vec4 clip = viewProj * engine::Vec4(canvas->object().position(), 1);
    // The bound on w also keeps the division below away from zero.
    if (clip.w < 0.05f || clip.z > clip.w) continue;  // behind the camera or past the far plane
    // The reset drops the last canvas's commands and state, so flags, clip rectangle and font
    // texture are set again.
    list_->_ResetForNewFrame();
    list_->Flags = ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AntiAliasedLines;
    list_->PushClipRectFullScreen();
    list_->PushTextureID(ImGui::GetIO().Fonts->TexID);
    painter.paintWorldCanvas(*canvas, *list_, viewport, viewProj);
    lists_.submit(*list_, clip.z / clip.w);
  }
  lists_.end();
  // Depth writes must be back on before anyone clears the depth buffer, since the mask governs
  // glClear too.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace torreta::frontend
