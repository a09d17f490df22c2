#pragma once
// Named clips played on an object, each with its own speed (the simple player: play one clip
// by name; the last play wins). Playing restarts the clip from time 0; a clip that does not
// loop stops at its end and holds its last pose; a looping one plays until stopped or
// replaced. Every track writes its local values, the object's own included. Clip events call
// the operations bound with bindEvent, once per pass. Advanced by the scene's animation system
// (only while active, enabled and started).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipEventHandlers.h"
#include "platform/animation/ClipPlayback.h"
#include "platform/core/Component.h"

namespace engine {

class Animation : public Component {
 public:
  void addClip(ClipRef clip);
  bool hasClip(std::string_view clip) const { return clips_.find(clip) != clips_.end(); }
  // Speed factor of one clip (1 unless set); it applies from the next advance, also mid-play.
  void setClipSpeed(std::string_view clip, float speed);
  float clipSpeed(std::string_view clip) const;
  // Starts the clip from its beginning; false if there is no clip by that name.
  bool play(std::string_view clip);
  void stop();
  bool isPlaying() const;
  bool isPlaying(std::string_view clip) const;
  const std::string& playing() const { return playing_; }
  float time() const { return playback_.time(); }
  void bindEvent(std::string function, std::function<void()> handler);

  void onEnable() override;
  void onDisable() override;

  // Animation system side.
  void advance(float dt);

 private:
  std::map<std::string, ClipRef, std::less<>> clips_;
  std::map<std::string, float, std::less<>> speeds_;
  std::string playing_;
  ClipPlayback playback_;
  ClipEventHandlers handlers_;
  unsigned plays_ = 0;  // counts plays and stops, so event firing notices a restart
};

}  // namespace engine
