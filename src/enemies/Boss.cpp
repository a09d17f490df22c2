/*
 * Builds the boss plane part by part and wraps it as a template. makeBossTemplate runs buildBoss
 * on the template's root; buildBoss adds the Enemigo10 component first, then hands it references
 * to the sound, body, propeller, bomb marker, bar and bonus as each is made. The falling bomb and
 * the fire are passed on as templates rather than objects, so they can be instantiated later.
 */
#include "enemies/Boss.h"

#include "base/SceneContract.h"
#include "content/Parts.h"
#include "content/PlaneModels.h"
#include "content/sounds/Sounds.h"
#include "enemies/BarraAvion.h"
#include "enemies/Enemigo10.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderables.h"
#include "platform/ui/Widgets.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

using parts::addMesh;
using parts::addWorldSound;
using parts::child;

constexpr float kMass = 80.0f;
constexpr Vec3 kHitBox{18.0f, 3.2f, 12.0f};  // wings, fuselage and tail with a little to spare
constexpr Vec3 kBombSeat{0, -1.9f, 0.5f};

const Color kDark{0.12f, 0.12f, 0.12f, 1};
const Color kFlame{1.0f, 0.55f, 0.1f, 1};
const Color kGold{1.0f, 0.85f, 0.2f, 1};

// The nose engine's cowling, shared by every boss.
engine::MeshRef noseCowling() {
  // Merged on the first call and kept for later ones. The darker cylinder is 1.22 long and sits
  // 0.01 forward, so its front face lies at 0.62 against 0.60 for the cowling; without that gap
  // the two faces would coincide and flicker.
  static const engine::MeshRef mesh = engine::meshes::merge(
      "bossCowling",
      {{engine::meshes::cylinder(0.95f, 1.2f, kDark, 16), engine::placement({0, 0, 0}, {90, 0, 0})},
       {engine::meshes::cylinder(0.75f, 1.22f, Color{0.05f, 0.05f, 0.05f, 1}, 16),
        engine::placement({0, 0, 0.01f}, {90, 0, 0})}});
  return mesh;
}

// A four-engined giant with a fifth engine in the nose, each part one mesh of the livery.
void buildModel(SceneObject& root) {
  const models::PlaneMeshes& model = models::heavyBomber(models::crimson());
  // The livery's colours are already in the meshes, so the parts share one plain white here.
  const Color white = Color::white();
  SceneObject& body = child(root, "modelo");
  addMesh(child(body, "fuselaje"), model.fuselage, white);
  addMesh(child(body, "morro", {0, -0.2f, 6.0f}), noseCowling(), white);
  addMesh(child(body, "alas", {0, 0.4f, 0.8f}), model.wings, white);
  for (float x : {-6.0f, -3.2f, 3.2f, 6.0f})
    addMesh(child(body, "motor", {x, 0, 1.6f}), model.nacelle, white);
  addMesh(child(body, "estabilizador", {0, 0.5f, -5.0f}), model.tailplane, white);
  addMesh(child(body, "deriva", {0, 1.8f, -5.0f}), model.fin, white);
  addMesh(child(body, "cabina", {0, 1.4f, 3.8f}), model.canopy, white);
  addMesh(child(body, "franja", {0, 0.62f, 0.8f}), engine::meshes::box({14.0f, 0.02f, 0.5f}, kGold), white);
}

SceneObject& buildPropeller(SceneObject& root) {
  const models::PlaneMeshes& model = models::heavyBomber(models::crimson());
  // The cowling is centred at z 6.0 and its front face reaches 6.62, so at 6.65 the propeller just
  // clears it. Blades and blur disc both hang from the hub, so turning that one object turns both.
  SceneObject& hub = child(root, "elice", {0, -0.2f, 6.65f});
  addMesh(child(hub, "pala"), model.blades, Color::white());
  addMesh(child(hub, "pala1"), model.disc, parts::kPropellerBlur);
  return hub;
}

// The bomb that hangs under the belly while a drop is coming.
SceneObject& buildBombMarker(SceneObject& root) {
  SceneObject& marker = child(root, "bombaOnOff", kBombSeat);
  SceneObject& body = child(marker, "cuerpo", {0, 0, 0}, {90, 0, 0});
  addMesh(body, engine::meshes::cylinder(0.3f, 1.4f, kDark), kDark);
  // Starts switched off. It is only a picture of the bomb, with no tag or collider; the bomb that
  // falls comes from the Bomba10 template.
  marker.setActive(false);
  return marker;
}

engine::Template makeFireTemplate() {
  return {"fuegoJefe", [](SceneObject& root) {
            auto& flame = root.add<engine::ParticleEffect>();
            flame.rate = 30;
            flame.lifetime = 0.8f;
            flame.speed = 2.5f;
            flame.spread = 25;
            flame.size = 0.8f;
            flame.sizeGrowth = 0.8f;
            flame.gravity = {0, 4, 0};
            flame.color = kFlame;
            flame.endColor = Color{0.25f, 0.25f, 0.25f, 0};
          }};
}

// The bar and the bonus share a world-space canvas over the boss that faces the camera.
void buildBarAndBonus(SceneObject& root, Enemigo10& boss) {
  auto& bar = buildBarraAvion(root, 4.5f, 0.05f, {200, 18});
  boss.scrBarraEner = &bar;
  SceneObject& bonus = child(bar.object(), "testPuntos", {0, 60, 0});
  auto& text = bonus.add<engine::Text>();
  text.size = {300, 90};
  text.fontSize = 72;
  text.text = "+5000";
  text.color = kGold;
  boss.testPuntos = &bonus;
}

void buildBoss(SceneObject& root, const BossSounds& sounds) {
  root.setTag(tags::kEnemigo10);
  // At x 70, z 0 the radius from the world's centre runs along x. With no rotation the boss faces
  // +z, at right angles to that radius, so it starts along the tangent of its circle.
  root.setLocalPosition(kBossStart);
  root.setLocalEuler({0, 0, 0});
  auto& boss = root.add<Enemigo10>();
  boss.audCae = sounds.cae;
  auto& engineSound = addWorldSound(root, sounds.motor, true);
  engineSound.playOnActivation = true;
  engineSound.setPitch(0.6f);
  boss.audioSource = &engineSound;
  auto& body = root.add<engine::RigidBody>();
  body.mass = kMass;
  // Kinematic, so gravity and impulses do not move the boss while it flies; the mass counts only
  // if the body is made dynamic.
  body.setKinematic(true);
  boss.cuerpo = &body;
  auto& hit = root.add<engine::BoxCollider>();
  // A trigger reports overlaps without pushing anything, so hits reach the boss as trigger events,
  // not as collisions.
  hit.isTrigger = true;
  hit.size = kHitBox;
  buildModel(root);
  boss.elice = &buildPropeller(root);
  boss.bombaOnOff = &buildBombMarker(root);
  boss.instaBomba = makeBomba10Template(sounds.bomba);
  boss.instaFuego = makeFireTemplate();
  buildBarAndBonus(root, boss);
}

}  // namespace

BossSounds bossSounds() {
  // The order follows the fields of BossSounds. The first two have the same type, so swapping them
  // would still compile and exchange the engine loop with the fall.
  return {sounds::planeEngine(), sounds::planeFalling(), bombSounds()};
}

engine::Template makeBossTemplate(const BossSounds& sounds) {
  // The sounds are captured by copy, so the template does not depend on the caller's BossSounds
  // staying alive.
  return {"avionJefe", [sounds](SceneObject& root) {
            buildBoss(root, sounds);
            // The radius equals half the 18-unit width of kHitBox; change the two together if the
            // model is resized.
            root.add<engine::SightMark>().radius = 9;
          }};
}

}  // namespace torreta
