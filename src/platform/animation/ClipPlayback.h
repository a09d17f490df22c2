#pragma once
// Where a player stands in one clip and how time moves it: a looping clip wraps round, any
// other stops at its end and holds there. Advancing reports the spans of clip time crossed,
// one per pass, so that events and root motion see every pass even when one frame jumps over
// several loops.

#include <vector>

#include "platform/animation/AnimationClip.h"

namespace engine {

class ClipPlayback {
 public:
  // A stretch of clip time crossed by one advance, within one pass.
  struct Span {
    float from;
    float to;
    bool endsPass;  // `to` is the clip's end: events at exactly the length belong to this span
  };

  // Puts the playhead at time 0 of `clip` (null: a clip-less state whose time just runs).
  void start(ClipRef clip);
  const ClipRef& clip() const { return clip_; }
  float time() const { return time_; }
  int completedPasses() const { return passes_; }
  // A clip that does not loop has reached its end.
  bool finished() const { return finished_; }

  // Moves on by `dt` clip seconds (a negative dt counts as 0) and returns the spans crossed.
  std::vector<Span> advance(float dt);

 private:
  // A pathological clip (a length near 0 with a long frame) would wrap without end.
  static constexpr int kMaxPassesPerAdvance = 10000;

  ClipRef clip_;
  float time_ = 0;
  int passes_ = 0;
  bool finished_ = false;
};

// True when `event` lies in `span`: from <= time < to, or time == to for a span that ends its pass.
bool spanContains(const ClipPlayback::Span& span, const ClipEvent& event);

}  // namespace engine
