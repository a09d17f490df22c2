#include "scenes/InicioScene.h"

#include <cstddef>
#include <vector>

#include "content/World.h"
#include "game/SceneContract.h"
#include "menus/ProvisionalMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/Renderables.h"

namespace torreta {

// A camera under one of the five skies, drawn at random, over the ground; the menu in front.
void buildInicio(engine::Scene& scene) {
  engine::SceneObject& cameraObject = scene.create(names::kMainCamera.name);
  cameraObject.setPosition({0, 2, 0});
  cameraObject.add<engine::Camera>();
  auto& sky = cameraObject.add<engine::Sky>();
  const std::vector<engine::MaterialRef> skies = makeSkies();
  sky.material = skies[static_cast<std::size_t>(scene.engine().random().range(0, 4))];
  buildGround(scene);
  buildProvisionalMenu(scene);
}

}  // namespace torreta
