#pragma once
// The physics world's insides: Bullet's world and our records of what is in it (physics
// internals). Nothing here calls game code; events leave only through dispatchEvents.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Broadphase.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace physics {

// Bullet's world, except that before a step it boxes only the simulated bodies: the detectors'
// boxes are set by the sync, for those that moved.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* configuration,
                const std::vector<std::unique_ptr<BodyProxy>>& bodies)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), bodies_(bodies) {}
  void updateAabbs() override;

 private:
  const std::vector<std::unique_ptr<BodyProxy>>& bodies_;
};

}  // namespace physics

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& owner);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Colliders (ColliderSync.cpp).
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);
  void syncColliders();
  void dispatchDetectorPairs();
  void collectTouches();
  void sweepMovers();
  void sleepDetectors();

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
  physics::Broadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  physics::PairFilter filter;
  std::vector<std::unique_ptr<physics::BodyProxy>> bodies;
  physics::DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration, bodies};

  std::vector<std::unique_ptr<physics::ColliderProxy>> colliders;
  physics::ContactTracker::Directory colliderById;
  physics::ContactTracker contacts;
  std::vector<physics::ColliderProxy*> awake;  // detectors Bullet tests this step
  struct SweepTask {
    const physics::ColliderProxy* mover;
    const physics::ColliderProxy* other;
  };
  std::vector<SweepTask> sweepTasks;
  std::vector<physics::ColliderProxy*> sweepers;  // this step's, in sweep order
  std::uint32_t sweepsThisStep = 0;
  std::uint32_t nextColliderId = 1;
  bool stepping = false;

 private:
  // Detectors in and out of Bullet; re-adding one makes the broadphase filter its pairs anew.
  void insertDetector(physics::ColliderProxy& proxy);
  void removeDetector(physics::ColliderProxy& proxy);
  void refilter(physics::ColliderProxy& proxy);
  void syncCollider(physics::ColliderProxy& proxy);
  void wake(physics::ColliderProxy& proxy);
  void boxDetector(physics::ColliderProxy& proxy);
  void replaceShape(physics::ColliderProxy& proxy, const physics::ShapeSpec& spec);
  bool needsSweep(const physics::ColliderProxy& proxy) const;

  // Which body a collider belongs to.
  physics::BodyProxy* nearestBody(const Collider& collider) const;
  const void* topOwnerOf(const Collider& collider) const;
  void resolveOwner(physics::ColliderProxy& proxy);
  void setOwner(physics::ColliderProxy& proxy, physics::BodyProxy* body);
  void resolveOwnersBelow(SceneObject& root);
  void forgetTopOwnerBelow(SceneObject& root, const physics::BodyProxy& body);

  // The simulated side of dynamic bodies.
  void makeDynamic(physics::BodyProxy& body);
  void makeKinematic(physics::BodyProxy& body);
  void rebuildCompound(physics::BodyProxy& body);
  void applyMass(physics::BodyProxy& body);
  void syncBody(physics::BodyProxy& body);
};

namespace physics {

// Gives a detector's Bullet object the pose and activation of its record, before Bullet reads them.
inline void bringUpToDate(ColliderProxy& proxy) {
  proxy.detector->forceActivationState(proxy.awake() ? ACTIVE_TAG : ISLAND_SLEEPING);
  if (!proxy.bulletBehind) return;
  proxy.detector->setWorldTransform(proxy.pose);
  proxy.bulletBehind = false;
}

// Bullet's near callback for the pairs of its world, and ours for the pairs of two detectors.
void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

// A collider's object and parents with their transform versions: unchanged, the collider has not
// moved; a different parent may also mean a different rigid body.
enum class Lineage { Same, Moved, Reparented };
void recordLineage(ColliderProxy& proxy);
Lineage compareLineage(const ColliderProxy& proxy);
bool leaving(const SceneObject& object);

// Where a collider is now: its object's world position and rotation, the centre offset scaled.
btTransform colliderPose(const Collider& collider);
btTransform colliderPose(const Collider& collider, Vec3 lossyScale);
// An object's world position and rotation (scale aside), the frame of its rigid body.
btTransform objectPose(const SceneObject& object);

}  // namespace physics

}  // namespace engine
