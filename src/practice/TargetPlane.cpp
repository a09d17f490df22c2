#include "practice/TargetPlane.h"

#include "base/SceneContract.h"
#include "content/Parts.h"
#include "content/PlaneModels.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderables.h"
#include "practice/AvionPruebasN.h"
#include "practice/avionPracticaExplosion.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

using parts::addMesh;
using parts::addWorldSound;
using parts::boxPart;
using parts::child;

// The wreck turns under the break-up's torque of 100 about the plane's forward axis as a
// unit ball of this mass would, and drifts outward under its impulse of 20.
constexpr float kPlaneMass = 40.0f;
constexpr float kPlaneSpinDrag = 0.8f;
constexpr float kPieceMass = 10.0f;  // a released piece's impulse of 100 throws it up at 10 units/s
// The hit box in the root's frame: the model lies across it, nose along the root's x.
constexpr Vec3 kHitBox{5.6f, 1.8f, 8.6f};

const Color kDark{0.15f, 0.15f, 0.15f, 1};
const Color kMarkings{0.95f, 0.95f, 0.9f, 1};
const Color kFlame{1.0f, 0.6f, 0.1f, 1};

// The white band round the fuselage behind the wing's leading edge.
engine::MeshRef fuselageBand() {
  static const engine::MeshRef mesh = engine::meshes::merge(
      "targetBand", {{engine::meshes::cylinder(0.64f, 0.5f, kMarkings, 14),
                      engine::placement({0, 0.04f, -0.1f}, {90, 0, 0}, {1, 1, 1.04f})}});
  return mesh;
}

// The dark ring between the cowling and the propeller.
engine::MeshRef noseRing() {
  static const engine::MeshRef mesh = engine::meshes::merge(
      "targetNose",
      {{engine::meshes::cylinder(0.4f, 0.5f, kDark, 14), engine::placement({0, 0, 0}, {90, 0, 0})}});
  return mesh;
}

// A target's bright livery: a coloured fighter with white bands and fin, a dark nose ring.
void buildWholeModel(SceneObject& modelo, Color color) {
  const models::PlaneMeshes& model = models::fighter(models::target(color));
  const Color white = Color::white();
  SceneObject& whole = child(modelo, planeParts::kAvionEntero);
  addMesh(child(whole, "fuselaje"), model.fuselage, white);
  addMesh(child(whole, "alas", {0, 0, 0.3f}), model.wings, white);
  addMesh(child(whole, "banda", {0, 0.01f, 0.3f}), fuselageBand(), white);
  addMesh(child(whole, "estabilizador", {0, 0.2f, -2.2f}), model.tailplane, white);
  addMesh(child(whole, "deriva", {0, 0.7f, -2.2f}), model.fin, kMarkings);
  addMesh(child(whole, "morro", {0, 0, 2.7f}), noseRing(), white);
  SceneObject& hub = child(whole, "elice", {0, 0, 3.0f});
  addMesh(child(hub, "pala"), model.blades, white);
  addMesh(child(hub, "pala1"), model.disc, parts::kPropellerBlur);
}

// A loose piece of the wreck on a kinematic body; released, it is thrown along its own up.
SceneObject& piece(SceneObject& group, const char* name, Vec3 at, Vec3 tilt, Vec3 size, Color color) {
  SceneObject& made = child(group, name, at, tilt);
  const bool wing = size.x > size.z;
  addMesh(made, wing ? models::wingPiece(size, color) : models::fuselagePiece(size, color), Color::white());
  made.add<engine::BoxCollider>().size = size;
  auto& body = made.add<engine::RigidBody>();
  body.mass = kPieceMass;
  body.setKinematic(true);
  return made;
}

void buildBrokenModel(SceneObject& modelo, Color color) {
  SceneObject& broken = child(modelo, "avionTrozo");
  auto& wreck = broken.add<avionPracticaExplosion>();
  SceneObject& right = child(broken, "alaDer");
  piece(right, "alaDer1", {1.6f, 0, 0.3f}, {0, 0, -20}, {2.0f, 0.2f, 1.6f}, color);
  piece(right, "alaDer2", {3.3f, 0, 0.3f}, {0, 0, -40}, {1.5f, 0.2f, 1.4f}, color);
  SceneObject& left = child(broken, "alaIzq");
  piece(left, "alaIzq1", {-1.6f, 0, 0.3f}, {0, 0, 20}, {2.0f, 0.2f, 1.6f}, color);
  piece(left, "alaIzq2", {-3.3f, 0, 0.3f}, {0, 0, 40}, {1.5f, 0.2f, 1.4f}, color);
  SceneObject& body = child(broken, "centro");
  piece(body, "fuselaje", {0, 0, 0}, {-15, 0, 0}, {1.2f, 1.2f, 3.0f}, color);
  piece(body, "cola", {0, 0.3f, -2.0f}, {-35, 0, 0}, {3.0f, 1.0f, 1.0f}, kMarkings);
  SceneObject& nose = piece(broken, "avionPunta", {0, 0, 2.2f}, {20, 0, 0}, {1.0f, 1.0f, 1.6f}, kDark);
  broken.setActive(false);
  wreck.alaDer = &right;
  wreck.alaIzq = &left;
  wreck.centro = &body;
  wreck.avionPunta = &nose;
}

SceneObject& buildSmoke(SceneObject& modelo) {
  SceneObject& smoke = child(modelo, "humo", {0, 0.3f, -1.0f}, {0, 180, 0});
  auto& trail = smoke.add<engine::ParticleEffect>();
  trail.rate = 40;
  trail.lifetime = 2.0f;
  trail.speed = 2;
  trail.spread = 20;
  trail.size = 1.2f;
  trail.sizeGrowth = 1.0f;
  trail.gravity = {0, 2, 0};
  trail.color = Color{0.25f, 0.25f, 0.25f, 0.9f};
  trail.endColor = Color{0.5f, 0.5f, 0.5f, 0};
  smoke.setActive(false);
  return smoke;
}

void buildExplosion(SceneObject& root, const TargetPlaneSounds& sounds) {
  SceneObject& bang = child(root, bomberParts::kExplosion);
  auto& burst = bang.add<engine::ParticleEffect>();
  burst.burst = 70;
  burst.lifetime = 1.2f;
  burst.speed = 9;
  burst.size = 1.8f;
  burst.sizeGrowth = 1.5f;
  burst.color = kFlame;
  addWorldSound(bang, sounds.explota).playOnActivation = true;
  bang.setActive(false);
}

// Red and green wing-tip lights, in the model's frame but on the root so that they can go out.
void buildLights(SceneObject& root, float noseHeading) {
  SceneObject& lights = child(root, bomberParts::kTriger, {0, 0, 0}, {0, noseHeading, 0});
  boxPart(lights, "luzDer", {4.1f, 0, 0.3f}, {0.3f, 0.3f, 0.3f}, Color{0.1f, 1, 0.2f, 1});
  boxPart(lights, "luzIzq", {-4.1f, 0, 0.3f}, {0.3f, 0.3f, 0.3f}, Color{1, 0.1f, 0.1f, 1});
  for (SceneObject* lamp : lights.children()) lamp->get<engine::MeshRenderer>()->sharedMaterial->unlit = true;
}

void buildTargetPlane(SceneObject& root, const TargetPlaneConfig& config, const TargetPlaneSounds& sounds) {
  root.setTag(tags::kAvionPrueba);
  auto& plane = root.add<AvionPruebasN>();
  auto& engineSound = addWorldSound(root, sounds.motor, true);
  engineSound.playOnActivation = true;
  engineSound.setVolume(0);  // silent for the frame before the plane's start gives it its volume
  root.add<engine::BoxCollider>().size = kHitBox;
  auto& body = root.add<engine::RigidBody>();
  body.mass = kPlaneMass;
  body.angularDrag = kPlaneSpinDrag;
  body.setKinematic(true);
  SceneObject& modelo = child(root, "modelo", {0, 0, 0}, {0, config.noseHeading, 0});
  buildWholeModel(modelo, config.color);
  buildBrokenModel(modelo, config.color);
  plane.avionEntero = modelo.findChild(planeParts::kAvionEntero);
  plane.avionTrozo = modelo.findChild("avionTrozo");
  plane.elice = plane.avionEntero->findChild("elice");
  plane.humo = &buildSmoke(modelo);
  buildExplosion(root, sounds);
  buildLights(root, config.noseHeading);
}

}  // namespace

TargetPlaneConfig targetPlaneDer() {
  return {"AvionPruebaDer", 90, Color{0.9f, 0.45f, 0.1f, 1}};
}

TargetPlaneConfig targetPlaneIzq() {
  return {"AvionPruebaIzq", -90, Color{0.85f, 0.8f, 0.15f, 1}};
}

engine::Template makeTargetPlaneTemplate(const TargetPlaneConfig& config, const TargetPlaneSounds& sounds) {
  return {config.name, [config, sounds](SceneObject& root) {
            buildTargetPlane(root, config, sounds);
            root.add<engine::SightMark>().radius = 4;
          }};
}

}  // namespace torreta
