#include "scenes/Scenes.h"

#include "menus/HouseCards.h"
#include "scenes/InicioScene.h"
#include "scenes/JuegoScene.h"
#include "scenes/PracticasScene.h"

namespace torreta {

void registerScenes(engine::Engine& engine) {
  installHouseCards(engine);
  engine.registerScene(kSceneGame, buildJuego);
  engine.registerScene(kSceneMenu, buildInicio);
  engine.registerScene(kScenePractice, buildPracticas);
}

const char* startScene() {
  return kSceneMenu;
}

}  // namespace torreta
