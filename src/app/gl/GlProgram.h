#pragma once
// A linked GLSL program built from a vertex and a fragment shader, with cached uniform
// locations. A failed compile or link is logged with the shader's log and leaves the program
// invalid (drawing with it then does nothing visible, the game goes on).

#include <string>
#include <unordered_map>

#include "app/gl/Gl.h"

namespace torreta::frontend {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace torreta::frontend
