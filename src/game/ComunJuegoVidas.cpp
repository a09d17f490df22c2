// ComunJuego: the cabin's count of enemy bullets, lives, the cracked glass, supplies and the end
// of a game.

#include <vector>

#include "base/GameRules.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "game/ComunJuego.h"
#include "game/HallOfFame.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/store/SettingsStore.h"
#include "turret/Disparo.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::SceneObject;
using engine::Sequence;

namespace {

constexpr float kNameEntryDelay = 4.0f;

int randomOffset(engine::Random& random) {
  return random.range(rules::kDesvioMarca.min, rules::kDesvioMarca.max);
}

}  // namespace

// Two entries without an exit between them are a hit; the bullet that makes the second entry
// is removed, so it never leaves. One entry and one exit is a bullet that passed by.
void ComunJuego::onTriggerEnter(engine::Collider& other) {
  SceneObject& bullet = other.object();
  if (!bullet.hasTag(tags::kBalaEnemigo) || terminaJuego != 1) return;
  ++nuDispaRefere_;
  ++distanciaOn_;
  disparoDis_ = &bullet;
  if (distanciaOn_ != 2) return;
  distanciaOn_ = 0;
  bullet.remove();
  ++vidaResta_;
  if (vidaResta_ == 2 && vida >= 1) startSequence(RestaVidas());
}

void ComunJuego::onTriggerExit(engine::Collider& other) {
  if (!other.object().hasTag(tags::kBalaEnemigo)) return;
  distanciaOn_ = 0;
  if (audioSource && audBalaPasa) {
    audioSource->setVolume(settings().getFloat(keys::kAudioBalaEnemigo));
    audioSource->playOneShot(audBalaPasa);
  }
}

Sequence ComunJuego::RestaVidas() {
  if (vida <= 0) {
    startSequence(TerminaJuego());
    co_return;
  }
  vidaResta_ = 0;
  --vida;
  if (vidaImg) vidaImg->fillAmount -= rules::kLifeBarStep;
  ++cristal_;
  TorretaDisparos();
  if (randonVidaOn != 0) co_return;
  randonVidaOn = 1;
  if (vida <= 0) co_return;
  const int delay = draw(rules::kSegundosParacaidasVida);
  randonVida_ = delay;
  co_await engine::wait(static_cast<float>(delay));
  InstanciaParacaidas();
}

void ComunJuego::TorretaDisparos() {
  if (cristalOnOff == 1) {
    cristalOnOff = 0;
    if (cristal_ >= 1 && cristal_ <= static_cast<int>(rules::kHoleTable.size()))
      numeroAgujeros = rules::kHoleTable[static_cast<std::size_t>(cristal_ - 1)];
    if (agujeroMax >= 2) AgujerosCristal();
  }
  if (vida == 0 && terminaJuego == 1) startSequence(TerminaJuego());
}

// Draws holes at random until the run's count is shown (then a new run may start) or the glass
// is full (one hole is always left unshown). A draw of a hole already shown is drawn again.
void ComunJuego::AgujerosCristal() {
  if (!cristalBalas) return;
  const auto hiddenLeft = [this] {
    for (SceneObject* hole : cristalBalas->children())
      if (!hole->activeSelf()) return true;
    return false;
  };
  while (hiddenLeft()) {
    SceneObject* hole =
        cristalBalas->child(static_cast<std::size_t>(random().range(0, rules::kGlassHoles - 1)));
    if (hole && !hole->activeSelf()) {
      if (auto* sound = hole->get<engine::AudioSource>())
        sound->setVolume(settings().getFloat(keys::kAudioBalaEnemigo));
      hole->setActive(true);
      const engine::Vec3 at = hole->localPosition();
      const float dx = static_cast<float>(randomOffset(random()));
      const float dy = static_cast<float>(randomOffset(random()));
      hole->setLocalPosition({at.x + dx, at.y + dy, 0});
      --numeroAgujeros;
      --agujeroMax;
      if (numeroAgujeros == 0) {
        cristalOnOff = 1;
        return;
      }
    }
    // A run that stops at the cap, or that had nothing to show, leaves `cristalOnOff` at 0,
    // so no later life loss adds holes until a restart allows it again.
    if (agujeroMax < 2 || numeroAgujeros < 1) return;
  }
}

void ComunJuego::PosicionCristales() {
  cristalPosiIni_.clear();
  if (!cristalBalas) return;
  for (SceneObject* hole : cristalBalas->children()) {
    hole->setActive(false);
    const engine::Vec3 at = hole->localPosition();
    cristalPosiIni_.push_back({at.x, at.y});
  }
}

void ComunJuego::TorretaLimpiarCristal() {
  agujeroMax = rules::kGlassHoles;
  if (!cristalBalas) return;
  const auto& holes = cristalBalas->children();
  for (std::size_t i = 0; i < holes.size(); ++i) {
    SceneObject* hole = holes[i];
    if (i < cristalPosiIni_.size()) {
      const engine::Vec2 home = cristalPosiIni_[i];
      hole->setLocalPosition({home.x, home.y, hole->localPosition().z});
    }
    hole->setActive(false);
  }
}

void ComunJuego::Cristal() {
  cristal_ = 6;
  TorretaLimpiarCristal();
}

void ComunJuego::GanaVida() {
  if (vida >= rules::kVidas) return;
  ++vida;
  if (vidaImg) vidaImg->fillAmount += rules::kLifeBarStep;
}

void ComunJuego::Sumavida() {
  if (vida >= rules::kVidas) return;
  vida = rules::kVidas;
  if (vidaImg) vidaImg->fillAmount = 1.0f;
}

void ComunJuego::SumaBalas() {
  scrDisparo.ifPresent("ComunJuego::SumaBalas", [](Disparo& disparo) { disparo.SumaBalas(); });
}

void ComunJuego::InstanciaParacaidas() {
  if (terminaJuego != 1 || !instaVida) return;
  scene().instantiate(instaVida);
}

Sequence ComunJuego::TerminaJuego() {
  cancelInvoke(kRetardoInstancia);
  tiempoOnOff_ = 0;
  for (SceneObject* plane : scene().findAllWithTag(tags::kEnemigo)) plane->remove();
  if (SceneObject* radar = find(names::kPuntosRadarPadre.name)) {
    const std::vector<SceneObject*> points = radar->children();
    for (SceneObject* point : points) point->remove();
  }
  if (audioSource && audFinJuego) {
    audioSource->setVolume(settings().getFloat(keys::kAudioTotal));
    audioSource->playOneShot(audFinJuego);
  }
  if (scrComun && scrComun->audioSource) {
    scrComun->audioSource->setLoop(false);
    scrComun->audioSource->stop();
  }
  terminaJuego = 0;
  tally.hallPlace = hall::enterGame(engine(), puntos, nivel_);
  if (vidaImg) vidaImg->fillAmount = 0.0f;
  if (destructor) destructor->setActive(true);
  if (scrComun) scrComun->ParaDisparo();
  if (!btnFinJuego) co_return;
  btnFinJuego->setActive(true);
  auto* buttonSound = btnFinJuego->get<engine::AudioSource>();
  if (puntos < record) {
    if (buttonSound) buttonSound->setVolume(settings().getFloat(keys::kAudioTotal));
    settings().setInt(keys::kSaveAnimNumero, 2);
    co_return;
  }
  settings().setInt(keys::kSaveAnimNumero, 1);
  if (buttonSound) buttonSound->setEnabled(true);
  co_await engine::wait(kNameEntryDelay);
  TecladoOn();
  if (btnFinJuego) btnFinJuego->setActive(false);
}

}  // namespace torreta
