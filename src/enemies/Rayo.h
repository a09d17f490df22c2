#pragma once
// The plane's forward sensor, on its child "rayo": a trigger volume reaching ahead. Meeting
// "centroTorre" starts the attack run (with the attack sound); passing a "SueltaBomba" volume
// drops the plane's bomb one time in ten; meeting the boundary sends the plane back toward the
// turret, and four seconds later it homes in on it.

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace torreta {

class AnimacionesN;
class Bomba;
class Enemigo;

class Rayo : public engine::Component {
 public:
  static constexpr float kHomingDelay = 4.0f;

  int limiteOnOff = 0;  // no behaviour reads it
  // The bomb this plane carries, set in the plane's template; a plane without one drops nothing.
  engine::Ref<Bomba> scrBomba;
  // The attack sound on this object.
  engine::Ref<engine::AudioSource> audioSource;

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
  engine::Ref<Enemigo> scrEnemigo() const { return scrEnemigo_; }

 private:
  void attackRun();
  void boundary();
  engine::Sequence Retardo();

  engine::Ref<Enemigo> scrEnemigo_;
  engine::Ref<AnimacionesN> scrAnimacion_;  // no behaviour reads it
};

}  // namespace torreta
