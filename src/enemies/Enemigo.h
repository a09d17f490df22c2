#pragma once
// The enemy plane of the game scene. It starts at a random point of the sky, flies straight to
// the boundary, turns back toward the turret, dives on "objetivo2" firing its guns, breaks away
// with a random manoeuvre and repeats, until it is shot down (eight hits) or swept away.
// `inteligencia` holds the behaviour state (`Estado`); the forward sensor `Rayo` switches
// states.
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

class BarraAvion;
class Match;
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

  // The behaviour states of `inteligencia`.
  enum Estado : int {
    kEntrada = 0,      // entry flight, straight ahead to the boundary
    kRegreso = 1,      // back toward the turret after the boundary, after manoeuvre 0 or 1
    kAtaque = 2,       // attack run on "objetivo2", guns in range
    kEscape = 3,       // break-away after the run, then a manoeuvre
    kRegresoGiro = 4,  // back toward the turret after a climbing left turn
    kRegresoLoop = 5,  // back toward the turret after a loop, turning more slowly
  };
  // The break-away manoeuvres of `aleatorio`; they also choose the return state.
  enum Maniobra : int {
    kRecta = 0,          // none: straight on
    kGiroDerecha = 1,    // a right turn
    kGiroIzquierda = 2,  // a climbing left turn
    kLoop = 3,           // a loop
  };
  // The phases of the break-away in `pausaInteli`.
  enum FaseEscape : int {
    kEscapeEmpieza = 0,   // the run has just ended: draw how long to fly straight
    kEscapeRecta = 1,     // flying straight until then
    kEscapeManiobra = 2,  // the drawn manoeuvre
  };
  // `spidGiro`: the return flight flies ahead until the sensor, a while after the boundary,
  // sets kSpidPersigue; from then on it homes in on the turret.
  enum SpidGiro : int {
    kSpidInicio = 20,     // as the plane starts
    kSpidTrasLimite = 5,  // the boundary has just turned it back
    kSpidPersigue = 30,   // homing in on the turret
  };

  int para = 0;
  int paraImpulso = 0;
  int spidGiro = kSpidInicio;
  float tiempoRandom = 0;
  engine::Ref<engine::SceneObject> alaDer;
  engine::Ref<engine::SceneObject> alaIzq;
  engine::Ref<engine::SceneObject> avionTrozo;
  engine::Ref<engine::SceneObject> avionEntero;
  engine::Ref<engine::SceneObject> todoTrozos;
  engine::Ref<engine::SceneObject> animaAvion;
  engine::Ref<engine::SceneObject> elice;
  int alaAoB = 0;
  int direccion = 0;  // no behaviour reads it
  engine::Ref<engine::SceneObject> dispaDer;
  engine::Ref<engine::SceneObject> dispaIzq;
  engine::Template bala;
  engine::Ref<engine::SceneObject> explosion;
  engine::Ref<engine::SceneObject> fuego;
  int disparoOnOff = 1;
  int balaOnOff = 1;  // no behaviour reads it
  engine::Ref<engine::SceneObject> balaSimulaIzq;
  engine::Ref<engine::SceneObject> balaSimulaDer;
  int balaRetardo = 0;
  int pausaInteli = kEscapeEmpieza;
  engine::Ref<engine::SceneObject> energia;  // no behaviour reads it
  float energiaBarra = 1.0f;
  engine::Ref<engine::SceneObject> comun;
  engine::Ref<engine::SceneObject> torretaPausa;
  engine::Ref<BarraAvion> scrBarraEner;
  engine::Ref<Rayo> scrRayo;
  engine::Ref<engine::SceneObject> sigueObjetivo;  // no behaviour reads it
  engine::Ref<Match> scrComunJuego;
  engine::Ref<torretaN> scrTorreta;
  engine::Ref<engine::SceneObject> objetivo2;
  engine::Ref<engine::SceneObject> puntoRojo;
  engine::Ref<engine::SceneObject> puntoRojoPadre;
  float energiaCoun = kHitPoints;
  int inteligencia = kEntrada;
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
  int aleatorio = kRecta;
  engine::Ref<engine::SceneObject> avionCollider;

  // The plane's own rigid body and engine sound (on its root).
  engine::Ref<engine::RigidBody> cuerpo;
  engine::Ref<engine::AudioSource> audioSource;

  // Engine hooks.
  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;

  // Flight.
  // Whether the return flight homes in on the turret yet (see `SpidGiro`).
  bool persigueTorreta() const { return spidGiro == kSpidPersigue; }
  void MoverUpdate();
  void Intelijencia_0();
  void Intelijencia_1();
  void Intelijencia_2();
  void Intelijencia_3();
  void Intelijencia_4();
  void Intelijencia_5();
  engine::Sequence Inte_3(int valor);
  void JiroAnimacion() {}
  void DetecEnemigo() {}
  // Plays a clip on `animaAvion`, if it has one by that name.
  void playClip(const char* clip, float speed = -1.0f);

  // Damage and removal.
  void RestaVidas();
  engine::Sequence TodosTrozos();
  void DestruirAvion();
  // True once the break-up has run; it runs once per plane.
  bool brokenUp() const { return brokenUp_; }

  // Gunfire.
  engine::Sequence Disparar();

 private:
  void lookUpReferences();
  void seatRadarPoint();
  void moveRadarPoint();
  void runState();
  void returnFlight(float turnFactor);
  void endAttackRun();
  void gunWindow(float distance);
  void breakUp();
  void loosen(engine::Ref<engine::SceneObject> group, float force);
  void removeRadarPoint();
  bool paused() const;

  bool brokenUp_ = false;
};

}  // namespace torreta
