#pragma once
// GPU copies of the scene's meshes and textures. Each distinct Mesh or Texture is uploaded the
// first time it is drawn and kept while the scene still holds it; entries whose source is gone
// are freed by `collect()`. Meshes and textures are immutable once shared, so an entry never
// needs updating.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "app/gl/Gl.h"
#include "platform/render/Mesh.h"

namespace torreta::frontend {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  GLsizei indexCount = 0;
  GLenum indexType = GL_UNSIGNED_INT;
  bool indexed = false;
};

// Vertex layout shared by the mesh shader: position, normal, colour, uv.
inline constexpr GLuint kAttribPosition = 0;
inline constexpr GLuint kAttribNormal = 1;
inline constexpr GLuint kAttribColor = 2;
inline constexpr GLuint kAttribUv = 3;

// Points the current vertex array's attributes 0 to 3 at the mesh's vertex buffer and binds its
// index buffer, for a vertex array of one's own over an uploaded mesh (instanced drawing).
void bindMeshAttributes(const GpuMesh& mesh);

class GpuCache {
 public:
  GpuCache() = default;
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  // Null for a mesh without triangles.
  const GpuMesh* mesh(const engine::MeshRef& mesh);
  GLuint texture(const engine::TextureRef& texture);
  // Frees entries whose source has been destroyed. Cheap; call once a frame or per scene load.
  void collect();
  std::size_t meshCount() const { return meshes_.size(); }

 private:
  struct MeshEntry {
    std::weak_ptr<const engine::Mesh> source;
    GpuMesh gpu;
  };
  struct TextureEntry {
    std::weak_ptr<const engine::Texture> source;
    GLuint id = 0;
  };
  std::unordered_map<const engine::Mesh*, MeshEntry> meshes_;
  std::unordered_map<const engine::Texture*, TextureEntry> textures_;
};

// RGBA bytes of a packed texture pixel (red in the lowest byte).
void unpackPixel(std::uint32_t pixel, std::uint8_t out[4]);

}  // namespace torreta::frontend
