/*
 * Keeps a scene's animators and clip players in one list sorted by object id and advances them in
 * that order. While the loop in advance() runs the list never changes size: leavers are nulled in
 * place and newcomers wait in joining_, and both are settled once it ends. Outside it, add and
 * remove take effect at once.
 */
#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"

namespace engine {

void AnimationSystem::add(Animator& a) {
  insert({&a, &a, nullptr});
}
void AnimationSystem::remove(Animator& a) {
  erase(a);
}
void AnimationSystem::add(Animation& a) {
  insert({&a, nullptr, &a});
}
void AnimationSystem::remove(Animation& a) {
  erase(a);
}

std::size_t AnimationSystem::size() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.component; }) +
         joining_.size();
}

bool AnimationSystem::before(const Entry& a, const Entry& b) {
  return a.component->object().id() < b.component->object().id();
}

void AnimationSystem::insert(Entry entry) {
  // Drops an earlier entry first, so adding a component twice leaves it a single live entry.
  erase(*entry.component);
  if (advancing_) {
    joining_.push_back(entry);
    return;
  }
  // After every entry of the same object or an earlier one: build order, then join order.
  entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry, before), entry);
}

void AnimationSystem::erase(const Component& component) {
  std::erase_if(joining_, [&](const Entry& e) { return e.component == &component; });
  for (Entry& e : entries_)
    if (e.component == &component) e.component = nullptr;
  if (!advancing_) std::erase_if(entries_, [](const Entry& e) { return !e.component; });
}

void AnimationSystem::advance(float dt) {
  advancing_ = true;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry e = entries_[i];
    if (!e.component || !e.component->started() || !e.component->isActiveAndEnabled()) continue;
    if (e.animator) e.animator->advance(dt);
    if (e.player) e.player->advance(dt);
  }
  advancing_ = false;
  // Nulled entries must go before insert() runs, because before() reads the component of each
  // entry it compares.
  std::erase_if(entries_, [](const Entry& e) { return !e.component; });
  std::vector<Entry> joined;
  // Emptied by the swap, since insert() calls erase(), which edits joining_.
  joined.swap(joining_);
  for (const Entry& e : joined) insert(e);
}

}  // namespace engine
