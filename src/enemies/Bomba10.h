#pragma once
// The boss's bomb (tag "bomba10"): homes in on "comunJuego" at 10 units per second from its
// first frame, spinning about its own up axis, and stands still while the game is paused. One
// shell explodes it and scores one step; it has no radar point. The turret removes it when it
// reaches the cabin.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "turret/CabinBomb.h"

namespace torreta {

class Match;
class torretaN;

class Bomba10 : public engine::Component, public CabinBomb {
 public:
  static constexpr float kSpeed = 10.0f;  // units per second
  static constexpr float kSpin = 150.0f;  // degrees per second about its own up axis

  engine::Ref<engine::SceneObject> torreta;  // "comunJuego"
  engine::Ref<engine::SceneObject> insExplosion;
  engine::Ref<torretaN> scrTorreta;
  engine::Ref<Match> scrComun;

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

  // Removes the bomb.
  void DestruyeBombas() override;
};

}  // namespace torreta
