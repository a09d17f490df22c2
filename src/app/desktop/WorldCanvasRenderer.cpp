/*
 * Draws world-space canvases as flat pixel geometry that the 3D scene can still hide. For each
 * canvas in view, draw projects its position, has the painter fill the one reused draw list in
 * viewport pixels, and passes the list with the projected depth to submit, which uploads and draws
 * it before the list is reset for the next canvas. The depth buffer must already hold the scene.
 */
#include "app/desktop/WorldCanvasRenderer.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>

namespace torreta::desktop {
namespace {

// Maps pixels counted from the top left to clip space: (0, 0) becomes (-1, 1), and y is flipped
// because GL counts upward. With w at 1, uDepth is the final depth of every vertex, so a canvas is
// hidden or shown against one flat depth.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
uniform float uDepth;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, uDepth, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace

WorldCanvasRenderer::WorldCanvasRenderer()
    : program_("world canvases", kVertex, kFragment),
      list_(std::make_unique<ImDrawList>(ImGui::GetDrawListSharedData())) {
  viewport_ = program_.uniform("uViewport");
  depth_ = program_.uniform("uDepth");
  texture_ = program_.uniform("uTexture");
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The vertex array object records this index buffer binding, so submit only has to rebind the
  // array buffer, which it does not record.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const GLsizei stride = sizeof(ImDrawVert);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
  glBindVertexArray(0);
}

WorldCanvasRenderer::~WorldCanvasRenderer() {
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

void WorldCanvasRenderer::draw(const SceneView& view, const engine::Mat4& viewProj, Viewport viewport,
                               const UiPainter& painter) {
  if (view.worldCanvases.empty() || !program_.valid()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Canvases are tested against the scene's depth but write none, so their own overlapping layers
  // cannot hide one another.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  program_.use();
  glUniform2f(viewport_, viewport.width, viewport.height);
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  for (const engine::Canvas* canvas : view.worldCanvases) {
    const engine::Vec4 clip = viewProj * engine::Vec4(canvas->object().position(), 1);
    // Only the canvas's position is tested. The w limit also keeps the division by clip.w below
    // away from zero.
    if (clip.w < 0.05f || clip.z > clip.w) continue;  // behind the camera or past the far plane
    list_->_ResetForNewFrame();
    // Set after the reset, which puts back default flags. Without the flag that allows vertex
    // offsets, indices count from the first vertex, as the draw calls in submit expect.
    list_->Flags = ImDrawListFlags_AntiAliasedFill | ImDrawListFlags_AntiAliasedLines;
    list_->PushClipRectFullScreen();
    list_->PushTextureID(ImGui::GetIO().Fonts->TexID);
    painter.paintWorldCanvas(*canvas, *list_, viewport, viewProj);
    submit(*list_, clip.z / clip.w, viewport);
  }
  glBindVertexArray(0);
  // Depth writes come back on because a depth clear is masked by this setting too.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void WorldCanvasRenderer::submit(const ImDrawList& list, float depth, Viewport) {
  if (list.VtxBuffer.Size == 0) return;
  glUniform1f(depth_, depth);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
               list.VtxBuffer.Data, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx),
               list.IdxBuffer.Data, GL_STREAM_DRAW);
  // ImGui can be built with 16 or 32 bit indices; the type follows the build.
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    if (cmd.UserCallback || cmd.ElemCount == 0) continue;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.GetTexID())));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                   reinterpret_cast<const void*>(cmd.IdxOffset * sizeof(ImDrawIdx)));
  }
}

}  // namespace torreta::desktop
