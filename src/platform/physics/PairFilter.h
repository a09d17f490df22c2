#pragma once
// Bullet's broadphase asks this which overlapping boxes become pairs. Detector pairs exist only
// where an event can come of them (see pairKind); a simulated body pairs with other simulated
// bodies and with the solid detectors of static and kinematic colliders, which push it.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionObject;

namespace engine::physics {

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// The same rule for one collision object against another, for sweeps.
bool objectsMayPair(const btCollisionObject* a, const btCollisionObject* b);

}  // namespace engine::physics
