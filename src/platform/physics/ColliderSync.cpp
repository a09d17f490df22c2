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
  if (physics::Handles::of(collider)) return;
  assert(!stepping && "addCollider: the physics world is stepping; change it from a handler instead");
  auto owned = std::make_unique<ColliderProxy>();
  ColliderProxy& proxy = *owned;
  proxy.collider = &collider;
  proxy.id = nextColliderId++;
  proxy.slot = colliders.size();
  proxy.trigger = collider.isTrigger;
  proxy.layer = collider.layer;
  proxy.mask = collider.mask;
  proxy.center = collider.center;
  proxy.scale = collider.object().lossyScale();
  physics::setShape(proxy, physics::shapeSpecOf(collider, proxy.scale));
  proxy.pose = physics::colliderPose(collider, proxy.scale);
  proxy.previousPose = proxy.pose;
  proxy.detector = std::make_unique<btCollisionObject>();
  proxy.detector->setCollisionShape(proxy.shape.get());
  proxy.detector->setUserPointer(&proxy);
  proxy.detector->setUserIndex(physics::kDetector);
  proxy.detector->setWorldTransform(proxy.pose);
  physics::Handles::set(collider, &proxy);
  colliderById[proxy.id] = &proxy;
  colliders.push_back(std::move(owned));
  physics::recordLineage(proxy);
  setOwner(proxy, nearestBody(collider));
  insertDetector(proxy);
  boxDetector(proxy);
}

void PhysicsWorld::Impl::removeCollider(Collider& collider) {
  ColliderProxy* proxy = physics::Handles::of(collider);
  if (!proxy) return;
  assert(!stepping && "removeCollider: the physics world is stepping; change it from a handler instead");
  removeDetector(*proxy);
  setOwner(*proxy, nullptr);
  colliderById.erase(proxy->id);
  physics::Handles::set(collider, nullptr);
  // Swap-remove: the list's order only decides the order of pose updates, which do not interact.
  const std::size_t slot = proxy->slot;
  std::swap(colliders[slot], colliders.back());
  colliders[slot]->slot = slot;
  colliders.pop_back();
}

void PhysicsWorld::Impl::insertDetector(ColliderProxy& proxy) {
  proxy.detector->setCollisionFlags(detectorFlags(proxy));
  // Detectors are not in Bullet's world: only in the broadphase, whose pairs of two detectors the
  // physics world tests itself (dispatchDetectorPairs). The layer bits let it skip pairs that
  // cannot meet before looking at their boxes.
  btVector3 low, high;
  proxy.shape->getAabb(proxy.pose, low, high);
  auto* handle = static_cast<physics::GridProxy*>(
      broadphase.createProxy(low, high, proxy.shape->getShapeType(), proxy.detector.get(),
                             static_cast<int>(proxy.layer), static_cast<int>(proxy.mask), &dispatcher));
  handle->collider = &proxy;
  proxy.detector->setBroadphaseHandle(handle);
  wake(proxy);  // a new pair is only tested while one side is awake
}

void PhysicsWorld::Impl::removeDetector(ColliderProxy& proxy) {
  if (proxy.awakeSlot != ColliderProxy::kAsleep) {
    ColliderProxy* last = awake.back();
    awake[proxy.awakeSlot] = last;
    last->awakeSlot = proxy.awakeSlot;
    awake.pop_back();
    proxy.awakeSlot = ColliderProxy::kAsleep;
  }
  broadphase.destroyProxy(proxy.detector->getBroadphaseHandle(), &dispatcher);
  proxy.detector->setBroadphaseHandle(nullptr);
}

// Bullet tests a pair only while one of its two objects is active; a pair of sleeping detectors
// keeps the contacts it had, which is right since neither has moved. So a detector is woken for
// the step after it joins, moves or changes, and put back to sleep after it.
void PhysicsWorld::Impl::wake(ColliderProxy& proxy) {
  if (proxy.awakeSlot != ColliderProxy::kAsleep) return;
  proxy.awakeSlot = awake.size();
  awake.push_back(&proxy);
}

void PhysicsWorld::Impl::sleepDetectors() {
  for (ColliderProxy* proxy : awake) {
    proxy->awakeSlot = ColliderProxy::kAsleep;
    proxy->sweeping = false;
  }
  awake.clear();
}

void PhysicsWorld::Impl::refilter(ColliderProxy& proxy) {
  removeDetector(proxy);
  insertDetector(proxy);
}

void PhysicsWorld::Impl::replaceShape(ColliderProxy& proxy, const physics::ShapeSpec& spec) {
  std::unique_ptr<btConvexShape> old = std::move(proxy.shape);
  physics::setShape(proxy, spec);
  removeDetector(proxy);
  proxy.detector->setCollisionShape(proxy.shape.get());
  insertDetector(proxy);
  boxDetector(proxy);
  // The compound must let go of the old shape before it is freed.
  if (proxy.owner && proxy.owner->dynamic() && !proxy.trigger) rebuildCompound(*proxy.owner);
}

namespace {

void prefetchLines(const void* at, int lines) {
  for (int i = 0; i < lines; ++i) __builtin_prefetch(static_cast<const char*>(at) + 64 * i);
}

}  // namespace

// The records, components, objects and Bullet objects of thousands of colliders are spread over
// the heap, and the sync of each waits on its own few cache misses; asking for those of the
// colliders a few places ahead lets the misses of several overlap. The record comes first, then
// (once it is there) what it points to.
void PhysicsWorld::Impl::syncColliders() {
  sweepsThisStep = 0;
  sweepers.clear();
  constexpr std::size_t kRecordsAhead = 16, kTargetsAhead = 8;
  const std::size_t count = colliders.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kRecordsAhead < count) prefetchLines(colliders[i + kRecordsAhead].get(), 4);
    if (i + kTargetsAhead < count) {
      const ColliderProxy& ahead = *colliders[i + kTargetsAhead];
      prefetchLines(ahead.collider, 1);
      prefetchLines(ahead.detector.get(), 2);
      if (ahead.lineage.size() > 0) prefetchLines(ahead.lineage[0].object, 3);
    }
    syncCollider(*colliders[i]);
  }
}

// Only what moved goes to Bullet: a collider whose object and parents keep their transform
// versions (and whose centre stays) is where it was, and Bullet is not told anything.
void PhysicsWorld::Impl::syncCollider(ColliderProxy& proxy) {
  const Collider& c = *proxy.collider;
  const physics::Lineage lineage = physics::compareLineage(proxy);
  if (lineage == physics::Lineage::Reparented || proxy.stale) {
    resolveOwner(proxy);
  } else if (lineage == physics::Lineage::Moved) {
    physics::recordLineage(proxy);
  }
  if (c.isTrigger != proxy.trigger || c.layer != proxy.layer || c.mask != proxy.mask) {
    proxy.trigger = c.isTrigger;
    proxy.layer = c.layer;
    proxy.mask = c.mask;
    refilter(proxy);
    if (proxy.owner && proxy.owner->dynamic()) rebuildCompound(*proxy.owner);
  }
  const bool moved = lineage != physics::Lineage::Same || c.center != proxy.center;
  if (moved) {
    proxy.scale = c.object().lossyScale();
    proxy.center = c.center;
  }
  const physics::ShapeSpec spec = physics::shapeSpecOf(c, proxy.scale);
  if (!(spec == proxy.spec)) replaceShape(proxy, spec);
  proxy.previousPose = proxy.pose;
  if (!moved) return;
  const btTransform pose = physics::colliderPose(c, proxy.scale);
  if (physics::samePose(pose, proxy.pose)) return;
  proxy.pose = pose;
  proxy.bulletBehind = true;
  proxy.sweeping = needsSweep(proxy);
  if (proxy.sweeping) {
    proxy.sweepOrder = sweepsThisStep++;
    sweepers.push_back(&proxy);
  }
  wake(proxy);
  boxDetector(proxy);
}

namespace {

// The box of everything a mover passed through this step.
void sweptBox(const ColliderProxy& proxy, btVector3& low, btVector3& high) {
  proxy.shape->getAabb(proxy.pose, low, high);
  if (proxy.previousPose.getBasis() == proxy.pose.getBasis()) {
    btVector3 startLow, startHigh;
    proxy.shape->getAabb(proxy.previousPose, startLow, startHigh);
    low.setMin(startLow);
    high.setMax(startHigh);
    return;
  }
  // Turning on the way: a ball around the shape covers every orientation in between.
  btVector3 centre;
  btScalar radius;
  proxy.shape->getBoundingSphere(centre, radius);
  radius += centre.length() + proxy.shape->getMargin();
  const btVector3 reach(radius, radius, radius);
  for (const btVector3& at : {proxy.previousPose.getOrigin(), proxy.pose.getOrigin()}) {
    low.setMin(at - reach);
    high.setMax(at + reach);
  }
}

bool boxesMeet(const ColliderProxy& a, const ColliderProxy& b) {
  return TestAabbAgainstAabb2(a.boxLow, a.boxHigh, b.boxLow, b.boxHigh);
}

}  // namespace

// The detector's box where it is now; in the broadphase, for a mover due a sweep, the box of its
// whole step's travel, so that the broadphase pairs it with every candidate of its sweep.
void PhysicsWorld::Impl::boxDetector(ColliderProxy& proxy) {
  const btVector3 slack(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  proxy.shape->getAabb(proxy.pose, proxy.boxLow, proxy.boxHigh);
  proxy.boxLow -= slack;
  proxy.boxHigh += slack;
  if (!proxy.sweeping) {
    broadphase.setAabb(proxy.detector->getBroadphaseHandle(), proxy.boxLow, proxy.boxHigh, &dispatcher);
    return;
  }
  btVector3 low, high;
  sweptBox(proxy, low, high);
  broadphase.setAabb(proxy.detector->getBroadphaseHandle(), low - slack, high + slack, &dispatcher);
}

bool PhysicsWorld::Impl::needsSweep(const ColliderProxy& proxy) const {
  const float travel = (proxy.pose.getOrigin() - proxy.previousPose.getOrigin()).length();
  if (travel <= 0) return false;
  if (travel > proxy.spec.thinnestHalfExtent() && travel < kTeleportDistance) return true;
  return proxy.owner && proxy.owner->body->continuous;
}

void PhysicsWorld::Impl::dispatchDetectorPairs() {
  btBroadphasePairArray& pairs = broadphase.detectorPairs().getOverlappingPairArray();
  const btDispatcherInfo& info = world.getDispatchInfo();
  // As in the sync, the pair's proxies and colliders are asked for a few pairs ahead.
  constexpr int kProxiesAhead = 16, kCollidersAhead = 8;
  const int count = pairs.size();
  for (int i = 0; i < count; ++i) {
    if (i + kProxiesAhead < count) {
      prefetchLines(pairs[i + kProxiesAhead].m_pProxy0, 1);
      prefetchLines(pairs[i + kProxiesAhead].m_pProxy1, 1);
    }
    if (i + kCollidersAhead < count) {
      prefetchLines(physics::colliderOf(pairs[i + kCollidersAhead].m_pProxy0), 4);
      prefetchLines(physics::colliderOf(pairs[i + kCollidersAhead].m_pProxy1), 4);
    }
    physics::nearCallback(pairs[i], dispatcher, info);
  }
}

void PhysicsWorld::Impl::collectTouches() {
  const btBroadphasePairArray& pairs = broadphase.detectorPairs().getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    if (!physics::touchingTrigger(pairs[i])) continue;
    const ColliderProxy* a =
        physics::detectorProxy(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    const ColliderProxy* b =
        physics::detectorProxy(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    contacts.touch(*a, *b, physics::PairKind::Trigger, Vec3(0), 1.0f);
  }
  const int count = dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const ColliderProxy* a = physics::detectorProxy(m->getBody0());
    const ColliderProxy* b = physics::detectorProxy(m->getBody1());
    if (!a || !b || m->getNumContacts() == 0 || !boxesMeet(*a, *b)) continue;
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

// Every contact of one mover's sweep against one detector, not only the nearest.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    hits.push_back({result.m_hitPointLocal, result.m_hitFraction});
    return m_closestHitFraction;  // stays 1, so that farther hits are reported too
  }

  struct Hit {
    btVector3 point;  // world space, despite Bullet's name for it
    btScalar fraction;
  };
  std::vector<Hit> hits;
};

// Whether the segment from..to passes through the box low..high.
bool segmentMeetsBox(const btVector3& from, const btVector3& to, const btVector3& low,
                     const btVector3& high) {
  btScalar reach = 1;  // the whole segment
  btVector3 normal;
  return btRayAabb(from, to, low, high, reach, normal);
}

// Whether a mover's sweep can reach the other at all: the ball around the mover, carried along its
// step, against the other grown by that ball's radius (a box in its own frame, a ball, or else
// its world box). Most candidates of a sweep fail this cheap test, and Bullet's cast would find
// nothing for them.
bool mayMeetOnTheWay(const ColliderProxy& mover, const ColliderProxy& other) {
  btVector3 centre;
  btScalar radius;
  mover.shape->getBoundingSphere(centre, radius);
  // Bullet's casts report contacts within their tolerance: a little slack keeps every such one.
  radius += centre.length() + 0.05f + 0.01f * radius;
  const btVector3& from = mover.previousPose.getOrigin();
  const btVector3& to = mover.pose.getOrigin();
  const btVector3 reach(radius, radius, radius);
  switch (other.spec.kind) {
    case Collider::Shape::Box: {
      const btTransform& frame = other.pose;
      const btVector3 half = other.extents.half + reach;
      return segmentMeetsBox((from - frame.getOrigin()) * frame.getBasis(),
                             (to - frame.getOrigin()) * frame.getBasis(), -half, half);
    }
    case Collider::Shape::Sphere: {
      const btScalar reachBoth = radius + other.extents.radius;
      const btVector3 along = to - from;
      const btVector3 toCentre = other.pose.getOrigin() - from;
      const btScalar length2 = along.length2();
      const btScalar t =
          length2 > 0 ? std::clamp(toCentre.dot(along) / length2, btScalar(0), btScalar(1)) : 0;
      return (toCentre - along * t).length2() <= reachBoth * reachBoth;
    }
    case Collider::Shape::Capsule:
      break;
  }
  return segmentMeetsBox(from, to, other.boxLow - reach, other.boxHigh + reach);
}

}  // namespace

// The broadphase has paired each mover with every detector its step's box meets, all movers in
// one pass; each such pair is cast on its own, the mover from its last pose to this one against
// the other where it is now (a pair of two movers both ways). Sweeps run in the order of the
// sync, so that of two equally early reports of one pair the same one wins every run.
void PhysicsWorld::Impl::sweepMovers() {
  if (sweepsThisStep == 0) return;
  sweepTasks.clear();
  for (const ColliderProxy* mover : sweepers)
    for (const physics::GridProxy* partner :
         static_cast<const physics::GridProxy*>(mover->detector->getBroadphaseHandle())->partners)
      if (const ColliderProxy* other = partner->collider) sweepTasks.push_back({mover, other});
  SweepCollector sweep;
  for (const SweepTask& task : sweepTasks) {
    const physics::PairKind kind = physics::pairKind(*task.mover, *task.other);
    if (kind == physics::PairKind::None) continue;
    // A pair that touched at the last step and touches now stays: its sweep could only tell when
    // it first touched on the way, which matters for an entry alone.
    if (contacts.staying(*task.mover, *task.other)) continue;
    if (!mayMeetOnTheWay(*task.mover, *task.other)) continue;
    btCollisionObject* target = task.other->detector.get();
    sweep.hits.clear();
    btCollisionWorld::objectQuerySingle(task.mover->shape.get(), task.mover->previousPose, task.mover->pose,
                                        target, target->getCollisionShape(), task.other->pose, sweep, 0);
    for (const SweepCollector::Hit& hit : sweep.hits)
      contacts.touch(*task.mover, *task.other, kind, physics::toVec3(hit.point), hit.fraction);
  }
}

}  // namespace engine
