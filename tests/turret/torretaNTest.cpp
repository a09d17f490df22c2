/*
 * Drives the turret controller through a scripted game scene and checks its aiming, sounds, pause,
 * buttons and cabin hits. A test builds a `Fixture`, seeds the stored settings that must be in
 * place at startup, calls `start()`, then presses buttons or holds the knob while frames advance.
 * Results are read back from scene objects, the settings store, the audio engine and the shared
 * game state in `comun()`. Settings written before `start()` test what startup loads; those
 * written after it test what a later button press reads. `terminaJuego` is 1 while a game runs and
 * 0 once it is over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/GameRules.h"
#include "base/SettingsKeys.h"
#include "content/sounds/Sounds.h"
#include "enemies/Bomba.h"
#include "enemies/Bomba10.h"
#include "enemies/BombaIzqDer.h"
#include "game/MiniJuego.h"
#include "platform/core/Log.h"

namespace {

using mini_juego::Fixture;
namespace keys = torreta::keys;

// Turret heading (about y) and cannon elevation (raised positive), in degrees.
float heading(Fixture& fx) {
  // Wrapping keeps the reading within one turn, so the expected headings can be written as plain
  // positive degrees.
  return engine::wrap360(fx.scene().find("torreta")->localEuler().y);
}
// A raised cannon has a negative x rotation, which may read as -27.692 or as 332.308; both come
// out as 27.692. A cannon below level gives a negative result.
float elevation(Fixture& fx) {
  const float x = fx.parts.canon->localEuler().x;
  return x > 180 ? 360 - x : -x;
}

// Holds the knob at (x, y) for `seconds`, as the drag area does while a finger holds it.
void holdJoystick(Fixture& fx, float x, float y, float seconds) {
  // The press is never undone here, so consecutive calls act as one long hold with a changing
  // position. A test that needs the release calls `BtnJoistickSoltar` itself.
  fx.torre().BtnJoistickPulsar();
  // Rounding matters because a float quotient can land just under a whole number: 59.9999 must
  // give 60 frames, where truncation would give 59 and shorten the turn.
  const int frames = static_cast<int>(std::lround(seconds / testing_support::SceneFixture::kFrame));
  for (int i = 0; i < frames; ++i) {
    // The position is written again before every frame because the controller may move the knob,
    // as it does when it clamps a position that is out of range.
    fx.parts.knob->setLocalPosition({x, y, 0});
    fx.frames(1);
  }
}

TEST(torretaNStart, FirstRunWritesSpeedsAndTurretVolumesAndHidesThePausePanel) {
  Fixture fx;
  fx.start();
  auto& store = fx.engine().settings();
  EXPECT_FLOAT_EQ(store.getFloat(keys::kSaveSpeedJoiInicio), 1.0f);
  EXPECT_FLOAT_EQ(store.getFloat(keys::kSaveSpeedBtn), 0.5f);
  EXPECT_FLOAT_EQ(store.getFloat(keys::kSaveSpeedBtnCanon), 0.5f);
  EXPECT_FLOAT_EQ(store.getFloat(keys::kAudioTorreta), 0.2f);
  EXPECT_FLOAT_EQ(store.getFloat(keys::kAudioCanon), 0.15f);
  EXPECT_FLOAT_EQ(fx.torre().speedBtn, 0.5f);
  EXPECT_FLOAT_EQ(fx.torre().speedBtnTorreta, 0.5f);
  EXPECT_FLOAT_EQ(fx.torre().audioSource->volume(), 0.2f);
  EXPECT_FLOAT_EQ(fx.torre().canonAudio->volume(), 0.15f);
  // The panel is hidden by moving it sideways to `kPanelFueraX`, not by deactivating it, so the
  // tests judge the pause by its position.
  EXPECT_EQ(fx.parts.fondoPausa->localPosition(), engine::Vec3(torreta::rules::kPanelFueraX, 0, 0));
  EXPECT_EQ(torreta::torretaN::instancia.get(), &fx.torre());
  EXPECT_FLOAT_EQ(fx.engine().audio().masterVolume(), 0.5f) << "the first-run master volume";
}

TEST(torretaNStart, StoredValuesAreKept) {
  Fixture fx;
  auto& store = fx.engine().settings();
  // This flag and `kAudOptionInicio` below mark the speeds and the volumes as already written.
  // With both at 1, startup must load the stored values instead of the first-run defaults.
  store.setFloat(keys::kSaveSpeedJoiInicio, 1);
  store.setFloat(keys::kSaveSpeedBtn, 0.8f);
  store.setFloat(keys::kSaveSpeedBtnCanon, 0.02f);
  store.setInt(keys::kAudOptionInicio, 1);
  store.setFloat(keys::kAudioTorreta, 0.7f);
  store.setInt(keys::kSaveAudio, 1);
  fx.start();
  // The names cross over: `kSaveSpeedBtn` feeds `speedBtnTorreta`, while `kSaveSpeedBtnCanon`
  // feeds plain `speedBtn`. The unequal values 0.8 and 0.02 would expose a swap.
  EXPECT_FLOAT_EQ(fx.torre().speedBtnTorreta, 0.8f);
  EXPECT_FLOAT_EQ(fx.torre().speedBtn, 0.02f);
  EXPECT_FLOAT_EQ(fx.torre().audioSource->volume(), 0.7f);
  // Sound off silences the master volume only; the turret source keeps its own 0.7.
  EXPECT_FLOAT_EQ(fx.engine().audio().masterVolume(), 0.0f);
}

TEST(torretaNAiming, JoystickRatesFollowTheSpeedFactors) {
  struct Case {
    float factor;
    float turretPerSecond;
    float cannonPerSecond;
  };
  // Full deflection turns the turret at 70 degrees per second times the factor and raises the
  // cannon at 50 times the factor, so 0.2 gives 14 and 10.
  for (const Case& c : {Case{0.5f, 35, 25}, Case{1.0f, 70, 50}, Case{0.2f, 14, 10}}) {
    SCOPED_TRACE(c.factor);
    Fixture fx;
    fx.engine().settings().setFloat(keys::kSaveSpeedJoiInicio, 1);
    fx.engine().settings().setFloat(keys::kSaveSpeedBtn, c.factor);
    fx.engine().settings().setFloat(keys::kSaveSpeedBtnCanon, c.factor);
    fx.start();
    holdJoystick(fx, 1, 0, 1.0f);
    EXPECT_NEAR(heading(fx), c.turretPerSecond, 0.05f);
    // The position marker turns about z against the turret: a heading of 35 puts it at 325.
    EXPECT_NEAR(engine::wrap360(fx.parts.ubicacion->localEuler().z), 360 - c.turretPerSecond, 0.05f);
    holdJoystick(fx, 0, 0.5f, 0.5f);
    // Half deflection for half a second gives a quarter of the full rate for one second: with
    // factor 0.5, 25 * 0.25 = 6.25 degrees.
    EXPECT_NEAR(elevation(fx), c.cannonPerSecond * 0.25f, 0.05f);
  }
}

TEST(torretaNAiming, ElevationStopsAtItsLimitAndTheIndicatorFollows) {
  Fixture fx;
  fx.start();
  // At the default factor the cannon rises 25 degrees per second, so it meets the limit after
  // about 1.1 s and the rest of the hold pushes against the stop.
  holdJoystick(fx, 0, 1, 3.0f);
  EXPECT_NEAR(elevation(fx), 27.692f, 1e-3f);
  // The indicator's expected y is about -23.93, negative while the elevation is positive.
  EXPECT_NEAR(fx.parts.altimetro->localPosition().y, 100 * -0.2393131f, 0.05f);
  holdJoystick(fx, 0, -1, 3.0f);
  // The way down also takes about 1.1 s of the 3, so this checks that the cannon stops at level
  // and does not dip below it.
  EXPECT_NEAR(elevation(fx), 0.0f, 1e-4f);
}

TEST(torretaNAiming, KnobIsClampedExceptDownwards) {
  Fixture fx;
  fx.start();
  // x is cut from 2.5 to 1 while y stays at -3. The heading of 35 shows that the clamped x drives
  // the turn, as 2.5 would give 87.5. The downward pull has no effect because the cannon already
  // rests at its lower stop.
  holdJoystick(fx, 2.5f, -3, 1.0f);
  EXPECT_EQ(fx.torre().movimiento, engine::Vec3(1, -3, 0));
  EXPECT_EQ(fx.parts.knob->localPosition(), engine::Vec3(1, -3, 0));
  EXPECT_NEAR(heading(fx), 35, 0.05f);
  EXPECT_NEAR(elevation(fx), 0, 1e-4f);
  fx.torre().BtnJoistickSoltar();
  EXPECT_EQ(fx.parts.knob->localPosition(), engine::Vec3(0, 0, 0));
  EXPECT_FALSE(fx.torre().moviTorreta);
}

TEST(torretaNAiming, TiltSchemeNeverAimsButTheRadarSweeps) {
  Fixture fx;
  // The control scheme is stored before `start()`, which loads it.
  fx.engine().settings().setInt(keys::kSaveMando, 1);
  fx.start();
  const float sweep0 = fx.parts.marca->localEuler().z;
  holdJoystick(fx, 1, 1, 1.0f);
  EXPECT_NEAR(heading(fx), 0, 1e-4f);
  EXPECT_NEAR(elevation(fx), 0, 1e-4f);
  // The sweep angle decreases, by about 100 degrees in a second; the wrap keeps the difference
  // right when the angle passes through zero.
  EXPECT_NEAR(engine::wrap360(sweep0 - fx.parts.marca->localEuler().z), 100, 2);
}

TEST(torretaNAiming, AfterTheGameOnlyTheNameEntryAims) {
  Fixture fx;
  fx.start();
  fx.comun().terminaJuego = 0;
  const float sweep0 = fx.parts.marca->localEuler().z;
  holdJoystick(fx, 1, 0, 0.5f);
  EXPECT_NEAR(heading(fx), 0, 1e-4f);
  // With the game over, this flag alone lets the knob aim again. Half a second at 35 degrees per
  // second gives 17.5.
  fx.torre().btnFinOnOff = 1;
  holdJoystick(fx, 1, 0, 0.5f);
  EXPECT_NEAR(heading(fx), 17.5f, 0.05f);
  // The sweep is compared with the angle from before both holds, so the radar must stand still
  // even while name entry aims.
  EXPECT_FLOAT_EQ(fx.parts.marca->localEuler().z, sweep0);
}

TEST(torretaNAiming, TurningSoundNeedsAFirmDeflection) {
  Fixture fx;
  fx.start();
  // A deflection of 0.5 sounds and 0.2 does not, so the threshold lies somewhere between them; its
  // exact value is not fixed here.
  holdJoystick(fx, 0.5f, 0, 0.2f);
  EXPECT_TRUE(fx.torre().audioSource->isPlaying());
  EXPECT_EQ(fx.torre().audioSource->clip, fx.torre().audRota);
  holdJoystick(fx, 0.2f, 0, 0.2f);
  EXPECT_FALSE(fx.torre().audioSource->isPlaying());
  EXPECT_GT(heading(fx), 0);
}

TEST(torretaNAiming, ElevationSoundRunsWhileTheFollowerLagsAndSoundOffFreezesIt) {
  {
    Fixture fx;
    fx.start();
    holdJoystick(fx, 0, 1, 0.5f);
    EXPECT_TRUE(fx.torre().canonAudio->isPlaying());
    holdJoystick(fx, 0, 0, 3.0f);  // the follower catches up with the still cannon
    EXPECT_FALSE(fx.torre().canonAudio->isPlaying());
  }
  {
    Fixture fx;
    fx.engine().settings().setInt(keys::kSaveAudio, 1);
    fx.start();
    // The follower rides on the turret; with sound off it does not move toward its goal.
    const engine::Vec3 before = fx.parts.magnitudes->localPosition();
    holdJoystick(fx, 1, 1, 0.5f);
    EXPECT_EQ(fx.parts.magnitudes->localPosition(), before);
    EXPECT_FALSE(fx.torre().audioSource->isPlaying());
    // The turret must still turn, which shows that the follower stood still because of the sound
    // setting and not because aiming was blocked.
    EXPECT_GT(heading(fx), 0);
  }
}

TEST(torretaNPause, PauseButtonTogglesDuringAGameOnly) {
  Fixture fx;
  fx.start();
  // A non-zero start value makes the reset to 0 by the pause visible.
  fx.engine().settings().setInt(keys::kPubliOff, 5);
  engine::LogCapture log;
  fx.torre().BtnPause();
  EXPECT_EQ(fx.torre().btnPausaOnOff, 1);
  EXPECT_EQ(fx.parts.fondoPausa->localPosition(), engine::Vec3(0, 0, 0));
  EXPECT_EQ(fx.engine().settings().getInt(keys::kPubliOff), 0);
  // The digit logged is the pause flag before the press: 0 when pausing, 1 when resuming.
  EXPECT_TRUE(log.contains("Pausa0"));
  EXPECT_EQ(fx.engine().audio().playCount(torreta::sounds::menuClick()->name), 1);
  fx.frames(1);
  EXPECT_FALSE(fx.torre().audioSource->isPlaying());  // the pause silences the click again

  const float sweep = fx.parts.marca->localEuler().z;
  holdJoystick(fx, 1, 1, 0.5f);
  EXPECT_NEAR(heading(fx), 0, 1e-4f);
  EXPECT_FLOAT_EQ(fx.parts.marca->localEuler().z, sweep);

  fx.torre().BtnPause();
  EXPECT_EQ(fx.torre().btnPausaOnOff, 0);
  EXPECT_EQ(fx.parts.fondoPausa->localPosition(), engine::Vec3(torreta::rules::kPanelFueraX, 0, 0));
  EXPECT_TRUE(log.contains("Pausa1"));

  fx.comun().terminaJuego = 0;
  fx.torre().BtnPause();
  // After the game has ended the press must leave the flag at 0.
  EXPECT_EQ(fx.torre().btnPausaOnOff, 0);
}

TEST(torretaNPause, AtrasTogglesAndAppliesSchemeAndSound) {
  Fixture fx;
  fx.start();
  // Both settings change after `start()`, so the expectations below hold only if `Atras` reads the
  // store again.
  fx.engine().settings().setInt(keys::kSaveMando, 1);
  fx.engine().settings().setInt(keys::kSaveAudio, 1);
  fx.torre().Atras();
  EXPECT_EQ(fx.torre().btnPausaOnOff, 1);
  EXPECT_EQ(fx.torre().mandoGiro, 1);
  EXPECT_FLOAT_EQ(fx.engine().audio().masterVolume(), 0.0f);
  // Firing is flagged as blocked straight after the button and must be released by time alone
  // within 0.35 s.
  EXPECT_EQ(fx.torre().btnDisparoOn, 1);
  fx.seconds(0.35f);
  EXPECT_EQ(fx.torre().btnDisparoOn, 0);
}

TEST(torretaNPause, ALevelStartingWhilePausedResumes) {
  Fixture fx;
  fx.start();
  fx.torre().PausaMenu();
  // The level start itself has to clear the pause; no resume button is pressed.
  fx.comun().Niveles();
  EXPECT_EQ(fx.torre().btnPausaOnOff, 0);
}

TEST(torretaNPause, SoundButtonMapsTheStoredSwitchToTheMasterVolume) {
  // "SaveAudio" 1 is sound off: silence; 0 is sound on: the player's master volume.
  for (const auto& [guardado, volumen] : {std::pair{1, 0.0f}, std::pair{0, 0.3f}}) {
    Fixture fx;
    // Without this flag startup would treat the run as the first one and could replace the 0.3
    // stored on the next line.
    fx.engine().settings().setInt(keys::kAudOptionInicio, 1);
    fx.engine().settings().setFloat(keys::kAudioTotal, 0.3f);
    fx.start();
    // Neither case expects 0.5, so the volume checked below must come from `Audio()` and not from
    // what startup left.
    fx.engine().audio().setMasterVolume(0.5f);
    fx.engine().settings().setInt(keys::kSaveAudio, guardado);
    fx.torre().Audio();
    EXPECT_FLOAT_EQ(fx.engine().audio().masterVolume(), volumen);
    EXPECT_EQ(fx.torre().btnAudioOnOff, guardado);
    EXPECT_EQ(fx.torre().btnDisparoOn, 1);
  }
}

// A restart in place leaves the name-entry flag on for the rest of the scene; the pause must
// still hold the aim in the games played after it.
TEST(torretaNPause, AfterARestartInPlaceThePauseStillHoldsTheAim) {
  Fixture fx;
  fx.start();
  // A stored 2 means the advertisement has been shown, so the next call restarts at once.
  fx.engine().settings().setInt(keys::kPublicidad, 2);
  fx.torre().ReinicioMenu();
  // The rest of the test proves nothing unless the name-entry flag is on, hence the assertion that
  // stops here.
  ASSERT_EQ(fx.torre().btnFinOnOff, 1);
  fx.torre().PausaMenu();
  holdJoystick(fx, 1, 0, 0.5f);
  EXPECT_NEAR(heading(fx), 0, 1e-4f);
  fx.torre().PausaMenu();
  holdJoystick(fx, 1, 0, 0.5f);
  EXPECT_NEAR(heading(fx), 17.5f, 0.05f);
}

// Kept as it is: the pause button's click leaves the turret's source not looping after a
// resume, and the turning sound then starts again each time its clip ends, so it is heard
// all the while the turret turns.
TEST(torretaNPause, TurningSoundRestartsAfterAResumeByThePauseButton) {
  Fixture fx;
  fx.start();
  // The clip needs a known name because `playCount` below counts plays by clip name.
  fx.torre().audRota = mini_juego::clip("audRota");
  fx.torre().BtnPause();
  fx.torre().BtnPause();
  EXPECT_FALSE(fx.torre().audioSource->loop());
  fx.torre().BtnJoistickPulsar();
  int playing = 0;
  // The frames are stepped by hand instead of through `holdJoystick` because the playing state has
  // to be sampled after each one.
  for (int i = 0; i < 60; ++i) {
    fx.parts.knob->setLocalPosition({1, 0, 0});
    fx.frames(1);
    if (fx.torre().audioSource->isPlaying()) ++playing;
  }
  EXPECT_GE(fx.engine().audio().playCount("audRota"), 5);  // 0.1 s clip over a second
  // A few silent frames are allowed, since the source may be seen stopped between the end of a
  // clip and its restart.
  EXPECT_GE(playing, 50);
}

TEST(torretaNButtons, RestartFromThePauseMenuWaitsForTheAdvertisement) {
  Fixture fx;
  fx.start();
  auto& store = fx.engine().settings();
  // The score tells whether a restart took place: it stays at 400 while the advertisement is
  // pending and drops to 0 on the real restart.
  fx.comun().puntos = 400;
  const auto frameShown = [&fx] {
    return fx.torre().marco[torreta::torretaN::kMarcoReinicioMenu]->enabled();
  };
  EXPECT_FALSE(frameShown());
  // `kPublicidad` steps through the restart: the first press stores 1, the test stores 2 in place
  // of the advertisement, and the next press restarts and stores 3. Presses at 1 or 3 change
  // nothing.
  fx.torre().ReinicioMenu();
  EXPECT_EQ(store.getInt(keys::kPublicidad), 1);
  EXPECT_EQ(fx.comun().puntos, 400);
  EXPECT_TRUE(frameShown());
  fx.torre().ReinicioMenu();  // 1: the advertisement has not been shown yet
  EXPECT_EQ(store.getInt(keys::kPublicidad), 1);
  EXPECT_TRUE(frameShown());
  store.setInt(keys::kPublicidad, 2);
  fx.torre().ReinicioMenu();
  EXPECT_EQ(store.getInt(keys::kPublicidad), 3);
  EXPECT_FALSE(frameShown()) << "the level goes on in this scene: the frame is put away";
  EXPECT_EQ(fx.comun().puntos, 0);
  EXPECT_EQ(fx.comun().nivel(), 1);
  fx.torre().ReinicioMenu();
  EXPECT_EQ(store.getInt(keys::kPublicidad), 3);
}

TEST(torretaNButtons, ReloadingRestartShowsItsFrameThenReloadsTheScene) {
  Fixture fx;
  fx.start();
  auto& store = fx.engine().settings();
  fx.torre().Reinicio();
  EXPECT_EQ(store.getInt(keys::kPublicidad), 1);
  EXPECT_TRUE(fx.torre().marco[0]->enabled());
  EXPECT_EQ(fx.torre().publicidad, 1);
  store.setInt(keys::kPublicidad, 2);
  fx.torre().Reinicio();
  EXPECT_EQ(store.getInt(keys::kPublicidad), 3);
  EXPECT_FALSE(fx.torre().marco[0]->enabled());
  EXPECT_TRUE(fx.parts.fondoFin->activeSelf());
  // Set after the restart was accepted, so the 0 read at the end can only come from the controller
  // of the reloaded scene.
  fx.comun().puntos = 700;
  fx.seconds(2.05f);
  // A new scene: the controller there starts from nothing.
  EXPECT_EQ(fx.engine().activeSceneName(), "juego");
  fx.frames(1);
  // The controller is looked up by name in the current scene, because the reload replaces the one
  // that held 700.
  EXPECT_EQ(fx.scene().find("comunJuego")->get<torreta::ComunJuego>()->puntos, 0);
}

TEST(torretaNButtons, LeaveAndExitGoBackToTheMenu) {
  Fixture fx;
  fx.start();
  fx.torre().Practicas();
  EXPECT_TRUE(fx.torre().marco[1]->enabled());
  EXPECT_FLOAT_EQ(fx.parts.fondoFin->get<engine::Animator>()->speed, 1.5f);
  // The two waits bracket the delayed scene change: still in the game at 0.55 s, in the menu by
  // 0.65 s. `BtnExit` below has no such delay and needs one frame.
  fx.seconds(0.55f);
  EXPECT_EQ(fx.engine().activeSceneName(), "juego");
  fx.seconds(0.1f);
  EXPECT_EQ(fx.engine().activeSceneName(), "inicio");

  Fixture other;
  other.start();
  other.torre().BtnExit();
  other.frames(1);
  EXPECT_EQ(other.engine().activeSceneName(), "inicio");
}

TEST(torretaNButtons, EndOfGameButtonRestartsBelowTheRecordElseOpensTheNameEntry) {
  // With a record of 1500, the second score is a tie, which must count as reaching the record and
  // open the name entry.
  for (int puntos : {1200, 1500}) {
    SCOPED_TRACE(puntos);
    Fixture fx;
    fx.engine().settings().setInt(keys::kSaveRecor, 1500);
    fx.start();
    // Turning the turret away first makes its return to heading 0 visible when the name entry
    // opens.
    fx.scene().find("torreta")->setEuler({0, 80, 0});
    fx.comun().terminaJuego = 0;
    fx.comun().btnFinJuego->setActive(true);
    fx.comun().puntos = puntos;
    fx.torre().BtnFinJuego();
    if (puntos < 1500) {
      EXPECT_EQ(fx.comun().terminaJuego, 1);
      EXPECT_EQ(fx.comun().puntos, 0);
      EXPECT_FALSE(fx.parts.teclado->activeSelf());
    } else {
      EXPECT_EQ(fx.comun().terminaJuego, 0);
      EXPECT_TRUE(fx.parts.teclado->activeSelf());
      EXPECT_FALSE(fx.comun().btnFinJuego->activeSelf());
      EXPECT_NEAR(heading(fx), 0, 1e-3f);
    }
    // Both outcomes leave the name-entry flag on, which is why the pause must hold the aim even
    // with this flag set.
    EXPECT_EQ(fx.torre().btnFinOnOff, 1);
  }
}

TEST(torretaNCabin, DebrisIsRemovedWithoutOtherEffect) {
  Fixture fx;
  fx.start();
  engine::SceneObject& trozo = fx.scene().create("trozo");
  trozo.setTag("trozoAvion");
  auto& c = trozo.add<engine::BoxCollider>();
  // The trigger is called directly, so no physics step or overlapping colliders are needed.
  fx.torre().onTriggerEnter(c);
  EXPECT_TRUE(trozo.removed());
  // Six is the number of lives at the start, so nothing was taken.
  EXPECT_EQ(fx.comun().vida, 6);
  EXPECT_FALSE(fx.parts.explosionCabina->activeSelf());
}

TEST(torretaNCabin, ExplosionTakesALifeAndPlaysTheCameraShake) {
  Fixture fx;
  fx.engine().settings().setFloat(keys::kAudioTorreExplota, 0.3f);
  fx.start();
  // The effects checked before the first wait must happen as the sequence starts, since no frame
  // has run yet.
  fx.torre().startSequence(fx.torre().ExplosionTorreta());
  EXPECT_TRUE(fx.parts.explosionCabina->activeSelf());
  EXPECT_FLOAT_EQ(fx.parts.explosionCabina->get<engine::AudioSource>()->volume(), 0.3f);
  EXPECT_EQ(fx.comun().vida, 5);
  EXPECT_TRUE(fx.parts.camara->getBool("cabinaExplota"));
  // The shake flag ends within 0.8 s, while the explosion object stays active longer and is off by
  // 4.8 s in total.
  fx.seconds(0.8f);
  EXPECT_FALSE(fx.parts.camara->getBool("cabinaExplota"));
  EXPECT_TRUE(fx.parts.explosionCabina->activeSelf());
  fx.seconds(4.0f);
  EXPECT_FALSE(fx.parts.explosionCabina->activeSelf());
}

// Each kind of bomb reaching the cabin is removed by its own component and costs a life at
// once; once the game is over it is only removed.
TEST(torretaNCabin, ABombReachingTheCabinIsRemovedAndBlowsTheCabinUpWhileAGameRuns) {
  struct Kind {
    const char* tag;
    void (*add)(engine::SceneObject&);
  };
  // Lambdas without captures convert to plain function pointers, which lets one table choose the
  // component type for each tag.
  const Kind kinds[] = {{"bomba", [](engine::SceneObject& o) { o.add<torreta::Bomba>(); }},
                        {"bomba10", [](engine::SceneObject& o) { o.add<torreta::Bomba10>(); }},
                        {"bombaIzqDer", [](engine::SceneObject& o) { o.add<torreta::BombaIzqDer>(); }}};
  for (const Kind& kind : kinds) {
    for (bool running : {true, false}) {
      SCOPED_TRACE(std::string(kind.tag) + (running ? " during a game" : " after it"));
      Fixture fx;
      fx.start();
      if (!running) fx.comun().terminaJuego = 0;
      engine::SceneObject& bomb = fx.scene().create("bomba(Clone)");
      bomb.setTag(kind.tag);
      // The component must be attached before the trigger call, because it is what removes the
      // bomb.
      kind.add(bomb);
      auto& ball = bomb.add<engine::SphereCollider>();
      ball.isTrigger = true;
      fx.torre().onTriggerEnter(ball);
      EXPECT_TRUE(bomb.removed());
      // A running game loses one of its six lives; after the end the bomb still disappears, but
      // lives, explosion and camera stay untouched.
      EXPECT_EQ(fx.comun().vida, running ? 5 : 6);
      EXPECT_EQ(fx.parts.explosionCabina->activeSelf(), running);
      EXPECT_EQ(fx.parts.camara->getBool("cabinaExplota"), running);
    }
  }
}

}  // namespace
