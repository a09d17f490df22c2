/*
 * Maps event names to handlers and calls those whose events time has just crossed. fire() gathers
 * and sorts the events of one span at a time and passes each to call() while keepGoing allows. A
 * name without a usable handler is remembered in reportedMissing_, which keeps the warning from
 * repeating every pass.
 */
#include "platform/animation/ClipEventHandlers.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

void ClipEventHandlers::bind(std::string function, std::function<void()> handler) {
  handlers_[std::move(function)] = std::move(handler);
}

void ClipEventHandlers::unbind(std::string_view function) {
  if (auto it = handlers_.find(function); it != handlers_.end()) handlers_.erase(it);
}

void ClipEventHandlers::fire(const AnimationClip& clip, const std::vector<ClipPlayback::Span>& spans,
                             const std::function<bool()>& keepGoing) {
  if (clip.events.empty()) return;
  std::vector<const ClipEvent*> due;
  // Sorted per span, not overall, because a loop wraps: spans 0.8 to 1 and 0 to 0.2 fire an event
  // at 0.9 before one at 0.1.
  for (const ClipPlayback::Span& span : spans) {
    due.clear();
    for (const ClipEvent& e : clip.events)
      if (spanContains(span, e)) due.push_back(&e);
    std::stable_sort(due.begin(), due.end(),
                     [](const ClipEvent* a, const ClipEvent* b) { return a->time < b->time; });
    for (const ClipEvent* e : due) {
      // The previous handler may have destroyed this object, so a false answer returns without
      // touching a member.
      if (!keepGoing()) return;
      call(clip, *e);
    }
  }
}

void ClipEventHandlers::call(const AnimationClip& clip, const ClipEvent& event) {
  auto it = handlers_.find(event.function);
  if (it != handlers_.end() && it->second) {
    // A handler may rebind itself; call a copy.
    const std::function<void()> handler = it->second;
    handler();
    return;
  }
  if (reportedMissing_.insert(event.function).second)
    logWarning("clip \"" + clip.name + "\": no handler is bound for event \"" + event.function + "\"");
}

}  // namespace engine
