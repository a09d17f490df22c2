#include "scenes/InicioScene.h"

#include <cstddef>
#include <vector>

#include "content/World.h"
#include "game/SceneContract.h"
#include "menus/MenuFlyby.h"
#include "menus/ProvisionalMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/Renderables.h"

namespace torreta {

// A camera under one of the five skies, drawn at random, over the ground; the menu in front and
// a plane circling overhead.
void buildInicio(engine::Scene& scene) {
  engine::SceneObject& cameraObject = scene.create(names::kMainCamera.name);
  cameraObject.setPosition({0, 2, 0});
  cameraObject.add<engine::Camera>();
  auto& sky = cameraObject.add<engine::Sky>();
  const std::vector<engine::MaterialRef> skies = makeSkies();
  const int drawn = scene.engine().random().range(0, 4);
  sky.material = skies[static_cast<std::size_t>(drawn)];
  buildGround(scene);
  buildProvisionalMenu(scene);
  buildMenuFlyby(scene, drawn % 2);
}

}  // namespace torreta
