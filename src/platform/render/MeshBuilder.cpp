/*
 * Collects vertices and triangles in one mesh. vertex returns the index that triangle takes, and
 * both triangle overloads and face end in the same winding check.
 */
#include "platform/render/MeshBuilder.h"

#include <vector>

namespace engine {

MeshBuilder::MeshBuilder(std::string name, Color color) : mesh_(std::make_shared<Mesh>()), color_(color) {
  mesh_->name = std::move(name);
}

std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 uv) {
  mesh_->positions.push_back(position);
  mesh_->normals.push_back(glm::normalize(normal));
  mesh_->colors.push_back(color_);
  mesh_->uvs.push_back(uv);
  return static_cast<std::uint32_t>(mesh_->positions.size() - 1);
}

bool isFrontFace(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
  // The sign is negative because the axes are left-handed: (0,0,0), (0,1,0), (1,0,0) has the cross
  // product (0,0,-1), so it is a front face toward +z.
  return glm::dot(glm::cross(b - a, c - a), outward) < 0;
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
  const auto& p = mesh_->positions;
  if (!isFrontFace(p[a], p[b], p[c], outward)) std::swap(b, c);
  mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto& n = mesh_->normals;
  // The sum serves as the average, since only the sign of the dot product matters.
  triangle(a, b, c, n[a] + n[b] + n[c]);
}

void MeshBuilder::face(std::initializer_list<std::pair<Vec3, Vec2>> corners, Vec3 normal) {
  std::vector<std::uint32_t> ids;
  for (const auto& [position, uv] : corners) ids.push_back(vertex(position, normal, uv));
  for (std::size_t i = 1; i + 1 < ids.size(); ++i) triangle(ids[0], ids[i], ids[i + 1], normal);
}

// Returns the builder's own mesh, not a copy, so later additions would show in it.
MeshRef MeshBuilder::finish() {
  return mesh_;
}

}  // namespace engine
