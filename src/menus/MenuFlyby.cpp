/*
 * Circles a fighter ahead of the menu's camera by turning an invisible pivot with the plane fixed
 * on its rim. buildMenuFlyby assembles the pivot, the plane and its sound and gives the component
 * its propeller; onStart then sets the engine's volume, and onUpdate turns pivot and propeller
 * each frame.
 */
#include "menus/MenuFlyby.h"

#include "content/Parts.h"
#include "content/PlaneModels.h"
#include "content/sounds/Sounds.h"
#include "menus/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/render/Renderables.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;

// Finds the plane by the name buildMenuFlyby gives it, so both must change together. The volume is
// read once, so a later change of the setting isn't picked up here.
void MenuFlyby::onStart() {
  if (auto* engineSound = object().findChild("avionMenu")->get<engine::AudioSource>())
    engineSound->setVolume(settings().getFloat(keys::kAudioAvionMotor));
}

void MenuFlyby::onUpdate() {
  const float dt = time().deltaTime();
  // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.1 s
  // turns the pivot 0.9 degrees.
  object().rotate({0, kDegreesPerSecond * dt, 0});
  if (elice) elice->rotate({0, 0, kPropellerSpeed * dt});
}

void buildMenuFlyby(engine::Scene& scene, int livery) {
  constexpr float kRadius = 40.0f;
  SceneObject& pivot = scene.create("VueloMenu");
  // With a radius of 40 the circle runs from z 30, where the plane starts, to z 110.
  pivot.setPosition({0, 14, 70});
  auto& flyby = pivot.add<MenuFlyby>();
  // On the near side of a circle ahead of the menu's camera, nose along the circle (the pivot
  // turns +z toward +x), banked into the turn.
  SceneObject& plane = parts::child(pivot, "avionMenu", {0, 0, -kRadius}, {0, -90, -18});
  auto& engineSound = parts::addWorldSound(plane, sounds::planeEngine(), true);
  engineSound.playOnActivation = true;
  engineSound.setVolume(0);  // until the start reads the players' volume
  // Only 0 gives olive; any other value gives steel.
  const models::PlaneMeshes& model = models::fighter(livery == 0 ? models::olive() : models::steel());
  const Color white = Color::white();
  SceneObject& whole = parts::child(plane, "avionEntero");
  parts::addMesh(parts::child(whole, "fuselaje"), model.fuselage, white);
  parts::addMesh(parts::child(whole, "alas", {0, 0, 0.3f}), model.wings, white);
  parts::addMesh(parts::child(whole, "estabilizador", {0, 0.2f, -2.2f}), model.tailplane, white);
  parts::addMesh(parts::child(whole, "deriva", {0, 0.7f, -2.2f}), model.fin, white);
  parts::addMesh(parts::child(whole, "cabina", {0, 0.75f, 0.6f}), model.canopy, white);
  SceneObject& hub = parts::child(whole, "elice", {0, 0, 2.6f});
  parts::addMesh(parts::child(hub, "pala"), model.blades, white);
  parts::addMesh(parts::child(hub, "pala1"), model.disc, parts::kPropellerBlur);
  flyby.elice = &hub;
}

}  // namespace torreta
