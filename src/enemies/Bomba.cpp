/*
 * Takes a plane's bomb through two states held in solTarBomba, carried and dropped. onStart has to
 * run while the bomb is still the plane's child, since it finds the plane through the parent and
 * Soltar cuts that link. Once dropped, each update makes a homing step and moves the radar point
 * along. Shell hits score in both states but end the bomb after different numbers, and the cleanup
 * sweep removes it in either.
 */
#include "enemies/Bomba.h"

#include "base/Match.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "enemies/BarraAvion.h"
#include "enemies/BombHoming.h"
#include "enemies/Enemigo.h"
#include "enemies/EnemyKind.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/store/SettingsStore.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::SceneObject;

void Bomba::onStart() {
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
  torreta = find(names::kComunJuego.name);
  if (torreta) scrComun = torreta->get<Match>();
  if (SceneObject* turret = find(names::kTorreta.name)) scrTorreta = turret->get<torretaN>();
  if (SceneObject* plane = object().parent()) scrEnemigo = plane->get<Enemigo>();
  puntoRojoPadre = find(names::kPuntosRadarPadre.name);
}

void Bomba::onUpdate() {
  if (solTarBomba == 1) BombaCae();
}

void Bomba::Soltar() {
  solTarBomba = 1;
  // Keeping the world transform makes the fall begin at the spot where the bomb hung.
  object().setParentKeepWorld(nullptr);
  if (audioSource) audioSource->play();
  if (puntoBomba && puntoRojoPadre) {
    bombs::seatOnRadar(*puntoBomba, *puntoRojoPadre);
    // Straight to where the bomb is, so the point never shows, nor meets the sweep, at the centre.
    bombs::followOnRadar(*puntoBomba, *puntoRojoPadre, object().position());
  }
  if (audioSource) audioSource->setVolume(settings().getFloat(keys::kAudioBombaCae));
}

bool Bomba::paused() const {
  return scrTorreta && scrTorreta->btnPausaOnOff != 0;
}

void Bomba::BombaCae() {
  // During a pause the whole step is skipped, so the bomb, its spin and its radar point hold still
  // together.
  if (paused() || !torreta) return;
  const float dt = time().deltaTime();
  bombs::homeIn(object(), torreta->position(), kSpeed, dt);
  if (bombaRotar) bombaRotar->rotate({0, 0, kSpin * dt});
  if (puntoBomba && puntoRojoPadre) bombs::followOnRadar(*puntoBomba, *puntoRojoPadre, object().position());
}

void Bomba::onTriggerEnter(engine::Collider& other) {
  if (object().removed()) return;
  const SceneObject& otro = other.object();
  if (otro.hasTag(tags::kBala)) shellHit();
  // shellHit may just have removed the bomb, so removal is tested again before the sweep is
  // considered.
  if (!object().removed() && enemyKind::isCleanupSweep(otro)) DestruyeBombas();
}

void Bomba::shellHit() {
  ++numDisparos;
  if (scrComun) scrComun->SumaPuntos();
  // Counts the bomb on the hit that ends it: the first one after the drop, or the third while
  // carried.
  if (scrComun && (solTarBomba != 0 || numDisparos == kHitsWhileCarried)) ++scrComun->tally.bombs;
  if (solTarBomba != 0) {
    explode();
    DestruyeBombas();
    return;
  }
  if (numDisparos != kHitsWhileCarried) return;
  if (scrEnemigo) {
    Enemigo& plane = *scrEnemigo;
    // Both figures are halved and the bar redrawn before RestaVidas is called; a bar at 0.8 goes
    // to 0.4.
    plane.energiaCoun *= 0.5f;
    plane.energiaBarra *= 0.5f;
    if (plane.scrBarraEner) plane.scrBarraEner->BarraEnergia(plane.energiaBarra);
    plane.RestaVidas();
  }
  explode();
  DestruyeBombas();
}

// The explosion leaves the bomb for the scene root, so it outlives it.
void Bomba::explode() {
  if (!insExplosion) return;
  insExplosion->setParentKeepWorld(nullptr);
  insExplosion->setActive(true);
}

void Bomba::DestruyeBombas() {
  // Once seated, the point is a child of the radar and would not go with the bomb.
  if (puntoBomba) puntoBomba->remove();
  object().remove();
}

}  // namespace torreta
