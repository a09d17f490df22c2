/*
 * Gathers the touching pairs of a step and turns the difference from the step before into enter
 * and exit events. Reports go into the current table through touch, one entry for each pair;
 * finishStep compares that table with the previous one, then makes it the previous one. All
 * touches of a step must therefore be in before finishStep runs, and staying is only meaningful
 * between the two.
 */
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
  // The lower id goes first, so that a pair reported from either side lands on the same key.
  const bool aFirst = a.id < b.id;
  Touch t{aFirst ? a.id : b.id, aFirst ? b.id : a.id, kind, point, order};
  auto [kept, inserted] = current_.tryEmplace(keyOf(t.idA, t.idB), t);
  // The earliest report wins; on a tie the first one stays, so the order of calls matters.
  if (!inserted && order < kept->order) *kept = t;
}

// Ignores the kind of touch: a pair that turned from trigger to solid still counts as staying
// here, though finishStep reports an entry for it.
bool ContactTracker::staying(const ColliderProxy& a, const ColliderProxy& b) const {
  const std::uint64_t key = a.id < b.id ? keyOf(a.id, b.id) : keyOf(b.id, a.id);
  return current_.find(key) && previous_.find(key);
}

std::vector<PhysicsEvent> ContactTracker::finishStep(const Directory& present) {
  // A change of kind ends one touch and begins another: trigger to solid gives a trigger exit and
  // a collision entry.
  const auto continues = [](const TouchTable& table, const Touch& t) {
    const Touch* found = table.find(keyOf(t.idA, t.idB));
    return found && found->kind == t.kind;
  };
  std::vector<Touch> exits;
  std::vector<Touch> entries;
  for (const Touch& t : previous_.touches())
    if (t.kind == PairKind::Trigger && !continues(current_, t)) exits.push_back(t);
  for (const Touch& t : current_.touches())
    if (!continues(previous_, t)) entries.push_back(t);

  // Sorting makes the event order independent of the order of reports; ids settle equal times.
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

  // The old table is swapped rather than freed, so its storage serves the next step.
  std::swap(previous_, current_);
  current_.clear();
  return events;
}

std::size_t ContactTracker::TouchTable::firstSlot(std::uint64_t key) const {
  // The mask needs a power-of-two slot count, which tryEmplace keeps by starting at 64 and
  // doubling.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 24) & (slots_.size() - 1);
}

const ContactTracker::Touch* ContactTracker::TouchTable::find(std::uint64_t key) const {
  if (slots_.empty()) return nullptr;
  // Linear probing ends at a free slot, and there is one because at most half are taken.
  for (std::size_t at = firstSlot(key);; at = (at + 1) & (slots_.size() - 1)) {
    const std::int32_t index = slots_[at];
    if (index < 0) return nullptr;
    const Touch& t = touches_[static_cast<std::size_t>(index)];
    if (keyOf(t.idA, t.idB) == key) return &t;
  }
}

// The returned pointer holds only until the next insertion, which may move the touches.
std::pair<ContactTracker::Touch*, bool> ContactTracker::TouchTable::tryEmplace(std::uint64_t key,
                                                                               const Touch& touch) {
  // Grows before probing, as a rehash would invalidate the slot found. With 64 slots the 33rd
  // touch gives 66 > 64 and doubles them to 128.
  if (2 * (touches_.size() + 1) > slots_.size()) rehash(std::max<std::size_t>(64, 2 * slots_.size()));
  std::size_t at = firstSlot(key);
  for (;; at = (at + 1) & (slots_.size() - 1)) {
    const std::int32_t index = slots_[at];
    if (index < 0) break;
    Touch& t = touches_[static_cast<std::size_t>(index)];
    if (keyOf(t.idA, t.idB) == key) return {&t, false};
  }
  slots_[at] = static_cast<std::int32_t>(touches_.size());
  touches_.push_back(touch);
  return {&touches_.back(), true};
}

void ContactTracker::TouchTable::clear() {
  touches_.clear();
  std::fill(slots_.begin(), slots_.end(), -1);
}

// Only the slots are rebuilt; the touches keep their places, so their indices stay right.
void ContactTracker::TouchTable::rehash(std::size_t slots) {
  slots_.assign(slots, -1);
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    std::size_t at = firstSlot(keyOf(touches_[i].idA, touches_[i].idB));
    while (slots_[at] >= 0) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = static_cast<std::int32_t>(i);
  }
}

}  // namespace engine::physics
