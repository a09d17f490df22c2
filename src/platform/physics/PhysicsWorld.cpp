#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/EventDispatch.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/ShapeOverlap.h"

namespace engine {

namespace physics {

void DynamicsWorld::updateAabbs() {
  for (const auto& body : bodies_)
    if (body->simulated) updateSingleAabb(body->simulated.get());
}

// Called for every pair each step: by Bullet for the pairs of its world, by dispatchDetectorPairs
// for those of two detectors.
//  - A pair of two resting detectors is not tested again: it keeps what it had.
//  - A detector's broadphase box may be larger than the detector (a mover's covers its whole
//    step), so two detectors whose own boxes are apart are not tested: they cannot touch, and
//    collectTouches ignores such a pair's remembered contacts.
//  - A trigger pair of boxes and balls needs no contact point, only whether the two overlap:
//    that is worked out here and kept on the pair (see touchingTrigger).
//  - Everything else goes to Bullet's narrowphase and its contact manifold.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  ColliderProxy* a = colliderOf(pair.m_pProxy0);
  ColliderProxy* b = colliderOf(pair.m_pProxy1);
  if (a && b) {
    if (!a->awake() && !b->awake()) return;
    const bool boxesMeet = TestAabbAgainstAabb2(a->boxLow, a->boxHigh, b->boxLow, b->boxHigh);
    if (a->trigger || b->trigger) {
      const std::optional<bool> overlap = boxesMeet ? shapesOverlap(*a, *b) : std::optional<bool>(false);
      if (overlap) {
        setTouchingTrigger(pair, *overlap);
        return;
      }
    }
    if (!boxesMeet) return;
  }
  if (a) bringUpToDate(*a);
  if (b) bringUpToDate(*b);
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace physics

PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : owner(owner) {
  broadphase.setPairFilter(&filter);
  dispatcher.setNearCallback(&physics::nearCallback);
  world.setGravity(btVector3(0, 0, 0));  // each dynamic body gets its own, see syncBody
}

PhysicsWorld::Impl::~Impl() {
  // Bullet's world must let go of our objects before they are freed.
  for (const auto& body : bodies)
    if (body->simulated) world.removeRigidBody(body->simulated.get());
  // The scene has brought every component down by now; only Bullet's side is left to undo.
  for (const auto& collider : colliders) {
    broadphase.destroyProxy(collider->detector->getBroadphaseHandle(), &dispatcher);
    collider->detector->setBroadphaseHandle(nullptr);
  }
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
    w.dispatchDetectorPairs();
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
