#pragma once
// A practice target plane. At start it swings the mount "LineaAvionPrueba" to a random bearing,
// takes its place 60..129 units out along the mount "Linea" and leaves it; then it circles the
// world's vertical axis, faster on the inner circles, until a shell hits it. The hit breaks it
// up once: the broken model shows, it falls under an impulse, explodes, tells the practice
// controller and is removed five seconds later.

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace torreta {

class EscenaPracticasN;

class AvionPruebasN : public engine::Component {
 public:
  static constexpr float kPropellerSpeed = 1000.0f;  // degrees per second
  static constexpr float kFallImpulse = 20.0f;
  static constexpr float kSpinTorque = 100.0f;
  static constexpr float kRemoveAfter = 5.0f;

  engine::Ref<engine::SceneObject> explosion;  // the child "explosion", found at start
  engine::Ref<engine::SceneObject> triger;     // the child "triger", found at start
  engine::Ref<engine::SceneObject> elice;      // optional
  engine::Ref<engine::SceneObject> humo;
  engine::Ref<engine::SceneObject> lineaPadre;  // "LineaAvionPrueba"
  engine::Ref<engine::SceneObject> lineaPosi;   // "Linea"
  engine::Ref<engine::SceneObject> avionTrozo;
  engine::Ref<engine::SceneObject> avionEntero;
  int speed = 0;      // degrees per second about the world's vertical axis
  int direccion = 0;  // +1 or -1
  engine::Ref<EscenaPracticasN> scrEscenaPractica;
  int morirOn = 0;  // 1 while the plane can still be hit

  // The engine sound, the collider and the body on the plane's own object, taken at start.
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Collider> avionCollider;
  engine::Ref<engine::RigidBody> cuerpo;

  void onStart() override;
  void onUpdate() override;
  void onCollisionEnter(const engine::Collision& collision) override;

  engine::Sequence Morrir();

 private:
  void placeOnCircle();
};

}  // namespace torreta
