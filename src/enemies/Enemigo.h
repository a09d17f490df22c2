#pragma once
// The enemy plane of the game scene. It starts at a random point of the sky, flies straight to
// the boundary, turns back toward the turret, dives on "objetivo2" firing its guns, breaks away
// with a random manoeuvre and repeats, until it is shot down (eight hits) or swept away.
// `inteligencia` holds the behaviour state (0 entry flight, 1/4/5 return, 2 attack run,
// 3 break-away); the forward sensor `Rayo` switches states.
// Split over Enemigo.cpp (set-up, frame order, flight states), EnemigoManiobras.cpp (the
// break-away), EnemigoDanos.cpp (damage, break-up, removal) and EnemigoDisparo.cpp (the guns).

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/physics/RigidBody.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;

class BarraAvion;
class ComunJuego;
class Rayo;
class torretaN;

class Enemigo : public engine::Component {
 public:
  static constexpr float kHitPoints = 8.0f;
  static constexpr float kEntrySpeed = 20.0f;
  static constexpr float kReturnSpeed = 30.0f;
  static constexpr float kAttackSpeed = 20.0f;
  static constexpr float kBreakAwaySpeed = 30.0f;
  static constexpr float kGunBandNear = 10.0f;
  static constexpr float kGunBandFar = 50.0f;
  static constexpr float kFallImpulse = 500.0f;

  int para = 0;
  int paraImpulso = 0;
  int spidGiro = 20;
  float tiempoRandom = 0;
  Ref<SceneObject> alaDer;
  Ref<SceneObject> alaIzq;
  Ref<SceneObject> avionTrozo;
  Ref<SceneObject> avionEntero;
  Ref<SceneObject> todoTrozos;
  Ref<SceneObject> animaAvion;
  Ref<SceneObject> elice;
  int alaAoB = 0;
  int direccion = 0;  // no behaviour reads it
  Ref<SceneObject> dispaDer;
  Ref<SceneObject> dispaIzq;
  engine::Template bala;
  Ref<SceneObject> explosion;
  Ref<SceneObject> fuego;
  int disparoOnOff = 1;
  int balaOnOff = 1;  // no behaviour reads it
  Ref<SceneObject> balaSimulaIzq;
  Ref<SceneObject> balaSimulaDer;
  int balaRetardo = 0;
  int pausaInteli = 0;
  Ref<SceneObject> energia;  // no behaviour reads it
  float energiaBarra = 1.0f;
  Ref<SceneObject> comun;
  Ref<SceneObject> torretaPausa;
  Ref<BarraAvion> scrBarraEner;
  Ref<Rayo> scrRayo;
  Ref<SceneObject> sigueObjetivo;  // no behaviour reads it
  Ref<ComunJuego> scrComunJuego;
  Ref<torretaN> scrTorreta;
  Ref<SceneObject> objetivo2;
  Ref<SceneObject> puntoRojo;
  Ref<SceneObject> puntoRojoPadre;
  float energiaCoun = kHitPoints;
  int inteligencia = 0;
  float posiZ = 0;
  float posiZ1 = 0;  // no behaviour reads it
  float posiX = 0;
  float posiX1 = 0;  // no behaviour reads it
  float posiY = 0;
  int posiInicio = 0;
  double tiempo = 0;
  engine::AudioClipRef audCae;
  engine::AudioClipRef motor;  // no behaviour reads it
  float jiroSpeed = 0;
  float speedJiro = 1.0f;
  int aleatorio = 0;
  Ref<SceneObject> avionCollider;

  // The plane's own rigid body and engine sound (on its root).
  Ref<engine::RigidBody> cuerpo;
  Ref<engine::AudioSource> audioSource;

  // Engine hooks.
  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;

  // Flight.
  void MoverUpdate();
  void Intelijencia_0();
  void Intelijencia_1();
  void Intelijencia_2();
  void Intelijencia_3();
  void Intelijencia_4();
  void Intelijencia_5();
  Sequence Inte_3(int valor);
  void JiroAnimacion() {}
  void DetecEnemigo() {}
  // Plays a clip on `animaAvion`, if it has one by that name.
  void playClip(const char* clip, float speed = -1.0f);

  // Damage and removal.
  void RestaVidas();
  Sequence TodosTrozos();
  void DestruirAvion();
  // True once the break-up has run; it runs once per plane.
  bool brokenUp() const { return brokenUp_; }

  // Gunfire.
  Sequence Disparar();

 private:
  void lookUpReferences();
  void seatRadarPoint();
  void moveRadarPoint();
  void runState();
  void returnFlight(float turnFactor);
  void endAttackRun();
  void gunWindow(float distance);
  void breakUp();
  void loosen(Ref<SceneObject> group, float force);
  void removeRadarPoint();
  bool paused() const;

  bool brokenUp_ = false;
};

}  // namespace torreta
