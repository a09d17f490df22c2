#include "scenes/Scenes.h"

#include "content/sounds/Sounds.h"
#include "menus/HouseCards.h"
#include "scenes/InicioScene.h"
#include "scenes/JuegoScene.h"
#include "scenes/PracticasScene.h"

namespace torreta {

void registerScenes(engine::Engine& engine) {
  // The sounds are synthesised while the front end opens its window, not when a scene first
  // asks for them.
  sounds::prepareAll();
  installHouseCards(engine);
  engine.registerScene(kSceneGame, buildJuego);
  engine.registerScene(kSceneMenu, buildInicio);
  engine.registerScene(kScenePractice, buildPracticas);
}

const char* startScene() {
  return kSceneMenu;
}

}  // namespace torreta
