#pragma once
// The bomb an enemy plane carries, hanging under it as its direct child. The plane drops it
// (`Soltar`) when its sensor passes a "SueltaBomba" volume or when it is hit down to four hit
// points; a dropped bomb homes in on "comunJuego" at 15 units per second, whistling and
// spinning, and shows on the radar. A dropped bomb explodes at the first shell; a carried one
// takes three and then explodes under its plane, halving the plane's hit points. Every shell
// hit scores one step. The turret removes a bomb that reaches the cabin (tag "bomba").

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "turret/CabinBomb.h"

namespace torreta {

class Match;
class Enemigo;
class torretaN;

class Bomba : public engine::Component, public CabinBomb {
 public:
  static constexpr float kSpeed = 15.0f;  // units per second while falling
  static constexpr float kSpin = 100.0f;  // degrees per second of the spinning part
  static constexpr int kHitsWhileCarried = 3;

  engine::Ref<engine::SceneObject> torreta;  // "comunJuego", the point the bomb homes in on
  engine::Ref<engine::SceneObject> bombaRotar;
  engine::Ref<engine::SceneObject> insExplosion;
  engine::Ref<Enemigo> scrEnemigo;  // the plane carrying it: the Enemigo on the bomb's parent
  engine::Ref<torretaN> scrTorreta;
  engine::Ref<Match> scrComun;
  int solTarBomba = 0;  // 0 while carried, 1 once dropped
  int numDisparos = 0;  // shell hits so far
  engine::Ref<engine::SceneObject> puntoBomba;
  engine::Ref<engine::SceneObject> puntoRojoPadre;  // "PuntosRadarPadre"
  // The falling sound on the bomb.
  engine::Ref<engine::AudioSource> audioSource;

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

  // Drops the bomb; a second call repeats the steps (the sound restarts, the point is re-seated).
  void Soltar();
  // One frame of the fall.
  void BombaCae();
  // Removes the radar point, if it exists, and the bomb.
  void DestruyeBombas() override;

 private:
  void shellHit();
  void explode();
  bool paused() const;
};

}  // namespace torreta
