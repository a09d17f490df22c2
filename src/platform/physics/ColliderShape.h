#pragma once
// The Bullet shape of a collider: the collider's dimensions with its object's lossy scale baked
// in, so that a change of size or scale shows up as a different ShapeSpec and a new shape.

#include <memory>

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

class btConvexShape;

namespace engine::physics {

struct ShapeSpec {
  Collider::Shape kind = Collider::Shape::Box;
  // Box: half extents. Sphere: x is the radius. Capsule: x radius, y length between the caps.
  Vec3 dims{0, 0, 0};
  int axis = 1;  // capsule axis, 0 = x, 1 = y, 2 = z

  bool operator==(const ShapeSpec&) const = default;
  // Half the thinnest extent: a mover that travels further than this in one step gets a sweep.
  float thinnestHalfExtent() const;
};

ShapeSpec shapeSpecOf(const Collider& collider, Vec3 lossyScale);
std::unique_ptr<btConvexShape> makeShape(const ShapeSpec& spec);

}  // namespace engine::physics
