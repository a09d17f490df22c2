#pragma once
// The player's shell, tagged "bala": flies straight ahead at 100 units per second; scores on
// planes and the boss, types letters on the in-world keyboard, ends at the boundary.

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace torreta {

class Match;

class Bala : public engine::Component {
 public:
  static constexpr float kSpeed = 100.0f;

  engine::Ref<engine::SceneObject> explosion;
  engine::Ref<Match> scrComun;
  engine::AudioClipRef audCae;  // not used

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  void explodeHere();
};

}  // namespace torreta
