#pragma once
// The scene's physics world on Bullet. One step: push static and kinematic poses, step the
// simulation by the fixed step, write dynamic poses back, find per-pair trigger entries and
// exits and collision entries from the overlapping pairs, buffer them and dispatch them in a
// fixed order (pair creation order) once the step is over. Nothing changes the world during a
// step; colliders added or removed by an event handler take effect for the next step.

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
