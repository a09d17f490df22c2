#include "enemies/SideBomber.h"

#include "base/DestruirExplosion.h"
#include "base/SceneContract.h"
#include "content/Parts.h"
#include "content/PlaneModels.h"
#include "content/sounds/Sounds.h"
#include "enemies/AvionEnemigosDerIzqN.h"
#include "enemies/BarraAvion.h"
#include "enemies/CombatArea.h"
#include "enemies/EnemyKind.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderables.h"
#include "platform/ui/Widgets.h"
#include "turret/Radar.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

using parts::addMesh;
using parts::addWorldSound;
using parts::child;

// Heavy, so that the torque impulse of the fall gives a slow tumble (the wreck has no solid
// collider left to give it inertia) and the push outward is a drift.
constexpr float kMass = 200.0f;
constexpr Vec3 kHitBox{6.4f, 1.8f, 9.2f};  // in the bomber's frame: the wings lie along z
constexpr float kTrigerRadius = 4.5f;
constexpr float kDotSize = 36;  // canvas units of the radar dot, before the radar's scale

const Color kDark{0.15f, 0.15f, 0.15f, 1};
const Color kFlame{1.0f, 0.6f, 0.1f, 1};
const Color kSmoke{0.25f, 0.25f, 0.25f, 0.8f};

// Nose along the model's +z: a tri-motor with a long fuselage, wide high wings with two engine
// pods, twin fins; each part one mesh of the livery.
void buildWholeModel(SceneObject& modelo, const models::Livery& livery) {
  const models::PlaneMeshes& model = models::bomber(livery);
  SceneObject& whole = child(modelo, "avionEntero");
  const Color white = Color::white();
  addMesh(child(whole, "fuselaje"), model.fuselage, white);
  addMesh(child(whole, "alas", {0, 0.5f, 0.4f}), model.wings, white);
  addMesh(child(whole, "motorDer", {2.3f, 0.2f, 0.8f}), model.nacelle, white);
  addMesh(child(whole, "motorIzq", {-2.3f, 0.2f, 0.8f}), model.nacelle, white);
  addMesh(child(whole, "estabilizador", {0, 0.3f, -2.7f}), model.tailplane, white);
  addMesh(child(whole, "derivaDer", {1.5f, 0.8f, -2.7f}), model.fin, white);
  addMesh(child(whole, "derivaIzq", {-1.5f, 0.8f, -2.7f}), model.fin, white);
  addMesh(child(whole, "cabina", {0, 0.85f, 1.8f}), model.canopy, white);
}

// The wreck: the fuselage and one wing, bent and blackened.
void buildBrokenModel(SceneObject& modelo, AvionEnemigosDerIzqN& bomber, Color color) {
  SceneObject& broken = child(modelo, "avionTrozo");
  addMesh(child(broken, "fuselaje"), models::fuselagePiece({1.4f, 1.4f, 5.0f}, kDark), Color::white());
  SceneObject& wing = child(broken, "ala", {1.8f, 0.5f, 0.4f}, {0, 10, -25});
  addMesh(wing, models::wingPiece({4.0f, 0.22f, 1.8f}, color), Color::white());
  addMesh(child(broken, "cola", {0, 0.4f, -2.6f}), models::wingPiece({2.0f, 0.3f, 0.9f}, color),
          Color::white());
  broken.setActive(false);
  bomber.avionTrozo = &broken;
}

SceneObject& buildPropeller(SceneObject& modelo, const models::Livery& livery) {
  const models::PlaneMeshes& model = models::bomber(livery);
  SceneObject& hub = child(modelo, "elice", {0, 0, 3.1f});
  addMesh(child(hub, "pala"), model.blades, Color::white());
  addMesh(child(hub, "pala1"), model.disc, parts::kPropellerBlur);
  return hub;
}

void buildEffects(SceneObject& root, AvionEnemigosDerIzqN& bomber, const SideBomberSounds& sounds) {
  SceneObject& bang = child(root, bomberParts::kExplosion);
  auto& burst = bang.add<engine::ParticleEffect>();
  burst.burst = 70;
  burst.lifetime = 1.3f;
  burst.speed = 10;
  burst.size = 1.8f;
  burst.sizeGrowth = 1.5f;
  burst.color = kFlame;
  addWorldSound(bang, sounds.explota).playOnActivation = true;
  bang.add<DestruirExplosion>();
  bang.setActive(false);
  SceneObject& smoke = child(root, "humo", {0, 0.6f, 0});
  auto& trail = smoke.add<engine::ParticleEffect>();
  trail.rate = 25;
  trail.lifetime = 2.0f;
  trail.speed = 2;
  trail.spread = 30;
  trail.size = 1.2f;
  trail.sizeGrowth = 1.0f;
  trail.gravity = {0, 2, 0};
  trail.color = kSmoke;
  trail.endColor = Color{0.4f, 0.4f, 0.4f, 0};
  smoke.setActive(false);
  bomber.humo = &smoke;
}

// The point moves to "PuntosRadarPadre" when the bomber starts; the sweep meets a ball the
// dot's own size.
void buildRadarPoint(SceneObject& root, AvionEnemigosDerIzqN& bomber) {
  SceneObject& point = child(root, "puntoRojo");
  addRadarDot(point, kDotSize, Color::red());
  bomber.puntoRojo = &point;
}

void buildPhysics(SceneObject& root, AvionEnemigosDerIzqN& bomber) {
  auto& body = root.add<engine::RigidBody>();
  body.mass = kMass;
  body.setKinematic(true);
  bomber.cuerpo = &body;
  auto& hit = root.add<engine::BoxCollider>();
  hit.size = kHitBox;
  bomber.colisionador = &hit;
  // The ball the cleanup volumes meet; it goes off with the destruction.
  SceneObject& triger = child(root, bomberParts::kTriger);
  auto& ball = triger.add<engine::SphereCollider>();
  ball.isTrigger = true;
  ball.radius = kTrigerRadius;
}

void buildBomber(SceneObject& root, bool rightHand, const SideBomberSounds& sounds) {
  enemyKind::markRoot(root);
  root.setLocalPosition({0, 2 * combatArea::kLineaHeight, 100});
  auto& bomber = root.add<AvionEnemigosDerIzqN>();
  auto& engineSound = addWorldSound(root, sounds.motor, true);
  engineSound.playOnActivation = true;
  engineSound.setPitch(0.8f);
  bomber.audioSource = &engineSound;
  // Right-hand bombers circle toward their right, left-hand ones toward their left.
  SceneObject& modelo = child(root, "modelo", {0, 0, 0}, {0, rightHand ? 90.0f : -90.0f, 0});
  const Color color = rightHand ? Color{0.5f, 0.36f, 0.22f, 1} : Color{0.3f, 0.34f, 0.4f, 1};
  const models::Livery livery = rightHand ? models::desert() : models::slate();
  buildWholeModel(modelo, livery);
  bomber.avionEntero = modelo.findChild("avionEntero");
  buildBrokenModel(modelo, bomber, color);
  bomber.elice = &buildPropeller(modelo, livery);
  buildPhysics(root, bomber);
  buildEffects(root, bomber, sounds);
  bomber.scrBarraEner = &buildBarraAvion(root, 3.2f, 0.03f, {140, 14});
  bomber.armaBomba = &child(root, "armaBomba", {0, -1.4f, 0});
  bomber.insBomba = makeBombaIzqDerTemplate(sounds.bomba);
  buildRadarPoint(root, bomber);
}

}  // namespace

SideBomberSounds sideBomberSounds() {
  return {sounds::planeEngine(), sounds::explosion(), bombSounds()};
}

engine::Template makeSideBomberTemplate(bool rightHand, const SideBomberSounds& sounds) {
  return {rightHand ? "AvionEnemigoDer" : "AvionEnemigoIzq", [rightHand, sounds](SceneObject& root) {
            buildBomber(root, rightHand, sounds);
            root.add<engine::SightMark>().radius = 4.5f;
          }};
}

}  // namespace torreta
