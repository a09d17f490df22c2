#include "scenes/PracticasScene.h"

#include "base/SceneContract.h"
#include "content/UiParts.h"
#include "content/World.h"
#include "enemies/CombatArea.h"
#include "game/ComunJuego.h"
#include "game/FocusPause.h"
#include "game/GameHud.h"
#include "game/Skies.h"
#include "menus/AudioPanel.h"
#include "menus/HandAndEyePage.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Widgets.h"
#include "practice/PracticeRange.h"
#include "practice/disparar.h"
#include "turret/Cabin.h"
#include "turret/HandAndEye.h"
#include "turret/TurretHud.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::SceneObject;

namespace {

// The range's head-up display: the game's, without the name display (no record is played for).
void buildHud(engine::Scene& scene, ComunJuego& comun, torretaN& torre) {
  SceneObject& canvas = scene.create(names::kCanvasJuego.name);
  canvas.add<engine::Canvas>().referenceResolution = ui::kReferenceCanvas;
  buildGlassHoles(scene, canvas);
  buildRadar(scene, canvas);
  buildElevationIndicator(scene, canvas, torre);
  buildCounters(scene, canvas, comun);
  buildJoystick(scene, canvas, torre);
  buildFireAndPauseButtons(scene, canvas, torre);
  buildBanner(scene, canvas, comun);
  buildPausePanel(scene, canvas, torre);
  // The range has no level to play again and no game to start over, and no advertisement to
  // show between two presses: its restarts are shown but cannot be pressed.
  for (const char* restart : {"BtnReinicioMenu", "BtnReinicio"})
    if (SceneObject* button = scene.find(restart)) button->get<engine::Button>()->interactable = false;
}

}  // namespace

// Build order is start order: the controller first (it sets the count of 20), then the turret,
// the HUD, and the range, whose controller sends the first four targets as it starts.
void buildPracticas(engine::Scene& scene) {
  SceneObject& comunObject = scene.create(names::kComunJuego.name);
  auto& comun = comunObject.add<ComunJuego>();
  comun.audioSource = &comunObject.add<engine::AudioSource>();
  buildCabinFrame(scene);
  torretaN& torre = buildTurret(scene);
  comun.takeTurret(torre);
  torre.object().add<disparar>();
  buildHud(scene, comun, torre);
  buildSkies(scene, comun);
  buildGround(scene);
  buildBoundary(scene);  // where the shells that miss end
  buildPracticeRange(scene, comun);
  buildAudioPanel(scene, audioPanelClips(), turretSounds(torre));
  buildHandAndEyePage(scene);
  buildHandAndEye(scene);
  scene.onFocusLost = pauseRunningGame;
  scene.isPlaying = gameRunning;
}

}  // namespace torreta
