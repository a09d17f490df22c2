#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/SceneObject.h"

namespace engine {

struct PhysicsWorld::Impl {};

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::addCollider(Collider&) {}
void PhysicsWorld::removeCollider(Collider&) {}
void PhysicsWorld::addBody(RigidBody&) {}
void PhysicsWorld::removeBody(RigidBody&) {}
void PhysicsWorld::bodyModeChanged(RigidBody&) {}
void PhysicsWorld::step(float) {}
std::size_t PhysicsWorld::colliderCount() const { return 0; }

RigidBody* Collider::attachedRigidBody() const { return object().getInParents<RigidBody>(); }
Vec3 Collider::worldCenter() const { return object().transformPoint(center); }
void Collider::onStart() {}
void Collider::onEnable() {}
void Collider::onDisable() {}
void RigidBody::setKinematic(bool on) { kinematic_ = on; }
void RigidBody::addImpulse(Vec3) {}
void RigidBody::addTorqueImpulse(Vec3) {}
Vec3 RigidBody::velocity() const { return {}; }
void RigidBody::setVelocity(Vec3) {}
Vec3 RigidBody::angularVelocity() const { return {}; }
void RigidBody::onStart() {}
void RigidBody::onEnable() {}
void RigidBody::onDisable() {}

}  // namespace engine
