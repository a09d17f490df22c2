#pragma once
// Dear ImGui's draw lists drawn over our own GL layer: vertices in pixels, the font atlas
// (uploaded here) or another texture per command, blended over the picture. It sets every
// state it needs and reads none back: a query waits for the GPU, and in a browser that wait
// costs more than the whole frame's work.

#include "app/gl/GlProgram.h"
#include "app/view/CanvasMapping.h"

struct ImDrawData;
struct ImDrawList;

namespace torreta::frontend {

class DrawListRenderer {
 public:
  // Needs the ImGui context with its fonts added: builds and uploads their atlas.
  DrawListRenderer();
  ~DrawListRenderer();
  DrawListRenderer(const DrawListRenderer&) = delete;
  DrawListRenderer& operator=(const DrawListRenderer&) = delete;

  // The HUD's lists over the whole picture, each command cut to its clip rectangle; leaves the
  // depth test off.
  void drawScreen(const ImDrawData& data, Viewport viewport);
  // World-space canvases: between `begin` and `end`, each list drawn at `depth` (normalised
  // device z) under the depth test and writes the caller set.
  void begin(Viewport viewport);
  void submit(const ImDrawList& list, float depth, bool clip = false);
  void end();

 private:
  void pointAttributesAt(unsigned int firstVertex);
  void uploadFontAtlas();

  GlProgram program_;
  GLint viewport_ = -1, depth_ = -1, texture_ = -1;
  GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, fontTexture_ = 0;
  float viewportHeight_ = 0;
};

}  // namespace torreta::frontend
