/*
 * Takes the sky materials from makeSkies and starts the main camera's sky on the first, handing
 * both to the controller.
 */
#include "game/Skies.h"

#include "base/SceneContract.h"
#include "content/World.h"
#include "game/ComunJuego.h"
#include "platform/render/Renderables.h"

namespace torreta {

void buildSkies(engine::Scene& scene, ComunJuego& comun) {
  comun.cielos = makeSkies();
  auto* sky = require(scene, names::kMainCamera, "buildSkies").get<engine::Sky>();
  sky->material = comun.cielos.front();
  comun.matCielo = sky;
}

}  // namespace torreta
