// Colliders in the physics world: joining and leaving, following their transforms before each
// step, and the touching pairs found after it.

#include <algorithm>
#include <cassert>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"

namespace engine {

using physics::ColliderProxy;

namespace {

// Manifold points count as touching up to these distances: overlap for triggers; for solids a
// hair of slack, since the solver keeps resting bodies just about at the surface.
constexpr btScalar kTriggerTouch = 0;
constexpr btScalar kSolidTouch = 0.01f;
// A body-less mover that travels further than this in one step was placed, not moved: no sweep.
constexpr float kTeleportDistance = 20;

int detectorFlags(const ColliderProxy& proxy) {
  // Detectors never move by the solver; the ones of triggers and of dynamic bodies push nothing.
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (!proxy.respondsToBodies()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  return flags;
}

}  // namespace

namespace physics {

btTransform colliderPose(const Collider& collider, Vec3 lossyScale) {
  const SceneObject& o = collider.object();
  const Quat rotation = o.rotation();
  return toBt(o.position() + rotation * (collider.center * lossyScale), rotation);
}

btTransform colliderPose(const Collider& collider) {
  return colliderPose(collider, collider.object().lossyScale());
}

btTransform objectPose(const SceneObject& object) {
  return toBt(object.position(), object.rotation());
}

}  // namespace physics

void PhysicsWorld::Impl::addCollider(Collider& collider) {
  if (collider.physicsHandle) return;
  assert(!stepping && "addCollider: the physics world is stepping; change it from a handler instead");
  auto owned = std::make_unique<ColliderProxy>();
  ColliderProxy& proxy = *owned;
  proxy.collider = &collider;
  proxy.id = nextColliderId++;
  proxy.slot = colliders.size();
  proxy.trigger = collider.isTrigger;
  proxy.layer = collider.layer;
  proxy.mask = collider.mask;
  proxy.spec = physics::shapeSpecOf(collider, collider.object().lossyScale());
  proxy.shape = physics::makeShape(proxy.spec);
  proxy.pose = physics::colliderPose(collider);
  proxy.previousPose = proxy.pose;
  proxy.detector = std::make_unique<btCollisionObject>();
  proxy.detector->setCollisionShape(proxy.shape.get());
  proxy.detector->setUserPointer(&proxy);
  proxy.detector->setUserIndex(physics::kDetector);
  proxy.detector->setWorldTransform(proxy.pose);
  collider.physicsHandle = &proxy;
  colliderById[proxy.id] = &proxy;
  colliders.push_back(std::move(owned));
  physics::recordAncestry(proxy);
  setOwner(proxy, nearestBody(collider));
  insertDetector(proxy);
}

void PhysicsWorld::Impl::removeCollider(Collider& collider) {
  auto* proxy = static_cast<ColliderProxy*>(collider.physicsHandle);
  if (!proxy) return;
  assert(!stepping && "removeCollider: the physics world is stepping; change it from a handler instead");
  removeDetector(*proxy);
  setOwner(*proxy, nullptr);
  colliderById.erase(proxy->id);
  collider.physicsHandle = nullptr;
  // Swap-remove: the list's order only decides the order of pose updates, which do not interact.
  const std::size_t slot = proxy->slot;
  std::swap(colliders[slot], colliders.back());
  colliders[slot]->slot = slot;
  colliders.pop_back();
}

void PhysicsWorld::Impl::insertDetector(ColliderProxy& proxy) {
  proxy.detector->setCollisionFlags(detectorFlags(proxy));
  // Sleeping objects skip the narrowphase; detectors must be checked every step.
  proxy.detector->forceActivationState(DISABLE_DEACTIVATION);
  world.addCollisionObject(proxy.detector.get());
}

void PhysicsWorld::Impl::removeDetector(ColliderProxy& proxy) {
  world.removeCollisionObject(proxy.detector.get());
}

void PhysicsWorld::Impl::refilter(ColliderProxy& proxy) {
  removeDetector(proxy);
  insertDetector(proxy);
}

void PhysicsWorld::Impl::replaceShape(ColliderProxy& proxy, const physics::ShapeSpec& spec) {
  std::unique_ptr<btConvexShape> old = std::move(proxy.shape);
  proxy.spec = spec;
  proxy.shape = physics::makeShape(spec);
  removeDetector(proxy);
  proxy.detector->setCollisionShape(proxy.shape.get());
  insertDetector(proxy);
  // The compound must let go of the old shape before it is freed.
  if (proxy.owner && proxy.owner->dynamic() && !proxy.trigger) rebuildCompound(*proxy.owner);
}

void PhysicsWorld::Impl::syncColliders() {
  for (const auto& proxy : colliders) syncCollider(*proxy);
}

void PhysicsWorld::Impl::syncCollider(ColliderProxy& proxy) {
  const Collider& c = *proxy.collider;
  if (physics::ancestryChanged(proxy)) resolveOwner(proxy);
  if (c.isTrigger != proxy.trigger || c.layer != proxy.layer || c.mask != proxy.mask) {
    proxy.trigger = c.isTrigger;
    proxy.layer = c.layer;
    proxy.mask = c.mask;
    refilter(proxy);
    if (proxy.owner && proxy.owner->dynamic()) rebuildCompound(*proxy.owner);
  }
  const Vec3 scale = c.object().lossyScale();
  const physics::ShapeSpec spec = physics::shapeSpecOf(c, scale);
  if (!(spec == proxy.spec)) replaceShape(proxy, spec);
  proxy.previousPose = proxy.pose;
  proxy.pose = physics::colliderPose(c, scale);
  proxy.detector->setWorldTransform(proxy.pose);
  if (needsSweep(proxy)) movers.push_back(&proxy);
}

bool PhysicsWorld::Impl::needsSweep(const ColliderProxy& proxy) const {
  const float travel = (proxy.pose.getOrigin() - proxy.previousPose.getOrigin()).length();
  if (travel <= 0) return false;
  if (proxy.owner && proxy.owner->body->continuous) return true;
  return travel > proxy.spec.thinnestHalfExtent() && travel < kTeleportDistance;
}

void PhysicsWorld::Impl::collectTouches() {
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const ColliderProxy* a = physics::detectorProxy(m->getBody0());
    const ColliderProxy* b = physics::detectorProxy(m->getBody1());
    if (!a || !b || m->getNumContacts() == 0) continue;
    const physics::PairKind kind = physics::pairKind(*a, *b);
    if (kind == physics::PairKind::None) continue;
    int deepest = 0;
    for (int j = 1; j < m->getNumContacts(); ++j)
      if (m->getContactPoint(j).getDistance() < m->getContactPoint(deepest).getDistance()) deepest = j;
    const btManifoldPoint& p = m->getContactPoint(deepest);
    if (p.getDistance() > (kind == physics::PairKind::Trigger ? kTriggerTouch : kSolidTouch)) continue;
    const Vec3 point = physics::toVec3((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
    contacts.touch(*a, *b, kind, point, 1.0f);
  }
}

namespace {

// Every detector a sweep meets, not only the nearest: each pair gets its own first contact.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  explicit SweepCollector(const ColliderProxy& mover) : mover(mover) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return physics::detectorProxy(other) && physics::objectsMayPair(mover.detector.get(), other);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    hits.push_back(
        {physics::detectorProxy(result.m_hitCollisionObject), result.m_hitPointLocal, result.m_hitFraction});
    return m_closestHitFraction;  // stays 1, so that farther hits are reported too
  }

  struct Hit {
    const ColliderProxy* other;
    btVector3 point;
    btScalar fraction;
  };
  const ColliderProxy& mover;
  std::vector<Hit> hits;
};

}  // namespace

void PhysicsWorld::Impl::sweepMovers() {
  for (const ColliderProxy* mover : movers) {
    SweepCollector sweep(*mover);
    world.convexSweepTest(mover->shape.get(), mover->previousPose, mover->pose, sweep);
    for (const SweepCollector::Hit& hit : sweep.hits) {
      const physics::PairKind kind = physics::pairKind(*mover, *hit.other);
      if (kind != physics::PairKind::None)
        contacts.touch(*mover, *hit.other, kind, physics::toVec3(hit.point), hit.fraction);
    }
  }
  movers.clear();
}

}  // namespace engine
