/*
 * Turns a collider and its object's scale into a ShapeSpec, then a ShapeSpec into a Bullet shape.
 * The first step drops signs and enforces a minimum size, so makeShape can use the numbers as they
 * are. Specs compare by value, which lets the collider sync replace a shape only when its
 * dimensions really differ.
 */
#include "platform/physics/ColliderShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletMath.h"

namespace engine::physics {

namespace {

// Degenerate sizes would give Bullet shapes without volume; clamp them to a speck.
constexpr float kMinExtent = 1e-3f;

float largest(Vec3 v) {
  return std::max({v.x, v.y, v.z});
}

ShapeSpec boxSpec(const BoxCollider& box, Vec3 scale) {
  const Vec3 half = glm::abs(box.size) * scale * 0.5f;
  return {Collider::Shape::Box, glm::max(half, Vec3(kMinExtent)), 1};
}

ShapeSpec sphereSpec(const SphereCollider& sphere, Vec3 scale) {
  return {Collider::Shape::Sphere, {std::max(std::abs(sphere.radius) * largest(scale), kMinExtent), 0, 0}, 1};
}

ShapeSpec capsuleSpec(const CapsuleCollider& capsule, Vec3 scale) {
  // Keeps an out-of-range direction from indexing past the components of scale.
  const int axis = std::clamp(capsule.direction, 0, 2);
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != axis) across = std::max(across, scale[i]);
  const float radius = std::max(std::abs(capsule.radius) * across, kMinExtent);
  const float length = std::abs(capsule.height) * scale[axis];
  // The collider's height includes the caps, Bullet's does not. Radius 0.5 and height 2 along y at
  // scale (2, 3, 1) give radius 1 and length 6 - 2 = 4; a height below the diameter gives 0, a
  // ball.
  return {Collider::Shape::Capsule, {radius, std::max(length - 2 * radius, 0.0f), 0}, axis};
}

}  // namespace

// A capsule answers with its radius like a sphere, since its y is only the cap distance and may be
// 0.
float ShapeSpec::thinnestHalfExtent() const {
  return kind == Collider::Shape::Box ? std::min({dims.x, dims.y, dims.z}) : dims.x;
}

// The casts rely on shape() naming the collider's actual class.
ShapeSpec shapeSpecOf(const Collider& collider, Vec3 lossyScale) {
  const Vec3 scale = glm::abs(lossyScale);
  switch (collider.shape()) {
    case Collider::Shape::Box:
      return boxSpec(static_cast<const BoxCollider&>(collider), scale);
    case Collider::Shape::Sphere:
      return sphereSpec(static_cast<const SphereCollider&>(collider), scale);
    case Collider::Shape::Capsule:
      return capsuleSpec(static_cast<const CapsuleCollider&>(collider), scale);
  }
  return {};
}

std::unique_ptr<btConvexShape> makeShape(const ShapeSpec& spec) {
  switch (spec.kind) {
    case Collider::Shape::Box:
      return std::make_unique<btBoxShape>(toBt(spec.dims));
    case Collider::Shape::Sphere:
      return std::make_unique<btSphereShape>(spec.dims.x);
    case Collider::Shape::Capsule:
      if (spec.axis == 0) return std::make_unique<btCapsuleShapeX>(spec.dims.x, spec.dims.y);
      if (spec.axis == 2) return std::make_unique<btCapsuleShapeZ>(spec.dims.x, spec.dims.y);
      // Bullet's plain capsule lies along y.
      return std::make_unique<btCapsuleShape>(spec.dims.x, spec.dims.y);
  }
  return nullptr;
}

}  // namespace engine::physics
