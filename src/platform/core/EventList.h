#pragma once
// A list of handlers bound in a scene's builder, raised together: what an editor-bound event
// of a component is.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class EventList {
 public:
  void add(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
  void invoke() const {
    // A copy: a handler may bind more handlers.
    const std::vector<std::function<void()>> now = handlers_;
    for (const auto& h : now) h();
  }
  bool empty() const { return handlers_.empty(); }

 private:
  std::vector<std::function<void()>> handlers_;
};

}  // namespace engine
