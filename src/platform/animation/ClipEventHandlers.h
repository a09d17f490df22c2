#pragma once
// The operations that clip events call, bound by function name on a player. An event whose
// name has no handler is logged once per name and otherwise ignored.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/ClipPlayback.h"

namespace engine {

class ClipEventHandlers {
 public:
  // Replaces any handler bound to the same name.
  void bind(std::string function, std::function<void()> handler);
  void unbind(std::string_view function);
  bool bound(std::string_view function) const { return handlers_.find(function) != handlers_.end(); }

  // Calls, in time order, the handlers of the events of `clip` that lie in `spans`. Before each
  // call it asks `keepGoing`; once that reads false (a handler removed, disabled or restarted
  // the player) the rest is dropped.
  void fire(const AnimationClip& clip, const std::vector<ClipPlayback::Span>& spans,
            const std::function<bool()>& keepGoing);

 private:
  void call(const AnimationClip& clip, const ClipEvent& event);

  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
