#include "scenes/JuegoScene.h"

#include "base/SceneContract.h"
#include "content/UiParts.h"
#include "content/World.h"
#include "content/sounds/Sounds.h"
#include "enemies/Boss.h"
#include "enemies/CombatArea.h"
#include "enemies/EnemyPlane.h"
#include "enemies/SideBomber.h"
#include "game/ComunJuego.h"
#include "game/EndOfGame.h"
#include "game/FocusPause.h"
#include "game/GameHud.h"
#include "game/GameSummary.h"
#include "game/Keyboard.h"
#include "game/Parachute.h"
#include "game/Skies.h"
#include "menus/AdParts.h"
#include "menus/AudioPanel.h"
#include "menus/HandAndEyePage.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Widgets.h"
#include "turret/Cabin.h"
#include "turret/HandAndEye.h"
#include "turret/TurretHud.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::SceneObject;

namespace {

// The head-up display on one screen canvas of 1280 x 720. Later pieces draw over earlier ones.
void buildHud(engine::Scene& scene, ComunJuego& comun, torretaN& torre) {
  SceneObject& canvas = scene.create(names::kCanvasJuego.name);
  canvas.add<engine::Canvas>().referenceResolution = ui::kReferenceCanvas;
  buildGlassHoles(scene, canvas);
  buildRadar(scene, canvas);
  buildElevationIndicator(scene, canvas, torre);
  buildCounters(scene, canvas, comun);
  buildNameDisplay(scene, canvas, comun);
  buildJoystick(scene, canvas, torre);
  buildFireAndPauseButtons(scene, canvas, torre);
  buildBanner(scene, canvas, comun);
  buildPausePanel(scene, canvas, torre);
}

// The planes' side: the play area, the plane, side bomber and boss templates the controller
// copies, and what ends a level or a game.
void buildEnemySide(engine::Scene& scene, ComunJuego& comun) {
  buildBoundary(scene);
  buildAttackVolumes(scene, comun.object());
  buildBombReleaseVolumes(scene);
  buildBomberLine(scene);
  buildCleanupSweeps(scene, comun);
  comun.instanAvion = makePlaneTemplate(planeTemplateA(), planeSounds());
  comun.instanAvion1 = makePlaneTemplate(planeTemplateB(), planeSounds());
  comun.instanAvion2Der = makeSideBomberTemplate(true, sideBomberSounds());
  comun.instanAvion2Izq = makeSideBomberTemplate(false, sideBomberSounds());
  comun.enemigoNivel = makeBossTemplate(bossSounds());
  comun.audBalaPasa = sounds::bulletPassing();
  comun.audFinJuego = sounds::gameOver();
  buildEndOfGameButton(scene, comun);
}

}  // namespace

// Build order is start order: the controller starts first and begins level 1, the turret
// second (so its sound switch decides the master volume), the enemy side last.
void buildJuego(engine::Scene& scene) {
  SceneObject& comunObject = scene.create(names::kComunJuego.name);
  auto& comun = comunObject.add<ComunJuego>();
  comun.audioSource = &comunObject.add<engine::AudioSource>();
  comun.instaVida = makeParachuteTemplate();
  addCabinVolume(comunObject);
  buildCabinFrame(scene);
  torretaN& torre = buildTurret(scene);
  comun.takeTurret(torre);
  buildHud(scene, comun, torre);
  buildKeyboard(scene, comun);
  buildSkies(scene, comun);
  buildGround(scene);
  buildEnemySide(scene, comun);
  // The pause menu's two restarts go through the advertising handshake.
  buildAdController(scene);
  AudioPanelSources sonidos = turretSounds(torre);
  if (SceneObject* panel = comun.btnFinJuego->findDescendant(names::kPanelFinJuego.name))
    sonidos.torreImpacto = panel->get<engine::AudioSource>();
  buildAudioPanel(scene, audioPanelClips(), sonidos);
  buildGameSummary(scene, comun, torre);
  buildHandAndEyePage(scene);
  buildHandAndEye(scene);
  scene.onFocusLost = pauseRunningGame;
  scene.isPlaying = gameRunning;
}

}  // namespace torreta
