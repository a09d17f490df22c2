/*
 * Moves a playhead through a clip and returns the stretches crossed, cut at each wrap so that no
 * span runs backwards.
 */
#include "platform/animation/ClipPlayback.h"

#include <algorithm>

namespace engine {

void ClipPlayback::start(ClipRef clip) {
  clip_ = std::move(clip);
  time_ = 0;
  passes_ = 0;
  finished_ = false;
}

std::vector<ClipPlayback::Span> ClipPlayback::advance(float dt) {
  std::vector<Span> spans;
  if (dt <= 0 || finished_) return spans;
  if (!clip_) {
    time_ += dt;
    return spans;
  }
  const float length = std::max(clip_->length, 0.0f);
  float left = dt;
  while (left > 0 && static_cast<int>(spans.size()) < kMaxPassesPerAdvance) {
    // With a looping clip of length 1 at 0.8, a dt of 0.5 gives the span 0.8 to 1, then 0 to 0.3.
    const float toEnd = length - time_;
    if (left < toEnd) {
      spans.push_back({time_, time_ + left, false});
      time_ += left;
      return spans;
    }
    spans.push_back({time_, length, true});
    left -= toEnd;
    ++passes_;
    if (!clip_->loop || length <= 0) {
      time_ = length;
      finished_ = true;
      return spans;
    }
    time_ = 0;
  }
  return spans;
}

bool spanContains(const ClipPlayback::Span& span, const ClipEvent& event) {
  if (event.time < span.from) return false;
  // The end is normally left out, so an event on the border of two advances fires once, in the
  // later one.
  return event.time < span.to || (span.endsPass && event.time <= span.to);
}

}  // namespace engine
