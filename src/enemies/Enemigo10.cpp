#include "enemies/Enemigo10.h"

#include "base/GameRules.h"
#include "base/Match.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "enemies/BarraAvion.h"
#include "enemies/Bomba.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/store/SettingsStore.h"
#include "turret/Bala.h"

namespace torreta {

using engine::Ref;
using engine::SceneObject;
using engine::Sequence;

namespace {
constexpr engine::Vec3 kOrbitAxis{0, -1, 0};
constexpr engine::Vec3 kCentre{0, 0, 0};
// How long the bomb marker shows before the drop, and the pause before the next cycle.
constexpr float kBombMarkerSecondsMin = 1.0f;
constexpr float kBombMarkerSecondsMax = 3.0f;
constexpr rules::Range kFireScale{1, 2};  // the size of a fire a shell lights on the boss
}  // namespace

void Enemigo10::onStart() {
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
  if (!cuerpo) cuerpo = object().get<engine::RigidBody>();
  if (audioSource) audioSource->setVolume(settings().getFloat(keys::kAudioAvionMotor));
  if (testPuntos) testPuntos->setActive(false);
  objetivo1 = find(names::kComunJuego.name);
  if (objetivo1) scrComun = objetivo1->get<Match>();
  bombas.clear();
  for (SceneObject* b : scene().findAllWithTag(tags::kBalaEnemigo)) bombas.emplace_back(b);
  energiaBarra = 1.0f;
  energiaCoun = kEnergy;
  numeroDispa = 0;
  startSequence(Retardo());
}

bool Enemigo10::playerOut() const {
  return scrComun && scrComun->vida < 1;
}

Sequence Enemigo10::Retardo() {
  co_await engine::wait(kFirstBombDelay);
  startSequence(RetardoBomba());
}

// The marker shows for r seconds, the bomb drops, and the next cycle comes r seconds later.
Sequence Enemigo10::RetardoBomba() {
  if (bombaOnOff) bombaOnOff->setActive(true);
  const float r = random().range(kBombMarkerSecondsMin, kBombMarkerSecondsMax);
  co_await engine::wait(r);
  if (bombaOnOff) bombaOnOff->setActive(false);
  if (energiaCoun < 1 || playerOut()) co_return;
  if (instaBomba) {
    SceneObject& bomba = scene().instantiate(instaBomba);
    if (bombaOnOff) bomba.setPosition(bombaOnOff->position());
  }
  co_await engine::wait(r);
  startSequence(RetardoBomba());
}

void Enemigo10::Bomba() {
  startSequence(RetardoBomba());
}

void Enemigo10::onUpdate() {
  const float dt = time().deltaTime();
  if (energiaCoun <= 0 || (scrComun && scrComun->vida <= 0)) {
    object().translate({-kFlyOff * dt, 0, 0});
    return;
  }
  object().rotateAround(kCentre, kOrbitAxis, kCircling * dt);
  if (elice) elice->rotate({0, 0, kPropellerSpeed * dt});
}

void Enemigo10::onTriggerEnter(engine::Collider& other) {
  SceneObject& otro = other.object();
  if (otro.hasTag(tags::kDestruirFin)) object().remove();
  // A boss still fighting (or flying off) when the level is swept belongs to a level that is being
  // played again or left; it goes, or it would circle on in the later levels and a late shooting
  // down would skip one. The falling boss, which switched the sweep on itself, stays.
  if (otro.hasTag(tags::kDestruirNivel) && energiaCoun >= 1) object().remove();
  if (otro.hasTag(tags::kBala) && energiaCoun >= 1) shellHit(otro);
}

void Enemigo10::shellHit(SceneObject& shell) {
  ++numeroDispa;
  if (scrComun) scrComun->SumaPuntos();
  if (numeroDispa == kHitsPerPoint) {
    if (auto* bala = shell.get<Bala>(); bala && bala->explosion) {
      bala->explosion->setParentKeepWorld(nullptr);
      bala->explosion->setActive(true);
    }
    if (++numeroBomba == kPointsPerFire) {
      numeroBomba = 0;
      setFire(shell);
    }
    --energiaCoun;
    numeroDispa = 0;
    energiaBarra -= kBarPerPoint;
    if (scrBarraEner) scrBarraEner->BarraEnergia(energiaBarra);
  }
  if (energiaCoun == 0) destruction();
}

// A fire where the shell struck, turning with the boss, at a random size of 1 or 2.
void Enemigo10::setFire(const SceneObject& shell) {
  if (!instaFuego) return;
  SceneObject& fuego = scene().instantiate(instaFuego, shell.position(), object().rotation());
  fuego.setParentKeepWorld(&object());
  const auto s = static_cast<float>(random().range(kFireScale.min, kFireScale.max));
  fuego.setLocalScale({s, s, s});
}

void Enemigo10::destruction() {
  clearEnemyBullets();
  if (audioSource) {
    audioSource->setLoop(false);
    audioSource->setVolume(settings().getFloat(keys::kAudioBombaCae));
    audioSource->clip = audCae;
    audioSource->play();
  }
  if (testPuntos) testPuntos->setActive(true);
  if (scrComun) {
    scrComun->puntos += kBonus;
    scrComun->addPoints();
    ++scrComun->tally.bosses;
    if (scrComun->destructorNivel) scrComun->destructorNivel->setActive(true);
  }
  if (cuerpo) cuerpo->setKinematic(false);
  startSequence(Retardo1());
}

// Everything tagged "balaEnemigo" goes: through its Bomba where it has one; the enemy bullets,
// which have none, are removed as they are.
void Enemigo10::clearEnemyBullets() {
  bombas.clear();
  for (SceneObject* b : scene().findAllWithTag(tags::kBalaEnemigo)) bombas.emplace_back(b);
  for (const Ref<SceneObject>& b : bombas) {
    if (!b) continue;
    if (auto* bomba = b->get<torreta::Bomba>())
      bomba->DestruyeBombas();
    else
      b->remove();
  }
}

Sequence Enemigo10::Retardo1() {
  co_await engine::wait(audCae ? audCae->length() : 0.0f);
  if (objetivo1)
    if (auto* comun = objetivo1->get<Match>()) comun->Niveles();
  object().remove();
}

}  // namespace torreta
