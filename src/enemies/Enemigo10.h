#pragma once
// The boss of every tenth level (tag "enemigo10"). It circles the centre of the world at 10
// degrees per second and drops a boss bomb (`Bomba10`) every few seconds. It takes 100 shell
// hits: every fifth costs one of its 20 energy points and every third point lost sets another
// fire burning on it. At the last point it clears the enemy bullets in the air, pays a bonus of
// 5000, sweeps the sky with the level cleanup volume and falls; when its falling sound has
// played out the next level starts. If the player has no lives left it stops bombing and flies
// off. It keeps circling and bombing while the game is paused.

#include <vector>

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

class Enemigo10 : public engine::Component {
 public:
  static constexpr int kEnergy = 20;
  static constexpr int kHitsPerPoint = 5;
  static constexpr int kPointsPerFire = 3;
  static constexpr float kBarPerPoint = 0.05f;
  static constexpr int kBonus = 5000;
  static constexpr float kCircling = 10.0f;       // degrees per second about the world's vertical
  static constexpr float kFlyOff = 20.0f;         // units per second, to its left
  static constexpr float kPropellerSpeed = 1000;  // degrees per second
  static constexpr float kFirstBombDelay = 2.0f;

  engine::AudioClipRef audCae;                  // falling; its length also times the start of the next level
  engine::Ref<engine::SceneObject> explosion;   // no behaviour reads it
  engine::Ref<engine::SceneObject> bombaOnOff;  // the bomb shown under the boss before a drop
  engine::Template instaBomba;
  engine::Template instaFuego;
  engine::Ref<BarraAvion> scrBarraEner;
  engine::Ref<engine::SceneObject> elice;
  engine::Ref<Match> scrComun;
  float energiaBarra = 1.0f;
  int energiaCoun = kEnergy;
  int numeroDispa = 0;                         // shell hits toward the next energy point, 0..4
  int numeroBomba = 0;                         // energy points lost since the last fire, 0..2
  engine::Ref<engine::SceneObject> objetivo1;  // "comunJuego"
  engine::Ref<engine::SceneObject> testPuntos;
  std::vector<engine::Ref<engine::SceneObject>> bombas;

  // The boss's own rigid body and engine sound (on its root).
  engine::Ref<engine::RigidBody> cuerpo;
  engine::Ref<engine::AudioSource> audioSource;

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

  // 2 s after the start, begins the bombing loop.
  engine::Sequence Retardo();
  // One bomb cycle, which starts the next.
  engine::Sequence RetardoBomba();
  // Starts a second bombing loop beside the first.
  void Bomba();
  // After the destruction: waits out the falling sound, starts the next level, removes the boss.
  engine::Sequence Retardo1();

 private:
  void shellHit(engine::SceneObject& shell);
  void setFire(const engine::SceneObject& shell);
  void destruction();
  void clearEnemyBullets();
  bool playerOut() const;
};

}  // namespace torreta
