#pragma once
// The physics world's records of the colliders and rigid bodies it holds (physics internals).
//
// Every collider has a detector: a Bullet collision object with the collider's own shape, placed
// where the collider is. Events come from detector pairs only, so each pair of colliders has its
// own contact manifold. A dynamic rigid body also has a simulated Bullet body whose compound
// shape holds its solid colliders; it does the moving and the pushing, and its colliders'
// detectors follow it through the object's transform.

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <LinearMath/btTransform.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

class btCollisionObject;
class btCompoundShape;
class btConvexShape;
class btRigidBody;

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace engine::physics {

// Bullet user index of our collision objects, telling which record the user pointer holds.
enum ObjectKind : int { kDetector = 1, kSimulated = 2 };

struct BodyProxy;

struct ColliderProxy {
  static constexpr std::size_t kAsleep = static_cast<std::size_t>(-1);

  // What testing a pair reads comes first, within the record's first cache lines.
  std::size_t awakeSlot = kAsleep;  // in the world's list of detectors Bullet checks this step
  // Its box where it is now, with Bullet's contact slack: a pair whose boxes part is not touching,
  // whatever contacts Bullet's manifold still remembers.
  btVector3 boxLow{0, 0, 0};
  btVector3 boxHigh{0, 0, 0};
  btTransform pose = btTransform::getIdentity();
  ShapeSpec spec;
  // What the pair filter last saw; a change re-adds the detector so that Bullet refilters.
  bool trigger = false;
  bool ownerDynamic = false;
  std::uint32_t layer = 0;
  std::uint32_t mask = 0;
  // The shape's extents as Bullet's narrowphase sees them, kept beside the pose so that an
  // overlap test reads no more memory (set with the shape, see setShape).
  struct Extents {
    btVector3 half{0, 0, 0};  // a box's half extents, margin included
    btVector3 core{0, 0, 0};  // and without it
    btScalar margin = 0;
    btScalar radius = 0;  // a ball's
  } extents;

  Collider* collider = nullptr;
  std::uint32_t id = 0;        // joining order; keys the pair records
  std::size_t slot = 0;        // index in the world's list
  BodyProxy* owner = nullptr;  // the nearest rigid body in the world, on this object or above
  // What pairs are filtered by: the topmost rigid body in the world above the collider, or its
  // own object where there is none. A plane's parts never meet each other, whatever bodies
  // they carry of their own.
  const void* topOwner = nullptr;

  std::unique_ptr<btConvexShape> shape;
  std::unique_ptr<btCollisionObject> detector;
  btTransform previousPose = btTransform::getIdentity();  // at the last step, for sweeps
  Vec3 center{0, 0, 0};  // the collider's centre and its object's lossy scale at `pose`
  Vec3 scale{1, 1, 1};
  // The object and its parents, each with its transform version, when the pose was taken: a
  // different version is a move, a different object a re-parenting (which may change the owner).
  struct Link {
    const SceneObject* object;
    std::uint32_t version;
  };
  // Kept inside the record for the usual depths, so that checking it every step reads no memory
  // of its own; deeper ones spill into a list.
  class Links {
   public:
    void clear() {
      count_ = 0;
      spill_.clear();
    }
    void push_back(Link link) {
      if (count_ < kHeld) {
        held_[count_] = link;
      } else {
        spill_.push_back(link);
      }
      ++count_;
    }
    std::size_t size() const { return count_; }
    const Link& operator[](std::size_t i) const { return i < kHeld ? held_[i] : spill_[i - kHeld]; }

   private:
    static constexpr std::size_t kHeld = 6;
    Link held_[kHeld] = {};
    std::size_t count_ = 0;
    std::vector<Link> spill_;
  };
  Links lineage;

  bool sweeping = false;         // due a sweep this step, from previousPose to pose
  std::uint32_t sweepOrder = 0;  // its place among this step's sweeps
  bool stale = false;            // owners to be found again and the pair filter rerun
  // Its Bullet collision object is told its pose and activation only when Bullet is about to
  // read them (see bringUpToDate), which most steps of most detectors it never does.
  bool bulletBehind = false;

  bool respondsToBodies() const { return !trigger && !ownerDynamic; }
  // Bullet tests its pairs this step (its detector is active in Bullet while it is in the list).
  bool awake() const { return awakeSlot != kAsleep; }
};

struct BodyProxy {
  RigidBody* body = nullptr;
  std::size_t slot = 0;
  std::vector<ColliderProxy*> colliders;  // owned colliders, triggers included

  // Only while the body is dynamic.
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> simulated;
  std::vector<ColliderProxy*> compoundChildren;  // in the compound's child order
  std::uint32_t layers = 0;                      // union over the compound's colliders
  std::uint32_t masks = 0;
  float appliedMass = 0;                             // the mass Bullet has, to spot a change
  float thinnest = 0;                                // the thinnest half extent of the compound's colliders
  btTransform written = btTransform::getIdentity();  // the pose last written back to the object
  int depth = 0;  // hierarchy depth: parents are written back before their children

  SceneObject& object() const;
  bool dynamic() const { return simulated != nullptr; }
};

inline bool layersMeet(std::uint32_t layerA, std::uint32_t maskA, std::uint32_t layerB, std::uint32_t maskB) {
  return (layerA & maskB) != 0 && (layerB & maskA) != 0;
}

// Which events a pair of colliders can give.
enum class PairKind { None, Trigger, Collision };
PairKind pairKind(const ColliderProxy& a, const ColliderProxy& b);

// The world's records as the components hold them; only the physics world sets them.
struct Handles {
  static ColliderProxy* of(const Collider& collider) { return collider.proxy_; }
  static BodyProxy* of(const RigidBody& body) { return body.proxy_; }
  static void set(Collider& collider, ColliderProxy* proxy) { collider.proxy_ = proxy; }
  static void set(RigidBody& body, BodyProxy* proxy) { body.proxy_ = proxy; }
  static RigidBody::Pending& pending(RigidBody& body) { return body.pending_; }
};

ColliderProxy* detectorProxy(const btCollisionObject* object);

// Gives the record the Bullet shape of `spec`, and its extents.
void setShape(ColliderProxy& proxy, const ShapeSpec& spec);

// A trigger pair whose overlap the world works out itself keeps the answer on Bullet's pair
// record, in a field Bullet's hashed pair cache leaves to its users (cleared when a pair is made).
inline bool touchingTrigger(const btBroadphasePair& pair) {
  return pair.m_internalInfo1 != nullptr;
}
inline void setTouchingTrigger(btBroadphasePair& pair, bool touching) {
  pair.m_internalInfo1 = touching ? &pair : nullptr;
}
BodyProxy* simulatedProxy(const btCollisionObject* object);

}  // namespace engine::physics
