#include "platform/physics/Collider.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace engine {

RigidBody* Collider::attachedRigidBody() const {
  return object().getInParents<RigidBody>();
}
Vec3 Collider::worldCenter() const {
  return object().transformPoint(center);
}

// Joins the world once started; onEnable before the start (the first activation) waits for it.
void Collider::onStart() {
  scene().physics().addCollider(*this);
}
void Collider::onEnable() {
  if (started()) scene().physics().addCollider(*this);
}
void Collider::onDisable() {
  scene().physics().removeCollider(*this);
}

}  // namespace engine
