/*
 * Passes velocity and impulse calls to the Bullet body while there is one, and otherwise gathers
 * them in pending_, which Handles opens to the physics world. simulatedOf makes that choice,
 * giving null both without a record and for a record with no simulated body. Kinematic bodies
 * ignore writes and report zero velocity.
 */
#include "platform/physics/RigidBody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

btRigidBody* simulatedOf(const RigidBody& body) {
  const physics::BodyProxy* proxy = physics::Handles::of(body);
  return proxy ? proxy->simulated.get() : nullptr;
}

}  // namespace

void RigidBody::setKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  if (proxy_) scene().physics().bodyModeChanged(*this);
}

void RigidBody::addImpulse(Vec3 impulse) {
  if (kinematic_) return;
  if (btRigidBody* b = simulatedOf(*this)) {
    b->applyCentralImpulse(physics::toBt(impulse));
  } else {
    // An impulse of 6 on a mass of 2 adds 3 to the velocity; the floor keeps a zero mass from
    // dividing by zero.
    pending_.velocity += impulse / std::max(mass, 1e-4f);
  }
}

void RigidBody::addTorqueImpulse(Vec3 torque) {
  if (kinematic_) return;
  if (btRigidBody* b = simulatedOf(*this)) {
    b->applyTorqueImpulse(physics::toBt(torque));
  } else {
    // Kept as an impulse, not turned into spin, so angularVelocity() does not include it while it
    // is pending.
    pending_.torqueImpulse += torque;
  }
}

Vec3 RigidBody::velocity() const {
  if (kinematic_) return {0, 0, 0};
  const btRigidBody* b = simulatedOf(*this);
  return b ? physics::toVec3(b->getLinearVelocity()) : pending_.velocity;
}

void RigidBody::setVelocity(Vec3 v) {
  if (kinematic_) return;
  if (btRigidBody* b = simulatedOf(*this)) {
    b->setLinearVelocity(physics::toBt(v));
  } else {
    pending_.velocity = v;
  }
}

Vec3 RigidBody::angularVelocity() const {
  if (kinematic_) return {0, 0, 0};
  const btRigidBody* b = simulatedOf(*this);
  return b ? physics::toVec3(b->getAngularVelocity()) : pending_.angularVelocity;
}

void RigidBody::onStart() {
  scene().physics().addBody(*this);
}
void RigidBody::onEnable() {
  // Before the start this does nothing, as onStart does the adding.
  if (started()) scene().physics().addBody(*this);
}
void RigidBody::onDisable() {
  scene().physics().removeBody(*this);
}

}  // namespace engine
