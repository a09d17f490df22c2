// Rigid bodies in the physics world: which colliders belong to which body, the simulated Bullet
// body of a dynamic one, and the poses going to Bullet before a step and back after it.

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/RigidBody.h"

namespace engine {

using physics::BodyProxy;
using physics::ColliderProxy;

namespace {

constexpr float kMinMass = 1e-4f;

int depthOf(const SceneObject& object) {
  int depth = 0;
  for (const SceneObject* o = object.parent(); o; o = o->parent()) ++depth;
  return depth;
}

// Drag as a fraction of velocity lost per second, in Bullet's damping terms.
btScalar dampingOf(float drag) {
  return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 0.999f);
}

// A body with no solid collider still turns under a torque: as a unit-diameter ball would.
btVector3 inertiaOf(const btCompoundShape& compound, btScalar mass) {
  if (compound.getNumChildShapes() == 0) return btVector3(1, 1, 1) * (0.1f * mass);
  btVector3 inertia(0, 0, 0);
  compound.calculateLocalInertia(mass, inertia);
  return inertia;
}

}  // namespace

namespace {

// The rigid body of `object` that is in the world, if any.
BodyProxy* bodyOn(const SceneObject& object) {
  for (const auto& c : object.components())
    if (const auto* body = dynamic_cast<const RigidBody*>(c.get()))
      if (BodyProxy* proxy = physics::Handles::of(*body)) return proxy;
  return nullptr;
}

}  // namespace

BodyProxy* PhysicsWorld::Impl::nearestBody(const Collider& collider) const {
  for (const SceneObject* o = &collider.object(); o; o = o->parent())
    if (BodyProxy* body = bodyOn(*o)) return body;
  return nullptr;
}

const void* PhysicsWorld::Impl::topOwnerOf(const Collider& collider) const {
  const void* top = &collider.object();
  for (const SceneObject* o = &collider.object(); o; o = o->parent())
    if (BodyProxy* body = bodyOn(*o)) top = body;
  return top;
}

void PhysicsWorld::Impl::setOwner(ColliderProxy& proxy, BodyProxy* body) {
  BodyProxy* old = proxy.owner;
  if (old) {
    std::erase(old->colliders, &proxy);
    if (old->dynamic() && !proxy.trigger) rebuildCompound(*old);
  }
  proxy.owner = body;
  proxy.ownerDynamic = body && body->dynamic();
  proxy.topOwner = topOwnerOf(*proxy.collider);
  if (body) {
    body->colliders.push_back(&proxy);
    if (body->dynamic() && !proxy.trigger) rebuildCompound(*body);
  }
}

namespace physics {

void recordLineage(ColliderProxy& proxy) {
  proxy.lineage.clear();
  for (const SceneObject* o = &proxy.collider->object(); o; o = o->parent())
    proxy.lineage.push_back({o, o->transformVersion()});
}

Lineage compareLineage(const ColliderProxy& proxy) {
  std::size_t i = 0;
  bool moved = false;
  for (const SceneObject* o = &proxy.collider->object(); o; o = o->parent(), ++i) {
    if (i == proxy.lineage.size() || proxy.lineage[i].object != o) return Lineage::Reparented;
    moved = moved || proxy.lineage[i].version != o->transformVersion();
  }
  if (i != proxy.lineage.size()) return Lineage::Reparented;
  return moved ? Lineage::Moved : Lineage::Same;
}

// An object going out (removed or hidden): the onDisable of each of its colliders follows in the
// same pass and takes it out of the world, so refiltering them now would be wasted.
bool leaving(const SceneObject& object) {
  return object.removed() || !object.activeInHierarchy();
}

}  // namespace physics

void PhysicsWorld::Impl::resolveOwner(ColliderProxy& proxy) {
  physics::recordLineage(proxy);
  BodyProxy* body = nearestBody(*proxy.collider);
  const bool stale = proxy.stale;
  proxy.stale = false;
  if (body != proxy.owner) {
    setOwner(proxy, body);
  } else {
    const void* top = topOwnerOf(*proxy.collider);
    if (top == proxy.topOwner && !stale) return;
    proxy.topOwner = top;
  }
  refilter(proxy);  // the pair filter keys on the owners
}

void PhysicsWorld::Impl::resolveOwnersBelow(SceneObject& root) {
  for (const auto& c : root.components())
    if (const auto* collider = dynamic_cast<const Collider*>(c.get()))
      if (ColliderProxy* proxy = physics::Handles::of(*collider)) resolveOwner(*proxy);
  for (SceneObject* child : root.children()) resolveOwnersBelow(*child);
}

void PhysicsWorld::Impl::addBody(RigidBody& body) {
  if (physics::Handles::of(body)) return;
  auto owned = std::make_unique<BodyProxy>();
  BodyProxy& proxy = *owned;
  proxy.body = &body;
  proxy.slot = bodies.size();
  physics::Handles::set(body, &proxy);
  bodies.push_back(std::move(owned));
  resolveOwnersBelow(body.object());
  if (!body.isKinematic()) makeDynamic(proxy);
}

void PhysicsWorld::Impl::removeBody(RigidBody& body) {
  BodyProxy* proxy = physics::Handles::of(body);
  if (!proxy) return;
  const bool goingOut = physics::leaving(body.object());
  if (proxy->dynamic()) makeKinematic(*proxy);
  physics::Handles::set(body, nullptr);
  // Its colliders fall to the next body up, or to none; so do the top owners below it.
  const std::vector<ColliderProxy*> orphans = proxy->colliders;
  for (ColliderProxy* c : orphans) {
    if (goingOut) {
      c->owner = nullptr;
      continue;
    }
    setOwner(*c, nearestBody(*c->collider));
    refilter(*c);
  }
  proxy->colliders.clear();
  if (goingOut) {
    forgetTopOwnerBelow(body.object(), *proxy);
  } else {
    resolveOwnersBelow(body.object());
  }
  const std::size_t slot = proxy->slot;
  std::swap(bodies[slot], bodies.back());
  bodies[slot]->slot = slot;
  bodies.pop_back();
}

// The colliders below a body that goes out with its object leave the world in the same pass
// (their own onDisable follows), so they are not refiltered now; should one stay after all, its
// next sync finds its owners again.
void PhysicsWorld::Impl::forgetTopOwnerBelow(SceneObject& root, const BodyProxy& body) {
  for (const auto& c : root.components())
    if (const auto* collider = dynamic_cast<const Collider*>(c.get()))
      if (ColliderProxy* proxy = physics::Handles::of(*collider)) {
        if (proxy->owner == &body) proxy->owner = nullptr;
        if (proxy->topOwner == &body) proxy->topOwner = &proxy->collider->object();
        proxy->stale = true;
      }
  for (SceneObject* child : root.children()) forgetTopOwnerBelow(*child, body);
}

void PhysicsWorld::Impl::bodyModeChanged(RigidBody& body) {
  BodyProxy* proxy = physics::Handles::of(body);
  if (!proxy) return;
  if (body.isKinematic() && proxy->dynamic()) makeKinematic(*proxy);
  if (!body.isKinematic() && !proxy->dynamic()) makeDynamic(*proxy);
}

void PhysicsWorld::Impl::makeDynamic(BodyProxy& proxy) {
  RigidBody& body = *proxy.body;
  proxy.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(std::max(body.mass, kMinMass), nullptr, proxy.compound.get());
  proxy.simulated = std::make_unique<btRigidBody>(info);
  proxy.simulated->setUserPointer(&proxy);
  proxy.simulated->setUserIndex(physics::kSimulated);
  proxy.simulated->setFlags(proxy.simulated->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  proxy.simulated->forceActivationState(DISABLE_DEACTIVATION);
  proxy.written = physics::objectPose(proxy.object());
  proxy.simulated->setWorldTransform(proxy.written);
  proxy.simulated->setInterpolationWorldTransform(proxy.written);
  // Its colliders stop pushing bodies: the simulated body does that for them now.
  for (ColliderProxy* c : proxy.colliders) {
    c->ownerDynamic = true;
    refilter(*c);
  }
  rebuildCompound(proxy);
  RigidBody::Pending& pending = physics::Handles::pending(body);
  proxy.simulated->setLinearVelocity(physics::toBt(pending.velocity));
  proxy.simulated->setAngularVelocity(physics::toBt(pending.angularVelocity));
  proxy.simulated->applyTorqueImpulse(physics::toBt(pending.torqueImpulse));
  pending = {};
}

void PhysicsWorld::Impl::makeKinematic(BodyProxy& proxy) {
  // Motion is kept for a body that comes back to life dynamic (reactivated, re-enabled).
  RigidBody::Pending& pending = physics::Handles::pending(*proxy.body);
  pending.velocity = physics::toVec3(proxy.simulated->getLinearVelocity());
  pending.angularVelocity = physics::toVec3(proxy.simulated->getAngularVelocity());
  if (proxy.body->isKinematic()) pending = {};
  world.removeRigidBody(proxy.simulated.get());
  proxy.simulated.reset();
  proxy.compound.reset();
  proxy.compoundChildren.clear();
  const bool goingOut = physics::leaving(proxy.object());
  for (ColliderProxy* c : proxy.colliders) {
    c->ownerDynamic = false;
    if (goingOut) {
      c->stale = true;  // see forgetTopOwnerBelow
    } else {
      refilter(*c);
    }
  }
}

void PhysicsWorld::Impl::rebuildCompound(BodyProxy& proxy) {
  btRigidBody& simulated = *proxy.simulated;
  if (simulated.isInWorld()) world.removeRigidBody(&simulated);
  auto compound = std::make_unique<btCompoundShape>();
  proxy.compoundChildren.clear();
  proxy.layers = proxy.masks = 0;
  proxy.thinnest = 0;
  const btTransform toBody = physics::objectPose(proxy.object()).inverse();
  for (ColliderProxy* c : proxy.colliders) {
    if (c->trigger) continue;
    compound->addChildShape(toBody * physics::colliderPose(*c->collider), c->shape.get());
    proxy.compoundChildren.push_back(c);
    proxy.layers |= c->layer;
    proxy.masks |= c->mask;
    const float thickness = c->spec.thinnestHalfExtent();
    proxy.thinnest = proxy.thinnest == 0 ? thickness : std::min(proxy.thinnest, thickness);
  }
  simulated.setCollisionShape(compound.get());
  proxy.compound = std::move(compound);
  applyMass(proxy);
  // The broadphase skips pairs whose layers cannot meet before looking at their boxes.
  world.addRigidBody(&simulated, static_cast<int>(proxy.layers), static_cast<int>(proxy.masks));
}

void PhysicsWorld::Impl::applyMass(BodyProxy& proxy) {
  proxy.appliedMass = proxy.body->mass;
  const btScalar mass = std::max(proxy.body->mass, kMinMass);
  proxy.simulated->setMassProps(mass, inertiaOf(*proxy.compound, mass));
  proxy.simulated->updateInertiaTensor();
}

void PhysicsWorld::Impl::syncBodies() {
  for (const auto& proxy : bodies)
    if (proxy->dynamic()) syncBody(*proxy);
}

void PhysicsWorld::Impl::syncBody(BodyProxy& proxy) {
  RigidBody& body = *proxy.body;
  btRigidBody& simulated = *proxy.simulated;
  if (body.mass != proxy.appliedMass) applyMass(proxy);
  simulated.setGravity(body.useGravity ? physics::toBt(owner.gravity) : btVector3(0, 0, 0));
  simulated.setDamping(dampingOf(body.drag), dampingOf(body.angularDrag));
  const btTransform pose = physics::objectPose(proxy.object());
  // Moved by script, or by a parent that is not simulated: place it there, velocity and all.
  if (!physics::samePose(pose, proxy.written)) {
    simulated.setWorldTransform(pose);
    simulated.setInterpolationWorldTransform(pose);
    proxy.written = pose;
  }
  // Colliders on animated children move within the body.
  const btTransform toBody = pose.inverse();
  bool reshaped = false;
  for (std::size_t i = 0; i < proxy.compoundChildren.size(); ++i) {
    const btTransform local = toBody * proxy.compoundChildren[i]->pose;
    if (physics::samePose(local, proxy.compound->getChildTransform(static_cast<int>(i)))) continue;
    proxy.compound->updateChildTransform(static_cast<int>(i), local, false);
    reshaped = true;
  }
  if (reshaped) proxy.compound->recalculateLocalAabb();
}

namespace {

// The nearest solid that would push the body, along the sweep of a ball inside it.
struct BlockerSweep : btCollisionWorld::ClosestConvexResultCallback {
  BlockerSweep(const btRigidBody& body, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), body(body) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return other != &body && other->hasContactResponse() && physics::objectsMayPair(&body, other);
  }
  const btRigidBody& body;
};

}  // namespace

void PhysicsWorld::Impl::stopFastBodiesAtBlockers() {
  bool blockersUpToDate = false;
  for (const auto& proxy : bodies) {
    if (!proxy->dynamic() || !proxy->body->continuous || proxy->thinnest <= 0) continue;
    btRigidBody& simulated = *proxy->simulated;
    const btTransform from = proxy->written;  // where the step began
    btTransform to = simulated.getWorldTransform();
    if ((to.getOrigin() - from.getOrigin()).length() <= proxy->thinnest) continue;
    // Bullet's own sweep takes convex bodies only; ours are compounds, so sweep a ball.
    if (!blockersUpToDate) {  // the sweep reads the detectors' Bullet poses
      for (ColliderProxy* moved : awake) physics::bringUpToDate(*moved);
      blockersUpToDate = true;
    }
    const btSphereShape ball(0.8f * proxy->thinnest);
    BlockerSweep sweep(simulated, from.getOrigin(), to.getOrigin());
    world.convexSweepTest(&ball, btTransform(to.getBasis(), from.getOrigin()), to, sweep);
    if (!sweep.hasHit()) continue;
    // Stop at the first contact; the next step's contacts push back as usual.
    to.setOrigin(from.getOrigin().lerp(to.getOrigin(), sweep.m_closestHitFraction));
    simulated.setWorldTransform(to);
    simulated.setInterpolationWorldTransform(to);
  }
}

void PhysicsWorld::Impl::writeBackBodies() {
  std::vector<BodyProxy*> dynamic;
  for (const auto& proxy : bodies)
    if (proxy->dynamic()) dynamic.push_back(proxy.get());
  // Parents first, so that a child's own pose is the last word on where it is.
  for (BodyProxy* p : dynamic) p->depth = depthOf(p->object());
  std::stable_sort(dynamic.begin(), dynamic.end(),
                   [](const BodyProxy* a, const BodyProxy* b) { return a->depth < b->depth; });
  for (BodyProxy* p : dynamic) {
    SceneObject& o = p->object();
    const btTransform& t = p->simulated->getWorldTransform();
    o.setPosition(physics::toVec3(t.getOrigin()));
    o.setRotation(physics::toQuat(t.getRotation()));
    p->written = physics::objectPose(o);
  }
}

}  // namespace engine
