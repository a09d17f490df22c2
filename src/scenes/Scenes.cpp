#include "scenes/Scenes.h"

#include "menus/SettingsKeys.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/juego/JuegoScene.h"

namespace torreta {
namespace {

// Until the main menu exists: a screen with one button that starts a new game.
void buildInicioProvisional(engine::Scene& scene) {
  engine::SceneObject& canvas = scene.create("CanvasInicio");
  canvas.add<engine::Canvas>();
  engine::SceneObject& button = scene.create("BtnNuevoJuego", &canvas);
  auto& image = button.add<engine::Image>();
  image.size = {420, 100};
  image.sprite = "roundedSquare";
  image.color = {0.15f, 0.2f, 0.28f, 0.9f};
  auto& press = button.add<engine::Button>();
  press.size = {420, 100};
  engine::Engine& engine = scene.engine();
  press.onClick = [&engine] {
    engine.settings().setInt(keys::kSaveContinua, 0);
    engine.loadScene(kSceneGame);
  };
  auto& caption = scene.create("texto", &button).add<engine::Text>();
  caption.size = {400, 90};
  caption.text = engine.app().systemLanguage() == "Spanish" ? "NUEVA PARTIDA" : "NEW GAME";
}

}  // namespace

void registerScenes(engine::Engine& engine) {
  engine.registerScene(kSceneGame, buildJuego);
  engine.registerScene(kSceneMenu, buildInicioProvisional);
}

const char* startScene() {
  return kSceneGame;
}

}  // namespace torreta
