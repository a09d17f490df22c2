/*
 * Turns a lost window focus into a click on the pause button, after checks on the button, the
 * turret and the game state that each end it early.
 */
#include "app/desktop/FocusPause.h"

#include "app/desktop/SceneView.h"
#include "game/ComunJuego.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "turret/torretaN.h"

namespace torreta::desktop {

void pauseRunningGame(engine::Engine& engine) {
  engine::SceneObject* object = engine.scene().find("BtnPausa");
  if (!object || !visible(*object)) return;
  engine::Button* button = object->get<engine::Button>();
  if (!button || !button->interactable || !button->enabled()) return;
  const torretaN* turret = torretaN::instancia.get();
  if (turret && turret->btnPausaOnOff == 1) return;
  // Without a "comunJuego" object or its component this test is skipped, and the click still goes
  // ahead.
  if (engine::SceneObject* controller = engine.scene().find("comunJuego")) {
    const ComunJuego* comun = controller->get<ComunJuego>();
    if (comun && comun->terminaJuego != 1) return;
  }
  engine::logInfo("window lost focus: pausing the game");
  button->click();
}

}  // namespace torreta::desktop
