#pragma once
// GLSL sources of the renderer, one file each in app/gl/shaders/ (NAME.vert and NAME.frag, built
// into the program as kNameVertex and kNameFragment by EmbedShaders.cmake). Written for
// "#version 330 core" with nothing that OpenGL ES 3 lacks, so that a "#version 300 es" header
// with precision lines is all a phone build needs. Switches that would be uniform branches are
// compile-time variants instead (`variant` puts "#define NAME" after the version line):
// software renderers run both sides of a branch. What each shader does is said in its file.

#include <string>

namespace torreta::frontend::shaders {

inline std::string variant(const char* source, const char* define) {
  std::string text = source;
  const std::size_t line = text.find('\n') + 1;
  return text.insert(line, std::string("#define ") + define + "\n");
}
inline std::string variant(const char* source, const char* define, const char* another) {
  return variant(variant(source, define).c_str(), another);
}

extern const char* const kMeshVertex;    // meshes, lit per vertex and fogged; INSTANCED, SILHOUETTE
extern const char* const kMeshFragment;  // TEXTURED
extern const char* const kSkyVertex;     // the dome: gradient, sun glow, cloud deck; TEXTURED
extern const char* const kSkyFragment;
extern const char* const kSkyLightVertex;  // the sun or the moon and the stars over the dome
extern const char* const kSkyLightFragment;
extern const char* const kShadowVertex;  // soft round shadows on the land
extern const char* const kShadowFragment;
extern const char* const kParticleVertex;  // particle sprites: puffs, flames, streaks
extern const char* const kParticleFragment;
extern const char* const kDrawListVertex;  // Dear ImGui's draw lists, in pixels
extern const char* const kDrawListFragment;

}  // namespace torreta::frontend::shaders
