#pragma once
// Where a voice is in its clip, on the game clock. The position advances by `pitch` clip
// seconds per second of game time; re-basing it before a pitch or loop change keeps the part
// already played, so a pitch change affects only what is left.

#include <cmath>

#include "platform/core/Time.h"

namespace engine {

class Playhead {
 public:
  Playhead() = default;
  Playhead(double clipLength, double now) : length_(clipLength), since_(now) {}

  double length() const { return length_; }
  // Clip seconds played since the start, not wrapped for a looping voice.
  double position(double now, float pitch) const { return offset_ + (now - since_) * pitch; }
  // True once a single pass is over (with the clock's slack, so that a 1 s clip at pitch 1
  // ends on frame 60 at 60 frames per second).
  bool passEnded(double now, float pitch) const {
    return position(now, pitch) + kClockSlack * pitch >= length_;
  }
  // Carries on from here; `wrap` folds the position into the current pass of a looping voice.
  void rebase(double now, float pitch, bool wrap) {
    double p = position(now, pitch);
    if (wrap && length_ > 0) p = std::fmod(p, length_);
    offset_ = p;
    since_ = now;
  }

 private:
  double length_ = 0;
  double since_ = 0;
  double offset_ = 0;
};

}  // namespace engine
