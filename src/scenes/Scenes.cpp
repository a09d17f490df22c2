#include "scenes/Scenes.h"

#include <memory>

#include "bot/AttractMode.h"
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
  // The menu's demo plays the game on a copy of the store; the attract mode wraps the builders
  // so that every scene built after a demo has the player's store again.
  auto attract = std::make_shared<bot::AttractMode>(engine, kSceneGame);
  engine.registerScene(kSceneGame, attract->aroundGame(buildJuego));
  engine.registerScene(kSceneMenu, attract->aroundMenu(buildInicio));
  engine.registerScene(kScenePractice, attract->aroundOther(buildPracticas));
}

const char* startScene() {
  return kSceneMenu;
}

}  // namespace torreta
