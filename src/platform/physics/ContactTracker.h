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
#include <utility>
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

  // Touches by pair in one flat table: found in a probe or two, emptied without freeing, since
  // thousands are made again every step.
  class TouchTable {
   public:
    const Touch* find(std::uint64_t key) const;
    // The touch kept for `key`, `touch` itself if there was none; and whether it was new.
    std::pair<Touch*, bool> tryEmplace(std::uint64_t key, const Touch& touch);
    void clear();
    std::size_t size() const { return touches_.size(); }
    const std::vector<Touch>& touches() const { return touches_; }

   private:
    std::size_t firstSlot(std::uint64_t key) const;
    void rehash(std::size_t slots);

    std::vector<Touch> touches_;
    std::vector<std::int32_t> slots_;  // index into touches_, -1 where free
  };

  TouchTable previous_;
  TouchTable current_;
};

}  // namespace engine::physics
