#include "scenes/juego/JuegoScene.h"

#include "game/ComunJuego.h"
#include "platform/audio/AudioSource.h"
#include "scenes/juego/Cabin.h"
#include "scenes/juego/CombatArea.h"
#include "scenes/juego/Hud.h"
#include "scenes/juego/Keyboard.h"
#include "scenes/juego/Parachute.h"
#include "scenes/juego/Skies.h"
#include "turret/torretaN.h"

namespace torreta {

// Build order is start order: the controller starts first and begins level 1, the turret
// second (so its sound switch decides the master volume), the enemy side last.
void buildJuego(engine::Scene& scene) {
  engine::SceneObject& comunObject = scene.create("comunJuego");
  auto& comun = comunObject.add<ComunJuego>();
  comun.audioSource = &comunObject.add<engine::AudioSource>();
  comun.instaVida = makeParachuteTemplate();
  addCabinVolume(comunObject);
  buildCabinFrame(scene);
  torretaN& torre = buildTurret(scene, comun);
  buildHud(scene, comun, torre);
  buildKeyboard(scene, comun);
  buildSkies(scene, comun);
  buildGround(scene);
  buildCombatArea(scene, comun);
}

}  // namespace torreta
