/*
 * Builds the templates from which enemy planes and their bullets are instantiated.
 * makePlaneTemplate wraps a config and its sounds in a closure; when that runs, buildPlane adds
 * the Enemigo to the root and hands it through the part builders, which create the child objects
 * and store pointers to them in its fields. The plane's behaviour later works through those
 * fields: the break-up swaps the whole model for the fragments, the distance to the turret
 * switches the muzzle fire, and the radar point is removed by its own pointer.
 */
#include "enemies/EnemyPlane.h"

#include <memory>
#include <string>

#include "base/DestruirExplosion.h"
#include "base/SceneContract.h"
#include "content/Parts.h"
#include "content/sounds/Sounds.h"
#include "enemies/BalaEnemiga.h"
#include "enemies/BarraAvion.h"
#include "enemies/Bomba.h"
#include "enemies/Bombs.h"
#include "enemies/Enemigo.h"
#include "enemies/EnemyKind.h"
#include "enemies/EnemyPlaneClips.h"
#include "enemies/Rayo.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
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

constexpr float kPlaneMass = 25.0f;    // the falling impulse of 500 gives 20 units/s
constexpr float kWingMass = 15.0f;     // a wing piece's 300 gives 20 units/s
constexpr float kFuselageMass = 5.0f;  // a fuselage piece's 50 gives 10 units/s
constexpr Vec3 kSensorSize{4, 4, 8};
constexpr float kSensorReach = 6.0f;  // the sensor covers 2 to 10 ahead
constexpr Vec3 kHitBox{8.4f, 1.6f, 5.4f};
// Each gun sits this far from the centre line, so the muzzles are 7.5 apart, inside the hit box's
// half width of 4.2.
constexpr float kGunSpan = 3.75f;
constexpr float kGunAhead = 0.5f;
constexpr float kDotSize = 36;  // canvas units of the radar dot, before the radar's scale

const Color kDark{0.15f, 0.15f, 0.15f, 1};
const Color kFlame{1.0f, 0.6f, 0.1f, 1};

// The whole plane: fuselage, wings, tail, fin and canopy, each part one mesh of the livery.
void buildWholeModel(SceneObject& body, const models::Livery& livery) {
  const models::PlaneMeshes& model = models::fighter(livery);
  SceneObject& whole = child(body, planeParts::kAvionEntero);
  addMesh(child(whole, "fuselaje"), model.fuselage, Color::white());
  addMesh(child(whole, "alas", {0, 0, 0.3f}), model.wings, Color::white());
  addMesh(child(whole, "estabilizador", {0, 0.2f, -2.2f}), model.tailplane, Color::white());
  addMesh(child(whole, "deriva", {0, 0.7f, -2.2f}), model.fin, Color::white());
  addMesh(child(whole, "cabina", {0, 0.75f, 0.6f}), model.canopy, Color::white());
}

// A loose piece of the broken plane: its forward is the way it is thrown at the break-up.
void fragment(SceneObject& group, const char* name, Vec3 at, float heading, Vec3 size, float mass,
              Color color) {
  SceneObject& piece = child(group, name, at, {0, heading, 0});
  piece.setTag(tags::kTrozoAvion);
  // Wider than long counts as a wing: 2.0 by 1.6 does, and so does the tail piece at 3.0 by 1.0.
  // The nose, 1.2 by 2.4, takes the fuselage mesh.
  const bool wing = size.x > size.z;
  addMesh(piece, wing ? models::wingPiece(size, color) : models::fuselagePiece(size, color), Color::white());
  auto& shape = piece.add<engine::BoxCollider>();
  shape.size = size;
  auto& body = piece.add<engine::RigidBody>();
  body.mass = mass;
  // Kinematic, the piece stays in place on the plane; Enemigo::loosen clears this and pushes it
  // along its forward.
  body.setKinematic(true);
}

// The pieces are in three groups because breakUp frees them separately by alaAoB: 4 looses all
// three, 1 both wings, 7 only the right wing, 9 only the left. Pieces must be direct children of
// their group, since loosen goes through children() alone.
void buildBrokenModel(SceneObject& body, Enemigo& plane, Color color) {
  SceneObject& broken = child(body, "todoTrozos");
  SceneObject& right = child(broken, "alaDer");
  // Headings are mirrored between the wings, so they fly apart to opposite sides. The outer
  // pieces, at 100, also go slightly backwards; the tail at 180 goes straight back and the nose at
  // 0 straight ahead.
  fragment(right, "alaDer1", {1.6f, 0, 0.3f}, 60, {2.0f, 0.2f, 1.6f}, kWingMass, color);
  fragment(right, "alaDer2", {3.3f, 0, 0.3f}, 100, {1.5f, 0.2f, 1.4f}, kWingMass, color);
  SceneObject& left = child(broken, "alaIzq");
  fragment(left, "alaIzq1", {-1.6f, 0, 0.3f}, -60, {2.0f, 0.2f, 1.6f}, kWingMass, color);
  fragment(left, "alaIzq2", {-3.3f, 0, 0.3f}, -100, {1.5f, 0.2f, 1.4f}, kWingMass, color);
  SceneObject& fuselage = child(broken, "avionTrozo");
  fragment(fuselage, "cola", {0, 0.3f, -2.0f}, 180, {3.0f, 1.0f, 1.0f}, kFuselageMass, color);
  fragment(fuselage, "morro", {0, 0, 1.2f}, 0, {1.2f, 1.2f, 2.4f}, kFuselageMass, kDark);
  broken.setActive(false);
  plane.todoTrozos = &broken;
  plane.alaDer = &right;
  plane.alaIzq = &left;
  plane.avionTrozo = &fuselage;
}

// Blades and blur disc both hang from the returned hub, so turning the hub turns them together.
SceneObject& buildPropeller(SceneObject& body, const models::Livery& livery) {
  const models::PlaneMeshes& model = models::fighter(livery);
  SceneObject& hub = child(body, "elice", {0, 0, 2.6f});
  addMesh(child(hub, "pala"), model.blades, Color::white());
  addMesh(child(hub, "pala1"), model.disc, parts::kPropellerBlur);
  return hub;
}

// Speed times lifetime gives the flame's length: the guns' 20 for 0.08 s reaches 1.6 units. The
// effect is returned so that the caller can set what differs, such as worldSpace or gravity.
engine::ParticleEffect& addFlame(SceneObject& object, float rate, float lifetime, float speed, float size) {
  auto& flame = object.add<engine::ParticleEffect>();
  flame.rate = rate;
  flame.lifetime = lifetime;
  flame.speed = speed;
  flame.spread = 15;
  flame.size = size;
  flame.color = kFlame;
  flame.endColor = Color{0.3f, 0.3f, 0.3f, 0};
  return flame;
}

void buildGuns(SceneObject& root, Enemigo& plane) {
  SceneObject& right = child(root, "dispaDer", {kGunSpan, 0, kGunAhead});
  SceneObject& left = child(root, "dispaIzq", {-kGunSpan, 0, kGunAhead});
  SceneObject& fireRight = child(right, "balaSimulaDer", {0, 0, 0.3f});
  SceneObject& fireLeft = child(left, "balaSimulaIzq", {0, 0, 0.3f});
  // Particles in local space stay with the muzzle instead of trailing behind the moving plane.
  addFlame(fireRight, 40, 0.08f, 20, 0.35f).worldSpace = false;
  addFlame(fireLeft, 40, 0.08f, 20, 0.35f).worldSpace = false;
  fireRight.setActive(false);
  fireLeft.setActive(false);
  // Enemigo::Disparar spawns each bullet at the position and rotation of these two objects, so
  // moving them moves the line of fire.
  plane.dispaDer = &right;
  plane.dispaIzq = &left;
  plane.balaSimulaDer = &fireRight;
  plane.balaSimulaIzq = &fireLeft;
  plane.bala = makeEnemyBulletTemplate();
}

void buildEffects(SceneObject& root, Enemigo& plane, const PlaneSounds& sounds) {
  SceneObject& bang = child(root, "explosion");
  auto& burst = bang.add<engine::ParticleEffect>();
  burst.burst = 60;
  burst.lifetime = 1.2f;
  burst.speed = 9;
  burst.size = 1.6f;
  burst.sizeGrowth = 1.5f;
  burst.color = kFlame;
  // The sound starts when breakUp activates the object, which is why the object is left inactive
  // below.
  addWorldSound(bang, sounds.explota).playOnActivation = true;
  bang.add<DestruirExplosion>();
  bang.setActive(false);
  // Turned by 180 so that the flame streams towards the tail, while its upward gravity bends it
  // into a rising plume.
  SceneObject& fire = child(root, "fuego", {0, 0.4f, -1.0f}, {0, 180, 0});
  addFlame(fire, 30, 0.9f, 3, 0.9f).gravity = {0, 3, 0};
  plane.explosion = &bang;
  plane.fuego = &fire;
}

// The radar point travels to "PuntosRadarPadre" when the plane starts; its first child is the
// blip, shown only while the plane is in the radar's range. The sweep's volume meets the blip,
// so a plane out of range, whose point has no dot, gives no flash and no sound.
void buildRadarPoint(SceneObject& root, Enemigo& plane) {
  SceneObject& point = child(root, "puntoRojo");
  point.setTag(tags::kPuntoRadar);
  addRadarDot(child(point, "blip"), kDotSize, Color::red());
  // Once moved away from the root, the point no longer goes with the plane, so
  // Enemigo::removeRadarPoint needs this pointer to remove it.
  plane.puntoRojo = &point;
}

void buildSensor(SceneObject& root, const PlaneSounds& sounds) {
  SceneObject& sensor = child(root, planeParts::kRayo);
  auto& volume = sensor.add<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.layer = layers::kPlaneSensor;
  volume.mask = layers::kWorld;
  volume.size = kSensorSize;
  volume.center = {0, 0, kSensorReach};
  addWorldSound(sensor, sounds.ataque);
  // The bomb hangs from the root, not from the sensor; Rayo holds the link to it, and RestaVidas
  // goes through that link to drop the bomb early.
  sensor.add<Rayo>().scrBomba = &buildCarriedBomb(root, {sounds.bombaCae, sounds.explota});
}

// Root and nose tip have separate bodies, both kinematic in flight and both released by breakUp.
// The hit box is a child object of its own so that breakUp can switch it off while the rest of the
// wreck falls on. The tip is looked up by its name, so the name must stay kCubePunta.
void buildPhysics(SceneObject& root, Enemigo& plane) {
  auto& body = root.add<engine::RigidBody>();
  body.mass = kPlaneMass;
  body.setKinematic(true);
  plane.cuerpo = &body;
  SceneObject& hit = child(root, "avionCollider");
  hit.add<engine::BoxCollider>().size = kHitBox;
  plane.avionCollider = &hit;
  SceneObject& tip = child(root, planeParts::kCubePunta, {0, 0, 2.2f});
  addMesh(tip, engine::meshes::box({0.5f, 0.5f, 0.5f}, kDark), kDark);
  tip.add<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
  auto& tipBody = tip.add<engine::RigidBody>();
  tipBody.mass = 2;
  tipBody.setKinematic(true);
}

void buildPlane(SceneObject& root, const PlaneTemplateConfig& config, const PlaneSounds& sounds) {
  enemyKind::markRoot(root);
  root.setLocalPosition(config.position);
  root.setLocalEuler({0, config.heading, 0});
  // Enemigo first, so that its hooks see the parts' components in build order.
  auto& plane = root.add<Enemigo>();
  plane.aleatorio = config.aleatorio;
  plane.audCae = sounds.cae;
  plane.motor = sounds.motor;
  // breakUp reuses this source for the fall: it ends the loop, then changes the clip to audCae.
  auto& engineSound = addWorldSound(root, sounds.motor, true);
  engineSound.playOnActivation = true;
  plane.audioSource = &engineSound;
  SceneObject& body = child(root, "cuerpo");
  addPlaneClips(body.add<engine::Animation>());
  // The animation sits on the body, which carries the models and the propeller; hit box, sensor,
  // guns and effects hang from the root, outside it.
  plane.animaAvion = &body;
  buildWholeModel(body, config.livery);
  // Found by name, so this has to come after buildWholeModel has created it.
  plane.avionEntero = body.findChild(planeParts::kAvionEntero);
  buildBrokenModel(body, plane, config.color);
  plane.elice = &buildPropeller(body, config.livery);
  buildPhysics(root, plane);
  buildSensor(root, sounds);
  // The bar over the plane, hidden until the first damage.
  buildBarraAvion(root, 3.0f, 0.03f, {120, 14});
  buildGuns(root, plane);
  buildEffects(root, plane, sounds);
  buildRadarPoint(root, plane);
}

}  // namespace

PlaneSounds planeSounds() {
  // Filled by position: the order must follow that of the members in PlaneSounds.
  return {sounds::planeEngine(), sounds::planeFalling(), sounds::enemyGunShot(), sounds::explosion(),
          sounds::bombWhistle()};
}

PlaneTemplateConfig planeTemplateA() {
  return {"avionEnemigo", {150, 30, 150}, 135, 1, Color{0.35f, 0.42f, 0.25f, 1}, models::olive()};
}

// The opposite corner to template A, at the same height, with the heading turned by half a circle:
// 135 + 180 = 315.
PlaneTemplateConfig planeTemplateB() {
  return {"avionEnemigo1", {-150, 30, -150}, 315, 2, Color{0.45f, 0.45f, 0.48f, 1}, models::steel()};
}

engine::Template makePlaneTemplate(const PlaneTemplateConfig& config, const PlaneSounds& sounds) {
  // Config and sounds are captured by value, because the template can be run after the caller's
  // own copies are gone.
  return {config.name, [config, sounds](SceneObject& root) {
            buildPlane(root, config, sounds);
            root.add<engine::SightMark>().radius = 4;
          }};
}

engine::Template makeEnemyBulletTemplate() {
  return {"balaEnemigo", [](SceneObject& root) {
            // Enemigo10 finds the bullets by this tag when it clears the air; having no Bomba,
            // they are simply removed.
            root.setTag(tags::kBalaEnemigo);
            root.add<BalaEnemiga>();
            auto& shape = root.add<engine::CapsuleCollider>();
            shape.isTrigger = true;
            shape.radius = 0.15f;
            shape.height = 1.2f;
            // Axis 2 is z, the bullet's forward, along which the box mesh is longest too.
            shape.direction = 2;
            auto& body = root.add<engine::RigidBody>();
            // Kinematic and without gravity, the bullet is neither pushed nor pulled down by the
            // physics; continuous detection keeps a fast one from passing through a thin collider
            // between two steps.
            body.setKinematic(true);
            body.continuous = true;
            body.useGravity = false;
            body.mass = 0.1f;
            addMesh(root, engine::meshes::box({0.08f, 0.08f, 0.9f}, kFlame), Color{1, 0.9f, 0.3f, 1}, true)
                .sharedMaterial->glow = 0.8f;
          }};
}

}  // namespace torreta
