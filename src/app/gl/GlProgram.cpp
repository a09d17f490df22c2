/*
 * Compiles two shader sources, links them into a program this object owns, and looks up uniform
 * locations on demand. An id of 0 stands for no program, whether after a failure, by default or
 * after a move, and the other methods test for it or pass it on harmlessly.
 */
#include "app/gl/GlProgram.h"

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace torreta::frontend {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing zero. With no log at all, the single zeroed character
  // still gives an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, text.data());
  else
    glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

// The sources begin "#version 330 core"; a GL ES context gets its own header in that place.
std::string forThisGl(const char* source) {
  std::string text = source;
  constexpr std::string_view desktopVersion = "#version 330 core";
  // GLSL wants the version line first, so only a match at the very start is replaced. The ES
  // header is three lines long, which moves line numbers in its logs down by two.
  if (text.starts_with(desktopVersion)) text.replace(0, desktopVersion.size(), kGlslHeader);
  return text;
}

GLuint compile(const char* name, GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  const std::string text = forThisGl(source);
  // GL copies the source during `glShaderSource`, so `text` only has to live until that call
  // returns.
  const char* lines = text.c_str();
  glShaderSource(shader, 1, &lines, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    engine::logError(std::string("shader ") + name +
                     (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                     " does not compile: " + infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  // Both shaders are compiled before either result is tested, so one run logs the errors of both.
  GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      engine::logError(std::string("shader ") + name + " does not link: " + infoLog(id_, true));
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // A linked program keeps its attached shaders alive; this only marks them to go when the program
  // does.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  // Without this test, a self-move would delete the program it is meant to keep.
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    uniforms_ = std::move(other.uniforms_);
  }
  return *this;
}

GLint GlProgram::uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  // A missing uniform gives -1, which is cached too; `glUniform` calls silently ignore that
  // location.
  GLint location = id_ ? glGetUniformLocation(id_, name) : -1;
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace torreta::frontend
