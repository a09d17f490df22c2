#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/EventDispatch.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"

namespace engine {

namespace physics {

void DynamicsWorld::updateAabbs() {
  for (const auto& body : bodies_)
    if (body->simulated) updateSingleAabb(body->simulated.get());
}

}  // namespace physics

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : owner(owner) {
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  // Moved boxes are paired in one pass of the moving tree against both trees at the step, rather
  // than one query each as they move.
  broadphase.m_deferedcollide = true;
  world.setGravity(btVector3(0, 0, 0));  // each dynamic body gets its own, see syncBody
}

PhysicsWorld::Impl::~Impl() {
  // Bullet's world must let go of our objects before they are freed.
  for (const auto& body : bodies)
    if (body->simulated) world.removeRigidBody(body->simulated.get());
  // The scene has brought every component down by now; only Bullet's side is left to undo.
  for (const auto& collider : colliders) world.removeCollisionObject(collider->detector.get());
}

PhysicsWorld::PhysicsWorld(Scene&) : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::addCollider(Collider& collider) {
  impl_->addCollider(collider);
}
void PhysicsWorld::removeCollider(Collider& collider) {
  impl_->removeCollider(collider);
}
void PhysicsWorld::addBody(RigidBody& body) {
  impl_->addBody(body);
}
void PhysicsWorld::removeBody(RigidBody& body) {
  impl_->removeBody(body);
}
void PhysicsWorld::bodyModeChanged(RigidBody& body) {
  impl_->bodyModeChanged(body);
}
std::size_t PhysicsWorld::colliderCount() const {
  return impl_->colliders.size();
}
std::size_t PhysicsWorld::bodyCount() const {
  return impl_->bodies.size();
}
std::size_t PhysicsWorld::touchingPairCount() const {
  return impl_->contacts.touchingCount();
}

void PhysicsWorld::step(float dt) {
  Impl& w = *impl_;
  std::vector<physics::PhysicsEvent> events;
  {
    w.stepping = true;
    // Poses in: colliders follow their transforms; script moves of dynamic bodies go to Bullet.
    w.syncColliders();
    w.syncBodies();
    // Bullet finds pairs and contacts at these poses, then moves the dynamic bodies.
    w.world.stepSimulation(dt, 0, dt);
    w.stopFastBodiesAtBlockers();
    // Touching pairs: overlaps now, and the first contacts of sweeps from the last poses.
    w.collectTouches();
    w.sweepMovers();
    w.sleepDetectors();
    // Poses out: dynamic bodies to their objects.
    w.writeBackBodies();
    events = w.contacts.finishStep(w.colliderById);
    w.stepping = false;
  }
  // Handlers may add, remove, show and hide freely from here on: the step is over.
  physics::dispatchEvents(events);
}

}  // namespace engine
