#include "game/Parachute.h"

#include <memory>

#include "base/DestruirExplosion.h"
#include "base/SceneContract.h"
#include "content/Parts.h"
#include "content/sounds/Sounds.h"
#include "game/Energia.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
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
using parts::boxPart;
using parts::child;

// The model is built upright in "modelo", whose turn undoes the root's downward pitch.
constexpr float kCanopyRadius = 2.4f;
constexpr float kCanopyHeight = 3.2f;
constexpr float kCrateHeight = -1.0f;
constexpr float kCrateSize = 1.2f;
constexpr float kCordLength = 4.4f;
constexpr Vec3 kHitBox{5.0f, 5.8f, 5.0f};  // canopy and crate
constexpr float kHitBoxCentre = 1.2f;
constexpr float kIconSize = 44;  // canvas units of the radar icon, before the radar's scale

const Color kCanopy{0.95f, 0.95f, 0.9f, 1};
const Color kCanopyStripe{0.9f, 0.45f, 0.1f, 1};
const Color kCord{0.2f, 0.2f, 0.2f, 1};
const Color kLifeCrate{0.95f, 0.95f, 0.95f, 1};
const Color kRedCross{0.85f, 0.1f, 0.1f, 1};
const Color kAmmoCrate{0.33f, 0.38f, 0.2f, 1};
const Color kAmmoBand{0.95f, 0.8f, 0.15f, 1};
const Color kGlassCrate{0.55f, 0.8f, 0.95f, 0.6f};
const Color kGlassFrame{0.75f, 0.75f, 0.8f, 1};
const Color kFlame{1.0f, 0.6f, 0.1f, 1};

// A dome of cloth: a flattened sphere with a coloured crown.
void buildCanopy(SceneObject& modelo) {
  SceneObject& canopy = child(modelo, "campana", {0, kCanopyHeight, 0});
  canopy.setLocalScale({1, 0.45f, 1});
  addMesh(canopy, engine::meshes::sphere(kCanopyRadius, kCanopy), kCanopy);
  SceneObject& crown = child(modelo, "corona", {0, kCanopyHeight + 0.9f, 0});
  crown.setLocalScale({1, 0.35f, 1});
  addMesh(crown, engine::meshes::sphere(1.0f, kCanopyStripe), kCanopyStripe);
}

// Four cords from the canopy's rim down to the crate's corners.
void buildCords(SceneObject& modelo) {
  const float rim = kCanopyRadius * 0.8f;
  const float midHeight = (kCanopyHeight + kCrateHeight) / 2;
  const float tilt = 25.0f;  // degrees from the vertical: rim to crate
  const struct {
    Vec3 at;
    Vec3 euler;
  } cords[] = {
      {{rim / 2, midHeight, 0}, {0, 0, tilt}},
      {{-rim / 2, midHeight, 0}, {0, 0, -tilt}},
      {{0, midHeight, rim / 2}, {-tilt, 0, 0}},
      {{0, midHeight, -rim / 2}, {tilt, 0, 0}},
  };
  for (const auto& cord : cords) {
    SceneObject& line = child(modelo, "cuerda", cord.at, cord.euler);
    addMesh(line, engine::meshes::box({0.04f, kCordLength, 0.04f}, kCord), kCord);
  }
}

SceneObject& buildLifeCrate(SceneObject& modelo) {
  SceneObject& crate = child(modelo, "cajaVida", {0, kCrateHeight, 0});
  boxPart(crate, "caja", {0, 0, 0}, {kCrateSize, kCrateSize, kCrateSize}, kLifeCrate);
  const float face = kCrateSize / 2 + 0.01f;
  for (float side : {face, -face}) {
    boxPart(crate, "cruzH", {0, 0, side}, {0.8f, 0.22f, 0.02f}, kRedCross);
    boxPart(crate, "cruzV", {0, 0, side}, {0.22f, 0.8f, 0.02f}, kRedCross);
    boxPart(crate, "cruzH", {side, 0, 0}, {0.02f, 0.22f, 0.8f}, kRedCross);
    boxPart(crate, "cruzV", {side, 0, 0}, {0.02f, 0.8f, 0.22f}, kRedCross);
  }
  return crate;
}

SceneObject& buildAmmoCrate(SceneObject& modelo) {
  SceneObject& crate = child(modelo, "cajaMunicion", {0, kCrateHeight, 0});
  boxPart(crate, "caja", {0, 0, 0}, {kCrateSize * 1.3f, kCrateSize * 0.8f, kCrateSize}, kAmmoCrate);
  boxPart(crate, "banda", {0, 0, 0}, {kCrateSize * 1.32f, 0.18f, kCrateSize * 1.02f}, kAmmoBand);
  for (float x : {-0.3f, 0.0f, 0.3f}) {
    SceneObject& round = child(crate, "proyectil", {x, kCrateSize * 0.55f, 0});
    addMesh(round, engine::meshes::cone(0.1f, 0.35f, kAmmoBand), kAmmoBand);
  }
  return crate;
}

SceneObject& buildGlassCrate(SceneObject& modelo) {
  SceneObject& crate = child(modelo, "cajaCristal", {0, kCrateHeight, 0});
  boxPart(crate, "cristal", {0, 0, 0}, {kCrateSize, kCrateSize, kCrateSize * 0.4f}, kGlassCrate);
  boxPart(crate, "marcoArriba", {0, kCrateSize / 2, 0}, {kCrateSize + 0.1f, 0.1f, kCrateSize * 0.45f},
          kGlassFrame);
  boxPart(crate, "marcoAbajo", {0, -kCrateSize / 2, 0}, {kCrateSize + 0.1f, 0.1f, kCrateSize * 0.45f},
          kGlassFrame);
  return crate;
}

// The shell is a continuous kinematic body: the root's kinematic body with this box makes
// the parachute something it strikes.
void buildPhysics(SceneObject& root, SceneObject& modelo) {
  auto& body = root.add<engine::RigidBody>();
  body.setKinematic(true);
  body.useGravity = false;
  SceneObject& hit = child(modelo, "colisionParacaidas", {0, kHitBoxCentre, 0});
  hit.add<engine::BoxCollider>().size = kHitBox;
}

// The radar point, moved under "PuntosRadarPadre" at start; its first child is the icon,
// which carries the volume the radar sweep meets, as a plane's blip does.
void buildRadarPoint(SceneObject& root, Energia& energia) {
  SceneObject& point = child(root, "puntoIcono");
  point.setTag(tags::kPuntoRadar);
  SceneObject& icon = child(point, "icono");
  icon.setTag(tags::kPuntoRadar);
  auto& reach = icon.add<engine::SphereCollider>();
  reach.isTrigger = true;
  reach.radius = kIconSize / 2;  // the sweep meets the icon itself, not a halo around it
  reach.layer = layers::kRadarPoint;
  reach.mask = layers::kHud;
  auto& image = icon.add<engine::Image>();
  image.size = {kIconSize, kIconSize};
  image.color = Color{1, 1, 0.3f, 1};
  energia.puntoIcono = &point;
  energia.spritePunto = {"plus", "triangle", "glass"};
}

void buildParachute(SceneObject& root) {
  root.setLocalEuler({90, 0, 0});
  auto& energia = root.add<Energia>();
  SceneObject& modelo = child(root, "modelo", {0, 0, 0}, {-90, 0, 0});
  buildCanopy(modelo);
  buildCords(modelo);
  energia.caja = {&buildLifeCrate(modelo), &buildAmmoCrate(modelo), &buildGlassCrate(modelo)};
  buildPhysics(root, modelo);
  buildRadarPoint(root, energia);
  energia.explosion = makeParachuteExplosionTemplate();
}

}  // namespace

engine::Template makeParachuteTemplate() {
  return {"Paracaidas", buildParachute};
}

engine::Template makeParachuteExplosionTemplate() {
  return {"explosionParacaidas", [](SceneObject& root) {
            auto& burst = root.add<engine::ParticleEffect>();
            burst.burst = 50;
            burst.lifetime = 1.0f;
            burst.speed = 7;
            burst.size = 1.2f;
            burst.sizeGrowth = 1.2f;
            burst.color = kFlame;
            burst.endColor = Color{0.3f, 0.3f, 0.3f, 0};
            auto& sound = root.add<engine::AudioSource>();
            sound.clip = sounds::explosion();
            sound.playOnActivation = true;
            sound.spatial = true;  // heard from where the parachute blows up
            root.add<DestruirExplosion>();
          }};
}

}  // namespace torreta
