/*
 * Flies one homing bomb from its start to its removal. onStart finds the match, the turret script
 * and the radar parent before it calls SoltarInstancia, which can seat the radar point only once
 * that parent is known. Each frame BombaCae moves the bomb, its spinning part and its radar point
 * together. A shell or a cleanup sweep that touches it leads to DestruyeBombas.
 */
#include "enemies/BombaIzqDer.h"

#include "base/Match.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "enemies/BombHoming.h"
#include "enemies/EnemyKind.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/store/SettingsStore.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::SceneObject;

void BombaIzqDer::onStart() {
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
  torreta = find(names::kComunJuego.name);
  if (torreta) scrComun = torreta->get<Match>();
  if (SceneObject* turret = find(names::kTorreta.name)) scrTorreta = turret->get<torretaN>();
  puntoRojoPadre = find(names::kPuntosRadarPadre.name);
  SoltarInstancia();
}

void BombaIzqDer::SoltarInstancia() {
  if (audioSource) {
    audioSource->setVolume(settings().getFloat(keys::kAudioBombaCae));
    audioSource->play();
  }
  if (puntoBomba && puntoRojoPadre) {
    bombs::seatOnRadar(*puntoBomba, *puntoRojoPadre);
    // Straight to where the bomb is, so the point never shows, nor meets the sweep, at the centre.
    bombs::followOnRadar(*puntoBomba, *puntoRojoPadre, object().position());
  }
}

void BombaIzqDer::onUpdate() {
  BombaCae();
}

void BombaIzqDer::BombaCae() {
  // With no target the bomb stands still, just as in a pause; with no turret script the game
  // counts as running.
  if ((scrTorreta && scrTorreta->btnPausaOnOff != 0) || !torreta) return;
  const float dt = time().deltaTime();
  bombs::homeIn(object(), torreta->position(), kSpeed, dt);
  if (bombaRotar) bombaRotar->rotate({0, 0, kSpin * dt});
  if (puntoBomba && puntoRojoPadre) bombs::followOnRadar(*puntoBomba, *puntoRojoPadre, object().position());
}

void BombaIzqDer::onTriggerEnter(engine::Collider& other) {
  // A bomb touched again after its removal stops here, so it cannot score twice.
  if (object().removed()) return;
  const SceneObject& otro = other.object();
  if (otro.hasTag(tags::kBala)) {
    if (scrComun) {
      scrComun->SumaPuntos();
      ++scrComun->tally.bombs;
    }
    if (insExplosion) {
      insExplosion->setActive(true);
      if (auto* sound = insExplosion->get<engine::AudioSource>())
        sound->setVolume(settings().getFloat(keys::kAudioTorreExplota));
      // The explosion is a child of the bomb, so it is let go before DestruyeBombas; otherwise it
      // would disappear with its parent.
      insExplosion->setParentKeepWorld(nullptr);
    }
    DestruyeBombas();
  }
  if (!object().removed() && enemyKind::isCleanupSweep(otro)) DestruyeBombas();
}

void BombaIzqDer::DestruyeBombas() {
  if (puntoBomba) puntoBomba->remove();
  object().remove();
}

}  // namespace torreta
