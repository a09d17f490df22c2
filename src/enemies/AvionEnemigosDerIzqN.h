#pragma once
// A side bomber. It takes a random bearing, distance and speed from the placement line
// ("LineaAvionPrueba" turned, "Linea" under it), circles the centre of the world, copies of the
// right-hand template "AvionEnemigoDer" one way and all others the other, and releases a bomb
// of its own kind (`BombaIzqDer`) every 10 to 19 seconds. Four shell hits bring it down: smoke at
// the second, then at the fourth it breaks, falls while still circling, and five seconds later
// it is counted and removed. It has no guns.

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace torreta {

class BarraAvion;
class Match;

class AvionEnemigosDerIzqN : public engine::Component {
 public:
  static constexpr const char* kRightHandCopy = "AvionEnemigoDer(Clone)";
  static constexpr float kHitLife = 0.25f;        // life one shell takes
  static constexpr float kPropellerSpeed = 1000;  // degrees per second
  static constexpr float kRadarScale = 1.6f;
  static constexpr float kFallImpulse = 20.0f;
  static constexpr float kFallTorque = 100.0f;
  static constexpr float kCountDelay = 5.0f;

  engine::Ref<engine::SceneObject> explosion;  // its child "explosion"
  engine::Ref<engine::SceneObject> triger;     // its child "triger"
  engine::Ref<engine::SceneObject> elice;      // may be absent
  engine::Ref<engine::SceneObject> humo;
  engine::Ref<engine::SceneObject> lineaPadre;  // "LineaAvionPrueba"
  engine::Ref<engine::SceneObject> lineaPosi;   // "Linea"
  engine::Ref<engine::SceneObject> avionTrozo;
  engine::Ref<engine::SceneObject> avionEntero;
  int speed = 0;      // degrees per second
  int direccion = 0;  // +1 for a copy of the right-hand template, -1 otherwise
  int morirOn = 1;    // 1 until the destruction has run
  float vida = 1.0f;
  engine::Ref<BarraAvion> scrBarraEner;
  engine::Template insBomba;
  engine::Ref<engine::SceneObject> armaBomba;  // where bombs are released
  float aleTime = 0;                           // delay to the next bomb, 10..19 s
  engine::Ref<engine::SceneObject> puntoRojo;
  engine::Ref<engine::SceneObject> puntoRojoPadre;  // "PuntosRadarPadre"
  engine::Ref<Match> scrComunJuego;

  // The bomber's own rigid body, hit collider and engine sound (on its root).
  engine::Ref<engine::RigidBody> cuerpo;
  engine::Ref<engine::Collider> colisionador;
  engine::Ref<engine::AudioSource> audioSource;

  void onStart() override;
  void onUpdate() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onTriggerEnter(engine::Collider& other) override;

  // Draws the next delay and schedules one InstanciaBomba after it.
  void SoltarOtraBomba();
  // Releases a bomb and, while the bomber has life, schedules the next.
  void InstanciaBomba();
  // The destruction; runs once.
  void Morrir();
  // 5 s after the destruction: the count and the removal.
  engine::Sequence Retardo();

 private:
  void lookUpReferences();
  void takePosition();
  void shellHit();
  void removeRadarPoint();
};

}  // namespace torreta
