/*
 * Decides which collision objects may pair. The user index tells which record an object's user
 * pointer holds, so detectorProxy and simulatedProxy give null for the other kind, and
 * objectsMayPair picks the rule by which of them answer. Two detectors go by pairKind, a body and
 * a detector by bodyPushedBy, two different bodies by their layers.
 */
#include "platform/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/RigidBody.h"

namespace engine::physics {

SceneObject& BodyProxy::object() const {
  return body->object();
}

ColliderProxy* detectorProxy(const btCollisionObject* object) {
  if (!object || object->getUserIndex() != kDetector) return nullptr;
  return static_cast<ColliderProxy*>(object->getUserPointer());
}

BodyProxy* simulatedProxy(const btCollisionObject* object) {
  if (!object || object->getUserIndex() != kSimulated) return nullptr;
  return static_cast<BodyProxy*>(object->getUserPointer());
}

PairKind pairKind(const ColliderProxy& a, const ColliderProxy& b) {
  if (&a == &b || a.topOwner == b.topOwner) return PairKind::None;
  if (!layersMeet(a.layer, a.mask, b.layer, b.mask)) return PairKind::None;
  // Tested before the owners: a trigger needs no rigid body on either side, while two solid
  // colliders without one give no event.
  if (a.trigger || b.trigger) return PairKind::Trigger;
  if (a.owner || b.owner) return PairKind::Collision;
  return PairKind::None;
}

namespace {

// Detectors of dynamic bodies are left out, since those bodies meet others through their simulated
// objects.
bool bodyPushedBy(const BodyProxy& body, const ColliderProxy& detector) {
  return detector.respondsToBodies() && detector.owner != &body &&
         layersMeet(body.layers, body.masks, detector.layer, detector.mask);
}

}  // namespace

bool objectsMayPair(const btCollisionObject* a, const btCollisionObject* b) {
  ColliderProxy* detectorA = detectorProxy(a);
  ColliderProxy* detectorB = detectorProxy(b);
  BodyProxy* bodyA = simulatedProxy(a);
  BodyProxy* bodyB = simulatedProxy(b);
  if (detectorA && detectorB) return pairKind(*detectorA, *detectorB) != PairKind::None;
  if (bodyA && detectorB) return bodyPushedBy(*bodyA, *detectorB);
  if (bodyB && detectorA) return bodyPushedBy(*bodyB, *detectorA);
  // Layers and masks are unions over the compound: colliders on layers 1 and 2 give 3, so a mask
  // of 2 accepts the whole body.
  if (bodyA && bodyB)
    return bodyA != bodyB && layersMeet(bodyA->layers, bodyA->masks, bodyB->layers, bodyB->masks);
  return false;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  return objectsMayPair(static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                        static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

}  // namespace engine::physics
