#pragma once
// The physics world's insides: Bullet's world and our records of what is in it (physics
// internals). Nothing here calls game code; events leave only through dispatchEvents.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& owner);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Colliders (ColliderSync.cpp).
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void syncColliders();
  void collectTouches();
  void sweepMovers();

  // Rigid bodies (BodySync.cpp).
  void addBody(RigidBody& body);
  void removeBody(RigidBody& body);
  void bodyModeChanged(RigidBody& body);
  void syncBodies();
  void stopFastBodiesAtBlockers();
  void writeBackBodies();

  PhysicsWorld& owner;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  physics::PairFilter filter;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<std::unique_ptr<physics::ColliderProxy>> colliders;
  std::vector<std::unique_ptr<physics::BodyProxy>> bodies;
  physics::ContactTracker::Directory colliderById;
  physics::ContactTracker contacts;
  std::vector<physics::ColliderProxy*> movers;  // due a sweep this step
  std::uint32_t nextColliderId = 1;
  bool stepping = false;

 private:
  // Detectors in and out of Bullet; re-adding one makes the broadphase filter its pairs anew.
  void insertDetector(physics::ColliderProxy& proxy);
  void removeDetector(physics::ColliderProxy& proxy);
  void refilter(physics::ColliderProxy& proxy);
  void syncCollider(physics::ColliderProxy& proxy);
  void replaceShape(physics::ColliderProxy& proxy, const physics::ShapeSpec& spec);
  bool needsSweep(const physics::ColliderProxy& proxy) const;

  // Which body a collider belongs to.
  physics::BodyProxy* nearestBody(const Collider& collider) const;
  void resolveOwner(physics::ColliderProxy& proxy);
  void setOwner(physics::ColliderProxy& proxy, physics::BodyProxy* body);
  void resolveOwnersBelow(SceneObject& root);

  // The simulated side of dynamic bodies.
  void makeDynamic(physics::BodyProxy& body);
  void makeKinematic(physics::BodyProxy& body);
  void rebuildCompound(physics::BodyProxy& body);
  void applyMass(physics::BodyProxy& body);
  void syncBody(physics::BodyProxy& body);
};

namespace physics {

// A collider's parents, kept to notice re-parenting (which may change its rigid body).
void recordAncestry(ColliderProxy& proxy);
bool ancestryChanged(const ColliderProxy& proxy);

// Where a collider is now: its object's world position and rotation, the centre offset scaled.
btTransform colliderPose(const Collider& collider);
btTransform colliderPose(const Collider& collider, Vec3 lossyScale);
// An object's world position and rotation (scale aside), the frame of its rigid body.
btTransform objectPose(const SceneObject& object);

}  // namespace physics

}  // namespace engine
