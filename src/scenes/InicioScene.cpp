#include "scenes/InicioScene.h"

#include "base/SceneContract.h"
#include "content/World.h"
#include "menus/AdParts.h"
#include "menus/MainMenu.h"
#include "menus/SalonFama.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderables.h"

namespace torreta {

// The camera looks out over the ground, a little upward, at the menu plane circling its pivot
// ahead; the menu canvas on the left, the one-time panels over it, the ad controller, then the
// hall of fame (its button joins the menu canvas).
void buildInicio(engine::Scene& scene) {
  engine::SceneObject& cameraObject = scene.create(names::kMainCamera.name);
  cameraObject.setPosition({0, 3, 0});
  cameraObject.setLocalEuler({-8, 0, 0});
  cameraObject.add<engine::Camera>();
  auto& sky = cameraObject.add<engine::Sky>();
  buildGround(scene);
  buildMainMenu(scene, {5, 9, 30}, sky);
  buildOneTimePanels(scene);
  buildAdController(scene);
  buildSalonFama(scene);
}

}  // namespace torreta
