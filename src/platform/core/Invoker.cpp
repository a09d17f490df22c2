#include "platform/core/Invoker.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace engine {

void Invoker::add(const Component& owner, std::string name, double firstTime, double period,
                  std::function<void()> fn) {
  entries_.push_back(std::make_unique<Entry>(
      Entry{&owner, owner.lifetime(), std::move(name), firstTime, period, std::move(fn)}));
}

void Invoker::cancel(const Component& owner, std::string_view name) {
  for (auto& e : entries_)
    if (e->owner == &owner && e->name == name) e->cancelled = true;
}

void Invoker::cancelAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) e->cancelled = true;
}

bool Invoker::isPending(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    return !e->cancelled && e->owner == &owner && e->name == name && e->ownerLife->alive;
  });
}

void Invoker::runDue(double now) {
  // Entries added by a tick wait for the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.cancelled) continue;
    if (!e.ownerLife->alive) {
      e.cancelled = true;
      continue;
    }
    if (now + kClockSlack < e.nextTime) continue;
    if (e.period < 0) e.cancelled = true;  // a single call is used up before it runs
    e.nextTime += e.period;
    // Entries are only erased after the pass, so the callable may cancel its own entry.
    e.fn();
  }
  std::erase_if(entries_, [](const auto& e) { return e->cancelled; });
}

std::size_t Invoker::pendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->cancelled; }));
}

}  // namespace engine
