#pragma once
// Named clips played on an object, each with its own speed (the simple player: play one clip
// by name; the last play wins).

#include <map>
#include <string>
#include <string_view>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Component.h"

namespace engine {

class Animation : public Component {
 public:
  void addClip(ClipRef clip);
  void setClipSpeed(std::string_view clip, float speed);
  float clipSpeed(std::string_view clip) const;
  // Starts the clip from its beginning; false if there is no clip by that name.
  bool play(std::string_view clip);
  void stop();
  bool isPlaying() const;
  bool isPlaying(std::string_view clip) const;
  const std::string& playing() const { return playing_; }

  void onEnable() override;
  void onDisable() override;

  // Animation system side.
  void advance(float dt);

 private:
  std::map<std::string, ClipRef, std::less<>> clips_;
  std::map<std::string, float, std::less<>> speeds_;
  std::string playing_;
  float time_ = 0;
};

}  // namespace engine
