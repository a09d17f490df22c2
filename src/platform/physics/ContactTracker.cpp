#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <tuple>

namespace engine::physics {

namespace {

SceneObject* bodyObjectOf(const ColliderProxy& proxy) {
  return proxy.owner ? &proxy.owner->object() : nullptr;
}

}  // namespace

void ContactTracker::touch(const ColliderProxy& a, const ColliderProxy& b, PairKind kind, Vec3 point,
                           float order) {
  const bool aFirst = a.id < b.id;
  Touch t{aFirst ? a.id : b.id, aFirst ? b.id : a.id, kind, point, order};
  auto [it, inserted] = current_.try_emplace(keyOf(t.idA, t.idB), t);
  if (!inserted && order < it->second.order) it->second = t;
}

bool ContactTracker::staying(const ColliderProxy& a, const ColliderProxy& b) const {
  const std::uint64_t key = a.id < b.id ? keyOf(a.id, b.id) : keyOf(b.id, a.id);
  return current_.count(key) != 0 && previous_.count(key) != 0;
}

std::vector<PhysicsEvent> ContactTracker::finishStep(const Directory& present) {
  const auto continues = [](const auto& map, std::uint64_t key, PairKind kind) {
    auto it = map.find(key);
    return it != map.end() && it->second.kind == kind;
  };
  std::vector<Touch> exits;
  std::vector<Touch> entries;
  for (const auto& [key, t] : previous_)
    if (t.kind == PairKind::Trigger && !continues(current_, key, t.kind)) exits.push_back(t);
  for (const auto& [key, t] : current_)
    if (!continues(previous_, key, t.kind)) entries.push_back(t);

  std::sort(exits.begin(), exits.end(),
            [](const Touch& l, const Touch& r) { return std::tie(l.idA, l.idB) < std::tie(r.idA, r.idB); });
  std::sort(entries.begin(), entries.end(), [](const Touch& l, const Touch& r) {
    return std::tie(l.order, l.idA, l.idB) < std::tie(r.order, r.idA, r.idB);
  });

  std::vector<PhysicsEvent> events;
  const auto emit = [&](const Touch& t, PhysicsEvent::Type type) {
    auto a = present.find(t.idA);
    auto b = present.find(t.idB);
    // A collider that left the world takes its pairs with it, without an exit.
    if (a == present.end() || b == present.end()) return;
    events.push_back({type, a->second->collider, b->second->collider, bodyObjectOf(*a->second),
                      bodyObjectOf(*b->second), t.point});
  };
  for (const Touch& t : exits) emit(t, PhysicsEvent::Type::TriggerExit);
  for (const Touch& t : entries)
    emit(t,
         t.kind == PairKind::Trigger ? PhysicsEvent::Type::TriggerEnter : PhysicsEvent::Type::CollisionEnter);

  previous_.swap(current_);
  current_.clear();
  return events;
}

}  // namespace engine::physics
