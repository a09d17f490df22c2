#pragma once
// OpenGL entry points. The desktop's libGL exports every core function, so the renderer calls
// them directly; only features that OpenGL ES 3 also has are used, so the browser build runs
// the same renderer on WebGL 2 (OpenGL ES 3.0) with its shaders' first line swapped.

#include <vector>

// Shaders are written as "#version 330 core"; GLSL ES 3.00 takes them with the ES header.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
namespace torreta::frontend {
inline constexpr const char* kGlslHeader = "#version 300 es\nprecision highp float;\nprecision highp int;";
inline constexpr bool kGlEs = true;
}  // namespace torreta::frontend
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
namespace torreta::frontend {
inline constexpr const char* kGlslHeader = "#version 330 core";
inline constexpr bool kGlEs = false;
}  // namespace torreta::frontend
#endif

namespace torreta::frontend {

// The blend between the frame's layers: colour over what is drawn by its alpha, alpha adding
// up toward opaque. A renderer that blends otherwise sets this back when it is done (it never
// asks the context what was set: a query waits for the GPU).
inline void blendAlphaOver() {
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Fills the array buffer `buffer` (left bound) with this frame's floats. Orphan and refill: the
// driver hands back fresh storage instead of waiting on the frame that still draws the last.
inline void refillArrayBuffer(GLuint buffer, const std::vector<float>& floats) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto bytes = static_cast<GLsizeiptr>(floats.size() * sizeof(float));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, floats.data());
}

}  // namespace torreta::frontend
