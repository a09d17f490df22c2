#include "enemies/Bombs.h"

#include "base/DestruirExplosion.h"
#include "base/SceneContract.h"
#include "content/Parts.h"
#include "content/PlaneModels.h"
#include "content/sounds/Sounds.h"
#include "enemies/Bomba.h"
#include "enemies/Bomba10.h"
#include "enemies/BombaIzqDer.h"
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

constexpr float kBodyRadius = 0.3f;
constexpr float kBodyLength = 1.4f;
constexpr float kHitRadius = 0.9f;  // a little wider than the model, so a near miss still counts
constexpr float kDotSize = 26;      // canvas units of the radar dot, before the radar's scale
const Color kFlame{1.0f, 0.6f, 0.1f, 1};

struct BombLook {
  Color body;
  Color fins;
};
const Color kCarriedBody{0.23f, 0.27f, 0.15f, 1};  // dark olive
const Color kCarriedBand{0.7f, 0.6f, 0.18f, 1};
const BombLook kBossBomb{{0.12f, 0.12f, 0.12f, 1}, {0.85f, 0.75f, 0.1f, 1}};
const BombLook kSideBomb{{0.35f, 0.3f, 0.25f, 1}, {0.9f, 0.9f, 0.9f, 1}};

// Nose forward (+z): a round nose, the body, and a tail of four fins that spin.
SceneObject& buildModel(SceneObject& root, const BombLook& look) {
  SceneObject& body = child(root, "cuerpoBomba", {0, 0, 0}, {90, 0, 0});
  addMesh(body, engine::meshes::cylinder(kBodyRadius, kBodyLength, look.body), look.body);
  SceneObject& nose = child(root, "morro", {0, 0, kBodyLength / 2});
  addMesh(nose, engine::meshes::sphere(kBodyRadius, look.body, 12), look.body);
  SceneObject& tail = child(root, "cola", {0, 0, -kBodyLength / 2});
  for (int i = 0; i < 4; ++i) {
    SceneObject& fin = child(tail, "aleta", {0, 0, -0.15f}, {0, 0, 45.0f + 90.0f * static_cast<float>(i)});
    SceneObject& blade = child(fin, "hoja", {0, 0.3f, 0});
    addMesh(blade, engine::meshes::box({0.04f, 0.4f, 0.45f}, look.fins), look.fins);
  }
  return tail;
}

// The carried bomb's model, its meshes made once for every plane: the body on "cuerpoBomba",
// the fins on "cola", which spins.
SceneObject& buildCarriedModel(SceneObject& root) {
  const models::BombMeshes& model = models::bomb(kCarriedBody, kCarriedBand);
  addMesh(child(root, "cuerpoBomba"), model.body, Color::white());
  SceneObject& tail = child(root, "cola", {0, 0, -kBodyLength / 2});
  addMesh(tail, model.tail, Color::white());
  return tail;
}

// A kinematic ball of its own, so that a carried bomb is not part of its plane's body.
void buildPhysics(SceneObject& root) {
  auto& ball = root.add<engine::SphereCollider>();
  ball.isTrigger = true;
  ball.radius = kHitRadius;
  auto& body = root.add<engine::RigidBody>();
  body.setKinematic(true);
  body.useGravity = false;
}

SceneObject& buildExplosion(SceneObject& root, const BombSounds& sounds) {
  SceneObject& bang = child(root, "explosion");
  auto& burst = bang.add<engine::ParticleEffect>();
  burst.burst = 50;
  burst.lifetime = 1.0f;
  burst.speed = 8;
  burst.size = 1.2f;
  burst.sizeGrowth = 1.4f;
  burst.color = kFlame;
  burst.endColor = Color{0.3f, 0.3f, 0.3f, 0};
  addWorldSound(bang, sounds.explota).playOnActivation = true;
  bang.add<DestruirExplosion>();
  bang.setActive(false);
  return bang;
}

// The dot of a falling bomb on the radar; the sweep meets a ball the dot's own size.
SceneObject& buildRadarPoint(SceneObject& root) {
  SceneObject& point = child(root, "puntoBomba");
  addRadarDot(point, kDotSize, Color{1.0f, 0.55f, 0.1f, 1});
  point.setActive(false);
  return point;
}

}  // namespace

BombSounds bombSounds() {
  return {sounds::bombWhistle(), sounds::explosion()};
}

Bomba& buildCarriedBomb(SceneObject& planeRoot, const BombSounds& sounds) {
  SceneObject& root = child(planeRoot, "bomba", kCarriedBombSeat);
  root.setTag(tags::kBomba);
  auto& bomba = root.add<Bomba>();
  bomba.bombaRotar = &buildCarriedModel(root);
  buildPhysics(root);
  bomba.audioSource = &addWorldSound(root, sounds.cae);
  bomba.insExplosion = &buildExplosion(root, sounds);
  bomba.puntoBomba = &buildRadarPoint(root);
  return bomba;
}

engine::Template makeBomba10Template(const BombSounds& sounds) {
  return {"Bomba10", [sounds](SceneObject& root) {
            root.setTag(tags::kBomba10);
            auto& bomba = root.add<Bomba10>();
            buildModel(root, kBossBomb);
            buildPhysics(root);
            bomba.insExplosion = &buildExplosion(root, sounds);
          }};
}

engine::Template makeBombaIzqDerTemplate(const BombSounds& sounds) {
  return {"BombaIzqDer", [sounds](SceneObject& root) {
            root.setTag(tags::kBombaIzqDer);
            auto& bomba = root.add<BombaIzqDer>();
            bomba.bombaRotar = &buildModel(root, kSideBomb);
            buildPhysics(root);
            bomba.audioSource = &addWorldSound(root, sounds.cae);
            bomba.insExplosion = &buildExplosion(root, sounds);
            bomba.puntoBomba = &buildRadarPoint(root);
          }};
}

}  // namespace torreta
