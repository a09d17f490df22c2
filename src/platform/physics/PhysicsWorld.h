#pragma once
// The scene's physics world: our own broadphase (Broadphase.h) and trigger tests
// (ShapeOverlap.h), Bullet for the simulated bodies, the contact manifolds of solid pairs and
// the casts of sweeps. One step:
//   1. poses in: every collider that moved follows its transform (moves inherited from parents
//      included); a dynamic body moved by script is placed there, keeping its velocity;
//   2. the broadphase pairs the boxes at those poses; Bullet's step tests the pairs with a
//      simulated body and moves the dynamic bodies; then the pairs of two colliders are tested;
//   3. touching collider pairs: trigger overlaps and the contacts of solid pairs, plus the first
//      contact of a sweep from the last pose to this one for continuous bodies and for movers
//      that travel further than their own thickness in one step (no tunnelling through thin
//      targets);
//   4. poses out: dynamic bodies written back to their objects, parents first;
//   5. the step's entries and exits, buffered, then dispatched: exits first by pair (joining
//      order of the two colliders), then entries, earliest swept contact first, then by pair.
// No game code runs during 1-4. Handlers called in 5 may add, remove, show and hide objects at
// once: the dispatch walks its own list of events, and what a handler changes takes effect
// for the next step. A swept entry into a trigger that the mover has already left gives its
// exit on the next step.
#include <cstddef>
#include <memory>

#include "platform/core/Math.h"

namespace engine {

class Collider;
class RigidBody;
class Scene;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 gravity{0, -9.81f, 0};

  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void addBody(RigidBody& body);
  void removeBody(RigidBody& body);
  // Called when a body changes between kinematic and dynamic.
  void bodyModeChanged(RigidBody& body);

  // One fixed step of `dt` seconds, with its events dispatched afterwards.
  void step(float dt);

  std::size_t colliderCount() const;
  std::size_t bodyCount() const;
  // Collider pairs touching after the last step (triggers and collisions).
  std::size_t touchingPairCount() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
