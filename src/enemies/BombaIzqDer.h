#pragma once
// The side bomber's bomb (tag "bombaIzqDer"): falling from the moment it is released, it homes
// in on "comunJuego" at 10 units per second, whistling and spinning, and shows on the radar. It
// stands still while the game is paused. One shell explodes it and scores one step; the turret
// removes it when it reaches the cabin.

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "turret/CabinBomb.h"

namespace torreta {

class Match;
class torretaN;

class BombaIzqDer : public engine::Component, public CabinBomb {
 public:
  static constexpr float kSpeed = 10.0f;  // units per second
  static constexpr float kSpin = 100.0f;  // degrees per second of the spinning part

  engine::Ref<engine::SceneObject> torreta;  // "comunJuego"
  engine::Ref<engine::SceneObject> bombaRotar;
  engine::Ref<engine::SceneObject> insExplosion;
  engine::Ref<torretaN> scrTorreta;
  engine::Ref<Match> scrComun;
  engine::Ref<engine::SceneObject> puntoBomba;
  engine::Ref<engine::SceneObject> puntoRojoPadre;  // "PuntosRadarPadre"
  // The falling sound on the bomb.
  engine::Ref<engine::AudioSource> audioSource;

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

  // Starts the falling sound and seats the radar point; runs when the bomb starts.
  void SoltarInstancia();
  // One frame of the fall.
  void BombaCae();
  // Removes the radar point, if it exists, and the bomb.
  void DestruyeBombas() override;
};

}  // namespace torreta
