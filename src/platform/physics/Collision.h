#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class SceneObject;
class Collider;

// A collision entry as a component sees it. `other` is the other collider's rigid-body object,
// or the collider's own object where it has no rigid body; `point` is the first contact point
// in world space. Valid during the call only.
struct Collision {
  SceneObject* other = nullptr;
  Collider* otherCollider = nullptr;
  Vec3 point{0, 0, 0};
};

}  // namespace engine
