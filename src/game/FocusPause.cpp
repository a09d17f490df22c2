/*
 * Reads the pause button, the turret's pause flag and the controller's state afresh on each call
 * and keeps none of its own, so pausing goes through the button's own click handling.
 */
#include "game/FocusPause.h"

#include "base/SceneContract.h"
#include "game/ComunJuego.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "turret/torretaN.h"

namespace torreta {

namespace {

engine::Button* pauseButton(const engine::Scene& scene) {
  engine::SceneObject* object = scene.find(names::kBtnPausa.name);
  if (!object || object->removed() || !object->activeInHierarchy()) return nullptr;
  engine::Button* button = object->get<engine::Button>();
  return button && button->interactable && button->enabled() ? button : nullptr;
}

}  // namespace

bool gameRunning(const engine::Scene& scene) {
  if (!pauseButton(scene)) return false;
  const torretaN* turret = torretaN::instancia.get();
  if (turret && turret->btnPausaOnOff == 1) return false;
  if (engine::SceneObject* controller = scene.find(names::kComunJuego.name)) {
    const ComunJuego* comun = controller->get<ComunJuego>();
    // A terminaJuego of 1 means a game is on. Without a controller in the scene this test is
    // passed over.
    if (comun && comun->terminaJuego != 1) return false;
  }
  return true;
}

void pauseRunningGame(engine::Scene& scene) {
  if (!gameRunning(scene)) return;
  engine::logInfo("window lost focus: pausing the game");
  // gameRunning has just found this button, so the second lookup is used without a null test.
  pauseButton(scene)->click();
}

}  // namespace torreta
