#pragma once
// Accumulates vertices and triangles for the shape builders. Triangles are put in front-face
// order (see Mesh.h) from the normals, so a builder may list corners in either order.

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace engine {

class MeshBuilder {
 public:
  MeshBuilder(std::string name, Color color);

  std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 uv);
  // The colour of the vertices made from now on.
  void setColor(Color color) { color_ = color; }
  // A triangle facing `outward`.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward);
  // A triangle facing the average of its vertex normals.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // A flat convex polygon with one normal: corners with their uvs, fanned from the first.
  void face(std::initializer_list<std::pair<Vec3, Vec2>> corners, Vec3 normal);

  MeshRef finish();

 private:
  std::shared_ptr<Mesh> mesh_;
  Color color_;
};

// Whether (a, b, c) winds as a front face toward `outward` (Mesh.h's rule).
bool isFrontFace(Vec3 a, Vec3 b, Vec3 c, Vec3 outward);

}  // namespace engine
