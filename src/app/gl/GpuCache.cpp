/*
 * Uploads meshes and textures to GL the first time they are asked for and hands back the same
 * objects while their source lives. A mesh goes through interleave, which fills in missing
 * normals, colours and uvs, and then upload, which records buffers and layout in a vertex array; a
 * texture is unpacked and flipped by uploadTexture. Both maps are keyed by the source's address
 * and keep a weak reference beside the GL names, which tells a live entry from a stale one.
 * Lookups, collect() and the destructor can all issue GL calls, so the context must be current for
 * them.
 */
#include "app/gl/GpuCache.h"

#include <cstddef>
#include <vector>

namespace torreta::frontend {
namespace {

struct Vertex {
  float position[3];
  float normal[3];
  float color[4];
  float uv[2];
};

// Smooth normals from the triangles, for meshes built without them.
std::vector<engine::Vec3> computeNormals(const engine::Mesh& mesh) {
  std::vector<engine::Vec3> normals(mesh.positions.size(), engine::Vec3(0));
  // Without indices, each run of three positions is a triangle, so the positions are counted and
  // numbered in place of the indices.
  const std::size_t count = mesh.indices.empty() ? mesh.positions.size() : mesh.indices.size();
  auto index = [&](std::size_t i) { return mesh.indices.empty() ? i : mesh.indices[i]; };
  // Entries left over after the last whole triangle are ignored: with 8 of them, triangles start
  // at 0 and 3 and the last two go unused.
  for (std::size_t i = 0; i + 2 < count; i += 3) {
    std::size_t a = index(i), b = index(i + 1), c = index(i + 2);
    // A triangle that names a vertex past the end is skipped, since it would read and write
    // outside the arrays.
    if (a >= normals.size() || b >= normals.size() || c >= normals.size()) continue;
    // Left unnormalised on purpose of the sum: the length is twice the triangle's area, so larger
    // faces weigh more at a shared vertex.
    engine::Vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  // A vertex in no triangle, or one whose faces cancel out, has a sum near zero that cannot be
  // normalised, so it gets straight up instead.
  for (auto& n : normals) n = glm::length(n) > 1e-12f ? glm::normalize(n) : engine::Vec3(0, 1, 0);
  return normals;
}

std::vector<Vertex> interleave(const engine::Mesh& mesh) {
  // Normals count only if there is one for each position; a partial set is dropped and all of them
  // are computed.
  const bool hasNormals = mesh.normals.size() == mesh.positions.size();
  const std::vector<engine::Vec3> computed = hasNormals ? std::vector<engine::Vec3>{} : computeNormals(mesh);
  const std::vector<engine::Vec3>& normals = hasNormals ? mesh.normals : computed;
  std::vector<Vertex> vertices(mesh.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const engine::Vec3& p = mesh.positions[i];
    const engine::Vec3& n = normals[i];
    // Colours and uvs may be shorter than the positions; vertices past their end get white and (0,
    // 0).
    const engine::Color c = i < mesh.colors.size() ? mesh.colors[i] : engine::Color::white();
    const engine::Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : engine::Vec2(0);
    vertices[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
  }
  return vertices;
}

void pointAttributes() {
  // GL reads the pointer argument as a byte offset into the bound array buffer. With 4-byte floats
  // the offsets are 0, 12, 24 and 40, and the stride is 48.
  auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(kAttribPosition, 3, offsetof(Vertex, position));
  attribute(kAttribNormal, 3, offsetof(Vertex, normal));
  attribute(kAttribColor, 4, offsetof(Vertex, color));
  attribute(kAttribUv, 2, offsetof(Vertex, uv));
}

GpuMesh upload(const engine::Mesh& mesh) {
  GpuMesh gpu;
  const std::vector<Vertex> vertices = interleave(mesh);
  glGenVertexArrays(1, &gpu.vao);
  // Bound before the buffers, because the vertex array records the attribute pointers and the
  // element buffer binding made while it is bound.
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  pointAttributes();
  if (!mesh.indices.empty()) {
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    gpu.indexed = true;
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  } else {
    // Here indexCount is a number of vertices for glDrawArrays, cut to whole triangles: 8 / 3 * 3
    // gives 6.
    gpu.indexCount = static_cast<GLsizei>(vertices.size() / 3 * 3);
  }
  // Unbound so that a later element buffer binding does not replace the one recorded here.
  glBindVertexArray(0);
  return gpu;
}

void release(GpuMesh& gpu) {
  if (gpu.indexBuffer) glDeleteBuffers(1, &gpu.indexBuffer);
  if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  // Zeroed names make a second release of the same struct do nothing.
  gpu = {};
}

GLuint uploadTexture(const engine::Texture& texture) {
  const std::size_t w = static_cast<std::size_t>(texture.width), h = static_cast<std::size_t>(texture.height);
  // Row 0 is the top of the picture; GL's first row is v = 0, the bottom.
  std::vector<std::uint8_t> bytes(w * h * 4);
  // Rows are written in reverse: with a height of 4, row 0 lands in row 3 and row 3 in row 0.
  for (std::size_t y = 0; y < h; ++y)
    for (std::size_t x = 0; x < w; ++x)
      unpackPixel(texture.pixels[y * w + x], &bytes[((h - 1 - y) * w + x) * 4]);
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bytes.data());
  // Both minifying filters below read mipmaps; without the full chain the texture would be
  // incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.smooth ? GL_LINEAR : GL_NEAREST);
  // Repeating textures wrap, so that a scrolling texture offset goes round and round.
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

}  // namespace

void bindMeshAttributes(const GpuMesh& mesh) {
  // The buffer has to be bound first, since each attribute pointer captures the array buffer bound
  // at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
  pointAttributes();
  if (mesh.indexed) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
}

void unpackPixel(std::uint32_t pixel, std::uint8_t out[4]) {
  // For example 0x80ff4020 unpacks to red 0x20, green 0x40, blue 0xff and alpha 0x80.
  out[0] = static_cast<std::uint8_t>(pixel & 0xff);
  out[1] = static_cast<std::uint8_t>((pixel >> 8) & 0xff);
  out[2] = static_cast<std::uint8_t>((pixel >> 16) & 0xff);
  out[3] = static_cast<std::uint8_t>((pixel >> 24) & 0xff);
}

GpuCache::~GpuCache() {
  for (auto& [key, entry] : meshes_) release(entry.gpu);
  for (auto& [key, entry] : textures_) glDeleteTextures(1, &entry.id);
}

// The pointer leads into the map's own node, so adding other meshes leaves it valid. It dies with
// the entry, when collect() or a lookup at the same address finds the source expired.
const GpuMesh* GpuCache::mesh(const engine::MeshRef& mesh) {
  if (!mesh || mesh->positions.size() < 3) return nullptr;
  auto it = meshes_.find(mesh.get());
  // The same address with an expired source is a new mesh that reuses freed memory.
  if (it != meshes_.end() && it->second.source.expired()) {
    release(it->second.gpu);
    meshes_.erase(it);
    it = meshes_.end();
  }
  if (it == meshes_.end()) it = meshes_.emplace(mesh.get(), MeshEntry{mesh, upload(*mesh)}).first;
  return &it->second.gpu;
}

// Returns 0 for a null texture, an empty size or fewer pixels than width times height; the scene
// renderer takes 0 as a cue to draw untextured.
GLuint GpuCache::texture(const engine::TextureRef& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->pixels.size() <
          static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height))
    return 0;
  auto it = textures_.find(texture.get());
  if (it != textures_.end() && it->second.source.expired()) {
    glDeleteTextures(1, &it->second.id);
    textures_.erase(it);
    it = textures_.end();
  }
  if (it == textures_.end())
    it = textures_.emplace(texture.get(), TextureEntry{texture, uploadTexture(*texture)}).first;
  return it->second.id;
}

// GL names are freed before the erase that forgets them, and the loop goes on from the iterator
// erase returns, as the erased one is no longer valid.
void GpuCache::collect() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      release(it->second.gpu);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace torreta::frontend
