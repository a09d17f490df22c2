#include "scenes/Scenes.h"

#include "scenes/inicio/ProvisionalMenu.h"
#include "scenes/juego/JuegoScene.h"

namespace torreta {

void registerScenes(engine::Engine& engine) {
  engine.registerScene(kSceneGame, buildJuego);
  engine.registerScene(kSceneMenu, buildInicioProvisional);
}

const char* startScene() {
  return kSceneMenu;
}

}  // namespace torreta
