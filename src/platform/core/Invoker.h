#pragma once
// Repeating calls by name, per component: a single delayed call or a repeating one with a first
// delay and a period. Every call adds an entry of its own (names may repeat); ticks fall at
// delay + k * period on the game clock, at most one per entry per frame; a cancel takes effect
// at once, also from inside a tick. Entries end with their component (its removal or the scene's
// end); while it is disabled or its object inactive they keep running, as timers do.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Component;

class Invoker {
 public:
  void add(const Component& owner, std::string name, double firstTime, double period,
           std::function<void()> fn);
  void cancel(const Component& owner, std::string_view name);
  void cancelAll(const Component& owner);
  bool isPending(const Component& owner, std::string_view name) const;
  void runDue(double now);
  std::size_t pendingCount() const;

 private:
  struct Entry {
    const Component* owner;
    std::shared_ptr<Lifetime> ownerLife;
    std::string name;
    double nextTime;
    double period;  // below 0: a single call
    std::function<void()> fn;
    bool cancelled = false;
  };
  std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace engine
