// Enemigo: set-up, the order of one frame, and the flight of the entry, return and attack states.

#include "enemies/Enemigo.h"

#include "base/GameRules.h"
#include "base/Match.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "enemies/BarraAvion.h"
#include "enemies/EnemyKind.h"
#include "enemies/Rayo.h"
#include "platform/animation/Animation.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/store/SettingsStore.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::SceneObject;

namespace {
constexpr float kRadarScale = 1.6f;
constexpr float kRadarRange = 155.0f;
constexpr float kPropellerRange = 150.0f;
constexpr float kPropellerSpeed = 1000.0f;  // degrees per second
constexpr float kAttackEnd = 0.5f;
// Where a plane appears: a corner drawn in kSpawnCorner (above kSameCorner, the opposite one)
// and a place drawn in the box of kSpawnX, kSpawnY and kSpawnZ; then how it will break up.
constexpr rules::Range kSpawnCorner{0, 9};
constexpr int kSameCorner = 5;
constexpr rules::Range kSpawnX{60, 199};
constexpr rules::Range kSpawnY{23, 39};
constexpr rules::Range kSpawnZ{78, 199};
constexpr rules::Range kBreakUp{0, 9};  // alaAoB
}  // namespace

void Enemigo::onStart() {
  if (!audioSource) audioSource = object().get<engine::AudioSource>();
  if (audioSource) audioSource->setVolume(settings().getFloat(keys::kAudioAvionMotor));
  if (fuego) fuego->setActive(false);
  engine::Random& draw = random();
  posiInicio = draw.range(kSpawnCorner.min, kSpawnCorner.max);
  posiZ = static_cast<float>(draw.range(kSpawnZ.min, kSpawnZ.max));
  posiX = static_cast<float>(draw.range(kSpawnX.min, kSpawnX.max));
  posiY = static_cast<float>(draw.range(kSpawnY.min, kSpawnY.max));
  // Four spawns in ten come from the opposite corner, keeping the template's heading.
  if (posiInicio > kSameCorner) {
    // Both signs flip, so the plane moves to the diagonally opposite corner: a draw of 7 turns
    // (100, 30, 150) into (-100, 30, -150). The height stays as drawn.
    posiX = -posiX;
    posiZ = -posiZ;
  }
  object().setPosition({posiX, posiY, posiZ});
  lookUpReferences();
  // Has to follow lookUpReferences, which finds the radar parent the point moves to.
  seatRadarPoint();
  energiaCoun = kHitPoints;
  inteligencia = kEntrada;
  energiaBarra = 1.0f;
  para = 0;
  paraImpulso = 0;
  alaAoB = draw.range(kBreakUp.min, kBreakUp.max);
  balaRetardo = 0;
  pausaInteli = kEscapeEmpieza;
  spidGiro = kSpidInicio;
  disparoOnOff = 1;
  balaOnOff = 1;
}

void Enemigo::lookUpReferences() {
  if (!cuerpo) cuerpo = object().get<engine::RigidBody>();
  if (SceneObject* sensor = object().findChild(planeParts::kRayo)) scrRayo = sensor->get<Rayo>();
  if (SceneObject* canvas = object().findChild(planeParts::kCanvasAvion))
    scrBarraEner = canvas->get<BarraAvion>();
  comun = find(names::kComunJuego.name);
  torretaPausa = find(names::kTorreta.name);
  if (torretaPausa) scrTorreta = torretaPausa->get<torretaN>();
  if (comun) scrComunJuego = comun->get<Match>();
  objetivo2 = find(names::kObjetivo2.name);
  puntoRojoPadre = find(names::kPuntosRadarPadre.name);
}

// The radar point leaves the plane for the radar; every path that removes the plane removes it.
void Enemigo::seatRadarPoint() {
  if (!puntoRojo) return;
  if (SceneObject* blip = puntoRojo->child(0)) blip->setActive(false);
  if (!puntoRojoPadre) return;
  // The point keeps the local offsets it had under the plane, so position, scale and rotation are
  // all reset afterwards. The quaternion is written w first, which makes this one no rotation.
  puntoRojo->setParentKeepLocal(puntoRojoPadre.get());
  puntoRojo->setLocalPosition({0, 0, 0});
  puntoRojo->setLocalScale({1, 1, 1});
  puntoRojo->setLocalRotation(engine::Quat{1, 0, 0, 0});
}

void Enemigo::onUpdate() {
  moveRadarPoint();
  MoverUpdate();
  // The break-away has no case in runState, so it is stepped once a frame, from here. If it
  // changes the state, runState can act on the new one in the same frame.
  if (inteligencia == kEscape) Intelijencia_3();
  if (!scrComunJuego || scrComunJuego->terminaJuego != 1) {
    // The point now hangs from the radar, not from the plane, so removing the plane alone would
    // leave it behind.
    removeRadarPoint();
    object().remove();
  } else if (para == 0 && !paused()) {
    runState();
  }
  // Without a turret the distance is made larger than kPropellerRange, so the propeller stays
  // still.
  const float distance = torretaPausa ? glm::distance(object().position(), torretaPausa->position()) : 1e9f;
  if (elice && distance < kPropellerRange) elice->rotate({0, 0, kPropellerSpeed * time().deltaTime()});
  gunWindow(distance);
}

void Enemigo::moveRadarPoint() {
  if (!puntoRojo) return;
  const engine::Vec3 at = object().position();
  // Sky x and z become the radar's x and y, and the height is dropped: a plane at (100, 30, -50)
  // has its point at (160, -80).
  puntoRojo->setLocalPosition({kRadarScale * at.x, kRadarScale * at.z, 0});
  // The radar's centre stands for the turret: the points' parent lives on the HUD, whose
  // units are not the sky's, so the range is measured from "comunJuego".
  if (SceneObject* blip = puntoRojo->child(0)) {
    const bool near = comun && glm::distance(comun->position(), at) < kRadarRange;
    blip->setActive(near);
  }
}

void Enemigo::MoverUpdate() {
  // One push per plane: once para is 1, the first call sets paraImpulso and later frames stop
  // here, otherwise the impulse would add up every frame. As runState needs para at 0, the flight
  // states no longer steer the plane by then.
  if (para != 1 || paraImpulso != 0) return;
  if (cuerpo) cuerpo->addImpulse(object().forward() * kFallImpulse);
  paraImpulso = 1;
}

void Enemigo::runState() {
  switch (inteligencia) {
    case kEntrada:
      Intelijencia_0();
      break;
    case kRegreso:
      Intelijencia_1();
      break;
    case kAtaque:
      Intelijencia_2();
      break;
    case kRegresoGiro:
      Intelijencia_4();
      break;
    case kRegresoLoop:
      Intelijencia_5();
      break;
    default:
      break;
  }
}

bool Enemigo::paused() const {
  return scrTorreta && scrTorreta->btnPausaOnOff != 0;
}

void Enemigo::Intelijencia_0() {
  object().translateAhead(kEntrySpeed * time().deltaTime());
}
// The three return states share returnFlight and differ only in how fast they turn: 0.7 here and
// in Intelijencia_4, 0.6 after a loop.
void Enemigo::Intelijencia_1() {
  returnFlight(0.7f);
}
void Enemigo::Intelijencia_4() {
  returnFlight(0.7f);
}
void Enemigo::Intelijencia_5() {
  returnFlight(0.6f);
}

void Enemigo::returnFlight(float turnFactor) {
  if (!comun) return;
  const float dt = time().deltaTime();
  const engine::Vec3 toTurret = comun->position() - object().position();
  // A plane exactly at the target has no direction to look in, so it keeps its heading.
  if (glm::dot(toTurret, toTurret) > 0) {
    const engine::Quat wanted = engine::lookRotation(toTurret);
    // Each frame covers a fraction of the turn that remains, 1.4% at 0.7 and a frame of 0.02
    // seconds, so the turn eases out as the plane comes round.
    object().setRotation(engine::nlerp(object().rotation(), wanted, dt * turnFactor));
  }
  // Until the chase begins the plane follows its own nose and flies a wide curve; afterwards it
  // moves toward the turret even if the nose has not come round yet.
  if (persigueTorreta()) {
    object().homeIn(comun->position(), kReturnSpeed * dt);
  } else {
    object().translateAhead(kReturnSpeed * dt);
  }
}

void Enemigo::Intelijencia_2() {
  if (!objetivo2) return;
  const float dt = time().deltaTime();
  const engine::Vec3 aim = objetivo2->position();
  const engine::Vec3 toAim = aim - object().position();
  if (glm::dot(toAim, toAim) > 0)
    object().setRotation(engine::slerp(object().rotation(), engine::lookRotation(toAim), dt * 0.9f));
  // The position heads for the aim point at once, while the nose only follows by the slower slerp
  // above.
  object().homeIn(aim, kAttackSpeed * dt);
  // Measured after the move, so the run ends in the same frame that brings the plane within
  // kAttackEnd.
  if (glm::distance(object().position(), aim) < kAttackEnd) endAttackRun();
}

// The run ends climbing gently (a loop to come) or steeply, into the break-away.
void Enemigo::endAttackRun() {
  disparoOnOff = 0;
  engine::Vec3 angles = object().localEuler();
  // Only the pitch is replaced, and a negative x lifts the nose; heading and roll stay as the dive
  // left them.
  angles.x = aleatorio == kLoop ? -3.0f : -15.0f;
  object().setLocalEuler(angles);
  balaOnOff = 0;
  inteligencia = kEscape;
  // The phase is reset together with the state, so the next break-away begins by drawing its
  // straight flight instead of resuming the phase the last one ended in.
  pausaInteli = kEscapeEmpieza;
}

void Enemigo::playClip(const char* clip, float speed) {
  if (!animaAvion) return;
  auto* player = animaAvion->get<engine::Animation>();
  if (!player) return;
  // The default of -1 leaves the clip's speed as it is; 0 is passed on as a real speed.
  if (speed >= 0) player->setClipSpeed(clip, speed);
  player->play(clip);
}

void Enemigo::onTriggerEnter(engine::Collider& other) {
  const SceneObject& volume = other.object();
  if (enemyKind::isCleanupSweep(volume)) DestruirAvion();
}

void Enemigo::onTriggerExit(engine::Collider& other) {
  if (other.object().hasTag(tags::kCentro)) direccion = random().range(0, 2);
}

void Enemigo::onCollisionEnter(const engine::Collision& collision) {
  // Shells count here as solid collisions, not as triggers, and each new contact calls RestaVidas
  // once.
  if (collision.other && collision.other->hasTag(tags::kBala)) RestaVidas();
}

}  // namespace torreta
