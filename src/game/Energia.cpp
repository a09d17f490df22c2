// Energia: the supply parachute's start, fall and reward.

#include "game/Energia.h"

#include "base/GameRules.h"
#include "base/SceneContract.h"
#include "game/ComunJuego.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;

namespace {
// Where a parachute starts over the field.
constexpr rules::Range kDropX{10, 62};
constexpr rules::Range kDropZ{-77, 76};
}  // namespace

// Both limits are inclusive and tested in rising order. With the header's odds, draws 0 to 5 give
// life, 6 to 10 ammunition, and 11 to 14 fall through to glass.
int Energia::cajaPorSorteo(int r) {
  if (r <= rules::kHastaCajaVida) return kVida;
  if (r <= rules::kHastaCajaMunicion) return kMunicion;
  return kCristal;
}

void Energia::onStart() {
  puntoRadarPadre = find(names::kPuntosRadarPadre.name);
  if (puntoIcono)
    if (SceneObject* icono = puntoIcono->child(0)) imgPunto = icono->get<engine::Image>();
  engine::Random& draw = random();
  rangoX_ = draw.range(kDropX.min, kDropX.max);
  rangoZ_ = draw.range(kDropZ.min, kDropZ.max);
  // The position must be set before colocarPuntoRadar, which reads it once for the radar point.
  object().setPosition({static_cast<float>(rangoX_), kStartHeight, static_cast<float>(rangoZ_)});
  comun = find(names::kComunJuego.name);
  torretaPausa = find(names::kTorreta.name);
  if (comun) scrComun_ = comun->get<ComunJuego>();
  if (torretaPausa) scrTorreta_ = torretaPausa->get<torretaN>();
  // The kind has to be drawn before mostrarCaja, which uses it to index both the crates and the
  // radar sprites.
  rangoVida_ = cajaPorSorteo(draw.range(rules::kSorteoCaja.min, rules::kSorteoCaja.max));
  mostrarCaja();
  colocarPuntoRadar();
}

void Energia::mostrarCaja() {
  for (Ref<SceneObject>& modelo : caja)
    if (modelo) modelo->setActive(false);
  const auto kind = static_cast<std::size_t>(rangoVida_);
  if (kind < caja.size() && caja[kind]) caja[kind]->setActive(true);
  if (imgPunto && kind < spritePunto.size()) imgPunto->sprite = spritePunto[kind];
}

// The point marks where the parachute was dropped; it is placed once and does not follow it.
void Energia::colocarPuntoRadar() {
  if (!puntoIcono || !puntoRadarPadre) return;
  puntoIcono->setParentKeepLocal(puntoRadarPadre.get());
  // The reparenting keeps the old local values, so position, scale and rotation are reset to line
  // up with the radar.
  puntoIcono->setLocalPosition({0, 0, 0});
  puntoIcono->setLocalScale({1, 1, 1});
  puntoIcono->setRotation(puntoRadarPadre->rotation());
  const engine::Vec3 at = object().position();
  // World x and z become radar x and y, and height is dropped: a drop at x 10, z -77 lands at 16,
  // -123.2.
  puntoIcono->setLocalPosition({at.x * kRadarScale, at.z * kRadarScale, puntoIcono->localPosition().z});
}

// With no turret in the scene this is false, so the parachute still falls.
bool Energia::pausado() const {
  return scrTorreta_ && scrTorreta_->btnPausaOnOff != 0;
}

void Energia::onUpdate() {
  if (!pausado()) {
    const float dt = time().deltaTime();
    object().translateAhead(kFallSpeed * dt);
    // The spin is about the axis it falls along, so it does not bend the path.
    object().rotate({0, 0, kTurnSpeed * dt});
  }
  if (object().position().y < kFloorHeight) {
    // While this flag is 1, RestaVidas orders no further parachute; clearing it lets the next lost
    // life send one.
    if (scrComun_) scrComun_->randonVidaOn = 0;
    DestruirParacaidas();
  }
}

void Energia::onCollisionEnter(const engine::Collision& collision) {
  // A second shell may arrive after the first has removed the parachute; without this test the
  // reward would be paid twice.
  if (!collision.other || object().removed()) return;
  if (collision.other->hasTag(tags::kBala)) {
    AlcanzadoPorBala();
  } else if (collision.other->hasTag(tags::kDestruirFin)) {
    DestruirParacaidas();
  }
}

void Energia::AlcanzadoPorBala() {
  // The burst comes first because it reads the crate's position.
  Explotar();
  Recompensa();
  if (scrComun_) scrComun_->randonVidaOn = 0;
  DestruirParacaidas();
}

// The explosion keeps its template's rotation; it goes where the first crate hangs, whichever
// crate is shown.
void Energia::Explotar() {
  if (explosion && !caja.empty() && caja[0]) scene().instantiate(explosion).setPosition(caja[0]->position());
}

void Energia::onTriggerEnter(engine::Collider& other) {
  if (!object().removed() && other.object().hasTag(tags::kDestruirFin)) DestruirParacaidas();
}

void Energia::Recompensa() {
  if (!scrComun_) return;
  ++scrComun_->tally.parachutes;
  switch (rangoVida_) {
    case kVida:
      scrComun_->Sumavida();
      break;
    case kMunicion:
      scrComun_->SumaBalas();
      break;
    default:
      scrComun_->Cristal();
      break;
  }
}

void Energia::DestruirParacaidas() {
  // The point hangs under the radar, not under the parachute, so it has to be removed separately.
  if (puntoIcono) puntoIcono->remove();
  object().remove();
}

// Reached through the base collision handler; skipping Recompensa also leaves the parachute out of
// the tally.
void scriptEnergia::AlcanzadoPorBala() {
  Explotar();
  DestruirParacaidas();
}

}  // namespace torreta
