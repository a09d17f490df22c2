#pragma once
// Which collider pairs touch, step by step. Each step the world reports every touching pair
// (from the contact manifolds and from sweeps); comparing with the step before gives the
// entries and the exits. A pair that lost one of its colliders (removed, deactivated or
// disabled: it left the world) is dropped without an exit.
//
// Order of the events of one step: exits first, by pair (lower joining id, then higher); then
// entries, earliest swept contact first, then by pair. Ids are joining order, so the order is
// fixed for a given scene and input.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsProxies.h"

namespace engine::physics {

struct PhysicsEvent {
  enum class Type { TriggerExit, TriggerEnter, CollisionEnter };
  Type type = Type::TriggerEnter;
  Collider* a = nullptr;
  Collider* b = nullptr;
  SceneObject* bodyObjectA = nullptr;  // the object of a's rigid body, or null
  SceneObject* bodyObjectB = nullptr;
  Vec3 point{0, 0, 0};  // world space, collisions only
};

class ContactTracker {
 public:
  using Directory = std::unordered_map<std::uint32_t, ColliderProxy*>;

  // A touching pair this step. `order` ranks entries: the swept fraction of a first contact, or
  // 1 for an overlap at the end of the step; the earliest report of a pair wins.
  void touch(const ColliderProxy& a, const ColliderProxy& b, PairKind kind, Vec3 point, float order);
  // Touching at the last step and reported touching already in this one: nothing more this step
  // can make an event of the pair.
  bool staying(const ColliderProxy& a, const ColliderProxy& b) const;
  // Closes the step: the entries and exits since the last one, in dispatch order. `present`
  // finds the colliders still in the world by id.
  std::vector<PhysicsEvent> finishStep(const Directory& present);

  std::size_t touchingCount() const { return previous_.size(); }

 private:
  struct Touch {
    std::uint32_t idA = 0;  // idA < idB
    std::uint32_t idB = 0;
    PairKind kind = PairKind::None;
    Vec3 point{0, 0, 0};
    float order = 1;
  };
  static std::uint64_t keyOf(std::uint32_t idA, std::uint32_t idB) {
    return (static_cast<std::uint64_t>(idA) << 32) | idB;
  }

  std::unordered_map<std::uint64_t, Touch> previous_;
  std::unordered_map<std::uint64_t, Touch> current_;
};

}  // namespace engine::physics
