/*
 * Assembles the player's turret from scene objects: trigger volumes and a fixed frame for the
 * cabin, and a turret carrying the cannon, camera, animators and explosion. buildTurret adds the
 * torretaN component first and passes it to the helper builders, which write the objects they
 * create into its fields. Parenting decides what moves together: the camera, cannon and explosion
 * hang from the turret, and the muzzles and flashes from the cannon. Shells are described by a
 * template that is handed to Disparo rather than placed in the scene here.
 */
#include "turret/Cabin.h"

#include <memory>
#include <string>

#include "base/DestruirExplosion.h"
#include "base/SceneContract.h"
#include "content/Parts.h"
#include "content/sounds/Sounds.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderables.h"
#include "turret/Bala.h"
#include "turret/Disparo.h"
#include "turret/Movimiento.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Ref;

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

using parts::addSound;

// The glass box's corners lie about 2.44 from the shared centre (half sizes 1.5, 1.2 and 1.5), so
// this sphere encloses it whole and an object coming from outside meets the sphere first. Keep it
// larger than that if the box grows.
constexpr float kCabinSphere = 3.5f;
constexpr Vec3 kGlassBox{3.0f, 2.4f, 3.0f};
constexpr float kTurretSphere = 5.0f;
// Local to the turret. The shake and rest clips are built around this same seat, so moving the
// camera means changing this value and not just the object's position.
constexpr Vec3 kCameraSeat{0, 1.75f, -0.7f};

constexpr Color kSteel{0.32f, 0.35f, 0.38f, 1};
constexpr Color kGunMetal{0.18f, 0.19f, 0.2f, 1};
constexpr Color kFlash{1.0f, 0.85f, 0.4f, 1};

// Every call makes a new material, so a caller may change its result, as the shell's tracer does
// with glow, without touching another mesh.
engine::MaterialRef plainMaterial(const std::string& name, bool unlit = false) {
  auto m = std::make_shared<engine::Material>();
  m->name = name;
  m->unlit = unlit;
  return m;
}

// The default material is made afresh at each call that omits the argument, so two such meshes do
// not share one even though both are named "metal".
void addMesh(SceneObject& object, engine::MeshRef mesh,
             engine::MaterialRef material = plainMaterial("metal")) {
  auto& r = object.add<engine::MeshRenderer>();
  r.mesh = std::move(mesh);
  r.sharedMaterial = std::move(material);
}

// A muzzle flash: a short burst of sparks, a bright bead and a glare that show while active.
SceneObject& buildFlash(engine::Scene& scene, SceneObject& muzzle, const char* name) {
  SceneObject& flash = scene.create(name, &muzzle);
  auto& sparks = flash.add<engine::ParticleEffect>();
  sparks.burst = 12;
  sparks.lifetime = 0.12f;
  sparks.speed = 6;
  sparks.spread = 25;
  sparks.size = 0.12f;
  sparks.color = kFlash;
  sparks.endColor = {1, 0.4f, 0.1f, 0};
  sparks.worldSpace = false;
  addMesh(flash, engine::meshes::sphere(0.09f, kFlash, 8), plainMaterial("destello", true));
  // The flash lights the cabin around it while it shows.
  auto& glare = flash.add<engine::Light>();
  glare.kind = engine::LightKind::Point;
  glare.color = kFlash;
  glare.intensity = 2.0f;
  glare.range = 7.0f;
  // Switched off once its parts are in place, so the sparks, bead and light stay hidden until the
  // object is activated.
  flash.setActive(false);
  return flash;
}

// `side` is the signed x offset in cannon space: 0.3 for the right barrel, -0.3 for the left.
// Being a child of the cannon, the muzzle rises and turns with it.
SceneObject& buildMuzzle(engine::Scene& scene, SceneObject& canon, const char* name, float side) {
  SceneObject& muzzle = scene.create(name, &canon);
  muzzle.setLocalPosition({side, 0, cabin::kMuzzleAhead});
  addSound(muzzle, sounds::cannonShot(), false);
  return muzzle;
}

void buildBarrels(engine::Scene& scene, SceneObject& canon) {
  SceneObject& cuerpo = scene.create("cuerpoCanon", &canon);
  const auto barrel = engine::meshes::cylinder(0.06f, 1.8f, kGunMetal, 12);
  addMesh(cuerpo,
          engine::meshes::merge(
              "canones", {
                             {engine::meshes::box({0.8f, 0.3f, 0.5f}, kSteel), engine::placement({0, 0, 0})},
                             {barrel, engine::placement({cabin::kMuzzleSide, 0, 1.05f}, {90, 0, 0})},
                             {barrel, engine::placement({-cabin::kMuzzleSide, 0, 1.05f}, {90, 0, 0})},
                         }));
}

// "Target" rides on the cannon close to its axis and "Magnitudes" on the turret at the same
// spot, so the follower only lags while the barrels rise or fall.
void buildFollower(engine::Scene& scene, SceneObject& turret, SceneObject& canon) {
  scene.create(names::kTarget.name, &canon).setLocalPosition({0, 0, 0.02f});
  // The offset of 0.02 has to equal Target's. With the cannon level both points coincide; pitched
  // by 30 degrees, Target shifts 0.01 vertically while this one stays, and that gap is what shows
  // the movement.
  scene.create(names::kMagnitudes.name, &turret).setLocalPosition(cabin::kCannonPivot + Vec3{0, 0, 0.02f});
}

// Hands the cannon and its motor sound to `torre`, and returns the Disparo so that buildTurret can
// store it there too.
Disparo& buildCannon(engine::Scene& scene, SceneObject& turret, torretaN& torre) {
  SceneObject& canon = scene.create("cañones", &turret);
  canon.setLocalPosition(cabin::kCannonPivot);
  torre.canon = &canon;
  torre.canonAudio = &addSound(canon, sounds::cannonMotor(), true);
  buildBarrels(scene, canon);
  buildFollower(scene, turret, canon);

  SceneObject& cargador = scene.create("cargador", &canon);
  // Disparo sits on its own child with its own source for the empty click, apart from the cannon's
  // motor and the sounds on the two muzzles.
  auto& disparo = cargador.add<Disparo>();
  disparo.audioSource = &addSound(cargador, sounds::emptyClick(), false);
  disparo.audBalaOff = sounds::emptyClick();
  disparo.disparo = disparo.disparo1 = sounds::cannonShot();
  disparo.bala = shellTemplate();
  SceneObject& right = buildMuzzle(scene, canon, "direBala", cabin::kMuzzleSide);
  SceneObject& left = buildMuzzle(scene, canon, "direBala1", -cabin::kMuzzleSide);
  disparo.direBala = &right;
  disparo.direBala1 = &left;
  // partDisparo1 shows on a right-barrel shot, partDisparo on a left one.
  disparo.partDisparo1 = &buildFlash(scene, right, "partDisparo1");
  disparo.partDisparo = &buildFlash(scene, left, "partDisparo");
  return disparo;
}

// The firing animation: a loop whose events fire the right barrel, then the left.
void buildFiringAnimator(SceneObject& turret, torretaN& torre) {
  auto& animator = turret.add<engine::Animator>();
  auto loop = std::make_shared<engine::AnimationClip>();
  loop->name = "disparo";
  loop->length = cabin::kFiringLoop;
  loop->loop = true;
  // With a loop of 0.2 s the right event falls at 0 and the left at 0.1, which gives ten events a
  // second, five for each barrel. Changing kFiringLoop changes the rate and keeps the barrels
  // evenly spaced.
  loop->events = {{0.0f, "AniCanonDisparo"}, {cabin::kFiringLoop / 2, "AniCanonDisparoIzq"}};
  animator.addState({"reposo", nullptr, 1.0f});
  animator.addState({"disparo", loop, 1.0f});
  animator.addTransition({"reposo", "disparo", engine::Animator::ifBool("disparo", true)});
  animator.addTransition({"disparo", "reposo", engine::Animator::ifBool("disparo", false)});
  // The event handlers keep a Ref instead of the raw reference and call through ifPresent, because
  // the animator may hold them longer than the component exists.
  const Ref<torretaN> t = &torre;
  animator.bindEvent("AniCanonDisparo",
                     [t] { t.ifPresent("AniCanonDisparo", [](torretaN& x) { x.AniCanonDisparo(); }); });
  animator.bindEvent("AniCanonDisparoIzq",
                     [t] { t.ifPresent("AniCanonDisparoIzq", [](torretaN& x) { x.AniCanonDisparoIzq(); }); });
  torre.animator = &animator;
}

// The camera shakes while "cabinaExplota" is on and sits still otherwise.
void buildCameraAnimator(SceneObject& camera, torretaN& torre) {
  auto& animator = camera.add<engine::Animator>();
  auto still = std::make_shared<engine::AnimationClip>();
  still->name = "camaraQuieta";
  still->length = 1;
  // A single key at the seat gives the rest state a position of its own, so leaving the shake
  // brings the camera back instead of freezing it at the last offset.
  still->tracks.push_back({"", {{0, kCameraSeat}}, {}, {}});
  auto shake = std::make_shared<engine::AnimationClip>();
  shake->name = "cabinaExplota";
  shake->length = 0.3f;
  shake->loop = true;
  // The first and last keys are both the seat, so the 0.3 s loop repeats without a jump and starts
  // from where the resting camera already is.
  shake->tracks.push_back({"",
                           {{0, kCameraSeat},
                            {0.075f, kCameraSeat + Vec3{0.06f, -0.04f, 0}},
                            {0.15f, kCameraSeat + Vec3{-0.05f, 0.05f, 0}},
                            {0.225f, kCameraSeat + Vec3{0.03f, -0.06f, 0}},
                            {0.3f, kCameraSeat}},
                           {},
                           {}});
  animator.addState({"quieta", still, 1.0f});
  animator.addState({"explota", shake, 1.0f});
  animator.addTransition({"quieta", "explota", engine::Animator::ifBool("cabinaExplota", true)});
  animator.addTransition({"explota", "quieta", engine::Animator::ifBool("cabinaExplota", false)});
  torre.camaraAnima = &animator;
}

// The parent is the turret and not the cannon, so the view follows the horizontal turn but does
// not tilt when the barrels rise.
void buildCamera(engine::Scene& scene, SceneObject& turret, torretaN& torre) {
  SceneObject& camera = scene.create(names::kMainCamera.name, &turret);
  camera.setLocalPosition(kCameraSeat);
  auto& lens = camera.add<engine::Camera>();
  lens.fieldOfView = 60;
  lens.nearPlane = 0.05f;
  camera.add<engine::Sky>();
  buildCameraAnimator(camera, torre);
}

// The cabin explosion: fire and smoke around the glass, with its sound.
void buildCabinExplosion(engine::Scene& scene, SceneObject& turret, torretaN& torre) {
  SceneObject& boom = scene.create("explosionCabina", &turret);
  // In turret space this is 0.3 beyond the front pane, which stands at z 1.5, so the fire appears
  // in front of the player whichever way the turret faces.
  boom.setLocalPosition({0, 1.5f, 1.8f});
  auto& fire = boom.add<engine::ParticleEffect>();
  fire.burst = 60;
  fire.lifetime = 1.2f;
  fire.speed = 4;
  fire.size = 0.6f;
  fire.sizeGrowth = 1.5f;
  fire.color = {1, 0.6f, 0.2f, 1};
  fire.endColor = {0.2f, 0.2f, 0.2f, 0};
  addSound(boom, sounds::explosion(), false);
  boom.setActive(false);
  torre.explosion = &boom;
}

}  // namespace

// Both volumes are triggers on one object and report overlaps without stopping anything. They
// share the cabin's centre, so moving kCentre moves them together with the frame.
void addCabinVolume(SceneObject& comunJuego) {
  auto& outer = comunJuego.add<engine::SphereCollider>();
  outer.isTrigger = true;
  outer.radius = kCabinSphere;
  outer.center = cabin::kCentre;
  auto& glass = comunJuego.add<engine::BoxCollider>();
  glass.isTrigger = true;
  glass.size = kGlassBox;
  glass.center = cabin::kCentre;
}

// The frame holding the glass: floor, posts and the roof's frame, without colliders so that the
// player's shells pass.
void buildCabinFrame(engine::Scene& scene) {
  // Created without a parent, so the frame stays put while the turret turns inside it.
  SceneObject& frame = scene.create(names::kCabina.name);
  const float h = kGlassBox.y;
  // Half the x size places the parts along z as well, so the glass box must stay square in x and z
  // for the posts to stand at its corners.
  const float half = kGlassBox.x / 2;
  // 1.5 - 1.2 gives 0.3: the floor lies at that height, and the round pedestal, as tall as
  // `bottom` and centred at half of it, fills the space down to 0.
  const float bottom = cabin::kCentre.y - h / 2;
  std::vector<engine::MeshPart> parts{
      {engine::meshes::box({kGlassBox.x + 0.2f, 0.12f, kGlassBox.z + 0.2f}, kSteel),
       engine::placement({0, bottom, 0})},
      {engine::meshes::cylinder(1.0f, bottom, kSteel), engine::placement({0, bottom / 2, 0})},
  };
  for (float x : {-half, half})
    for (float z : {-half, half})
      parts.push_back(
          {engine::meshes::box({0.07f, h, 0.07f}, kSteel), engine::placement({x, cabin::kCentre.y, z})});
  // The roof is glazed too: only its frame.
  const float top = bottom + h;
  // One value serves both directions: as z it places a bar running along x, as x a bar running
  // along z. Two passes close the square at height 2.7.
  for (float side : {-half, half}) {
    parts.push_back(
        {engine::meshes::box({kGlassBox.x, 0.08f, 0.08f}, kSteel), engine::placement({0, top, side})});
    parts.push_back(
        {engine::meshes::box({0.08f, 0.08f, kGlassBox.z}, kSteel), engine::placement({side, top, 0})});
  }
  addMesh(frame, engine::meshes::merge("cabina", parts));
}

// The order matters: torretaN has to exist before the builders fill its fields, and its sound
// source and clip have to be set before Movimiento copies them.
torretaN& buildTurret(engine::Scene& scene) {
  SceneObject& turret = scene.create(names::kTorreta.name);
  turret.setTag(tags::kTorreta);
  auto& volume = turret.add<engine::SphereCollider>();
  volume.isTrigger = true;
  volume.radius = kTurretSphere;
  volume.center = cabin::kCentre;
  auto& torre = turret.add<torretaN>();
  torre.audioSource = &addSound(turret, sounds::turretMotor(), true);
  torre.audRota = sounds::turretMotor();
  torre.audBtnMenu = sounds::menuClick();
  addMesh(turret, engine::meshes::cylinder(0.45f, 1.0f, kSteel), plainMaterial("base"));
  Disparo& disparo = buildCannon(scene, turret, torre);
  buildFiringAnimator(turret, torre);
  buildCamera(scene, turret, torre);
  buildCabinExplosion(scene, turret, torre);
  // The second aiming component: the control schemes, the calibration and the tilt.
  auto& movimiento = turret.add<Movimiento>();
  // Both aiming components drive the same source, so the turret has one motor sound and not two
  // overlapping ones.
  movimiento.audioSource = torre.audioSource;
  movimiento.audRota = torre.audRota;
  torre.scrDisparo = &disparo;
  return torre;
}

// Nothing is built at this call: the lambda runs later on the root it is given. It captures
// nothing, so the template does not depend on the objects of the scene being built.
engine::Template shellTemplate() {
  return {"bala", [](SceneObject& root) {
            root.setTag(tags::kBala);
            auto& collider = root.add<engine::SphereCollider>();
            collider.radius = 0.12f;
            auto& body = root.add<engine::RigidBody>();
            // A kinematic body without gravity is not moved by forces, so the flight has to be
            // driven by code. The continuous test matters because the sphere is just 0.24 across,
            // and a step longer than that could otherwise jump over a thin target.
            body.setKinematic(true);
            body.useGravity = false;
            body.continuous = true;
            auto tracer = plainMaterial("trazadora", true);
            tracer->glow = 1;
            // The visible streak is 0.5 long but collides as the small sphere at its middle, so
            // hits are judged there and not at the tip.
            addMesh(root, engine::meshes::box({0.06f, 0.06f, 0.5f}, kFlash), tracer);
            auto& bala = root.add<Bala>();
            SceneObject& boom = root.scene().create("explosion", &root);
            auto& sparks = boom.add<engine::ParticleEffect>();
            sparks.burst = 30;
            sparks.lifetime = 0.6f;
            sparks.speed = 5;
            sparks.size = 0.4f;
            sparks.sizeGrowth = 0.8f;
            sparks.color = {1, 0.7f, 0.3f, 1};
            sparks.endColor = {0.3f, 0.3f, 0.3f, 0};
            auto& sound = addSound(boom, sounds::explosion(), false);
            // Activating the object is enough to start the sound, so whoever sets off the
            // explosion need not reach for its source.
            sound.playOnActivation = true;
            boom.add<DestruirExplosion>();
            boom.setActive(false);
            bala.explosion = &boom;
          }};
}

}  // namespace torreta
