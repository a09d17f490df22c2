/*
 * Drives a bomb that has no carried state. onStart looks up its goal, the score keeper and the
 * turret that holds the pause flag; each update then steers the bomb and spins it. A shell, the
 * cleanup sweep or a call to DestruyeBombas ends it.
 */
#include "enemies/Bomba10.h"

#include "base/Match.h"
#include "base/SceneContract.h"
#include "enemies/BombHoming.h"
#include "enemies/EnemyKind.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::SceneObject;

void Bomba10::onStart() {
  torreta = find(names::kComunJuego.name);
  if (torreta) scrComun = torreta->get<Match>();
  if (SceneObject* turret = find(names::kTorreta.name)) scrTorreta = turret->get<torretaN>();
}

void Bomba10::onUpdate() {
  if ((scrTorreta && scrTorreta->btnPausaOnOff != 0) || !torreta) return;
  const float dt = time().deltaTime();
  bombs::homeIn(object(), torreta->position(), kSpeed, dt);
  // Added after the homing turn: 3 degrees in a 0.02 s frame.
  object().rotate({0, kSpin * dt, 0});
}

void Bomba10::onTriggerEnter(engine::Collider& other) {
  // Keeps a second contact from scoring again once the bomb is marked as removed.
  if (object().removed()) return;
  const SceneObject& otro = other.object();
  if (otro.hasTag(tags::kBala)) {
    if (scrComun) {
      scrComun->SumaPuntos();
      ++scrComun->tally.bombs;
    }
    if (insExplosion) {
      // Detached first, because as a child the explosion would be removed along with the bomb.
      insExplosion->setParentKeepWorld(nullptr);
      insExplosion->setActive(true);
    }
    object().remove();
  }
  if (enemyKind::isCleanupSweep(otro)) object().remove();
}

void Bomba10::DestruyeBombas() {
  object().remove();
}

}  // namespace torreta
