/*
 * Copies ImGui draw lists into one vertex and one index buffer and draws them a command at a time.
 * `drawScreen` runs the whole sequence itself with clipping on; other callers bracket their own
 * `submit` calls with `begin` and `end`. `begin` binds the program and vertex array and keeps the
 * viewport height, all of which `submit` relies on. Construction and destruction need both the GL
 * context and the ImGui context alive.
 */
#include "app/gl/DrawListRenderer.h"

#include <imgui.h>

#include <cstddef>
#include <cstdint>

#include "app/gl/Shaders.h"

namespace torreta::frontend {

DrawListRenderer::DrawListRenderer()
    : program_("draw lists", shaders::kDrawListVertex, shaders::kDrawListFragment) {
  viewport_ = program_.uniform("uViewport");
  depth_ = program_.uniform("uDepth");
  texture_ = program_.uniform("uTexture");
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The index buffer binding is stored in the bound vertex array, so `submit` can fill it without
  // binding it again. The array buffer binding is not, which is why `submit` repeats that one.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  for (GLuint attribute : {0u, 1u, 2u}) glEnableVertexAttribArray(attribute);
  pointAttributesAt(0);
  glBindVertexArray(0);
  uploadFontAtlas();
  // Lists may pass 65536 vertices with 16-bit indices: a command then starts further on.
  ImGuiIO& io = ImGui::GetIO();
  io.BackendRendererName = "torreta";
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

DrawListRenderer::~DrawListRenderer() {
  // The atlas belongs to ImGui and may outlive this object, so it must not keep the name of a
  // deleted texture.
  ImGui::GetIO().Fonts->SetTexID(nullptr);
  glDeleteTextures(1, &fontTexture_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

// The attributes of the bound vertex array read the vertex buffer from `firstVertex` on.
void DrawListRenderer::pointAttributesAt(unsigned int firstVertex) {
  const GLsizei stride = sizeof(ImDrawVert);
  const std::size_t base = static_cast<std::size_t>(firstVertex) * sizeof(ImDrawVert);
  const auto at = [base](std::size_t field) { return reinterpret_cast<const void*>(base + field); };
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(ImDrawVert, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(ImDrawVert, col)));
}

void DrawListRenderer::uploadFontAtlas() {
  ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  fonts.GetTexDataAsRGBA32(&pixels, &width, &height);
  glGenTextures(1, &fontTexture_);
  glBindTexture(GL_TEXTURE_2D, fontTexture_);
  // Only level 0 is uploaded; GL's default minifying filter expects mipmaps and would leave the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  fonts.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(fontTexture_)));
}

void DrawListRenderer::drawScreen(const ImDrawData& data, Viewport viewport) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  begin(viewport);
  glEnable(GL_SCISSOR_TEST);
  for (int i = 0; i < data.CmdListsCount; ++i) submit(*data.CmdLists[i], 0, true);
  // Left on, the scissor would also cut later clears and draws to the last command's rectangle.
  glDisable(GL_SCISSOR_TEST);
  end();
}

void DrawListRenderer::begin(Viewport viewport) {
  glEnable(GL_BLEND);
  blendAlphaOver();
  program_.use();
  glUniform2f(viewport_, viewport.width, viewport.height);
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  viewportHeight_ = viewport.height;
}

void DrawListRenderer::submit(const ImDrawList& list, float depth, bool clip) {
  if (list.VtxBuffer.Size == 0 || !program_.valid()) return;
  glUniform1f(depth_, depth);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * sizeof(ImDrawVert),
               list.VtxBuffer.Data, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * sizeof(ImDrawIdx),
               list.IdxBuffer.Data, GL_STREAM_DRAW);
  const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  unsigned int firstVertex = 0;
  // The previous list may have left the attributes at a later vertex.
  pointAttributesAt(firstVertex);
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    if (cmd.UserCallback || cmd.ElemCount == 0) continue;
    if (clip) {
      const ImVec4& r = cmd.ClipRect;
      // An empty rectangle shows nothing, and a negative size would make `glScissor` fail and keep
      // the previous rectangle.
      if (r.z <= r.x || r.w <= r.y) continue;
      // ImGui measures y down from the top, GL up from the bottom: in a viewport 720 high, a clip
      // from y 100 to 150 starts at 720 - 150 = 570 and is 50 high.
      glScissor(static_cast<int>(r.x), static_cast<int>(viewportHeight_ - r.w), static_cast<int>(r.z - r.x),
                static_cast<int>(r.w - r.y));
    }
    // OpenGL ES 3.0 has no draw call with a base vertex, so the attribute pointers move instead.
    if (cmd.VtxOffset != firstVertex) pointAttributesAt(firstVertex = cmd.VtxOffset);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::intptr_t>(cmd.GetTexID())));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType,
                   reinterpret_cast<const void*>(cmd.IdxOffset * sizeof(ImDrawIdx)));
  }
}

void DrawListRenderer::end() {
  glBindVertexArray(0);
}

}  // namespace torreta::frontend
