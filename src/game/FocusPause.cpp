#include "game/FocusPause.h"

#include "base/SceneContract.h"
#include "game/ComunJuego.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "turret/torretaN.h"

namespace torreta {

void pauseRunningGame(engine::Scene& scene) {
  engine::SceneObject* object = scene.find(names::kBtnPausa.name);
  if (!object || object->removed() || !object->activeInHierarchy()) return;
  engine::Button* button = object->get<engine::Button>();
  if (!button || !button->interactable || !button->enabled()) return;
  const torretaN* turret = torretaN::instancia.get();
  if (turret && turret->btnPausaOnOff == 1) return;
  if (engine::SceneObject* controller = scene.find(names::kComunJuego.name)) {
    const ComunJuego* comun = controller->get<ComunJuego>();
    if (comun && comun->terminaJuego != 1) return;
  }
  engine::logInfo("window lost focus: pausing the game");
  button->click();
}

}  // namespace torreta
