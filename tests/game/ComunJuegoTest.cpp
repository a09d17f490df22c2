/*
 * Checks how the game controller runs levels, waves of planes, restarts and the practice range. A
 * level opens with a five-second banner and then sends its first plane; a call of NumeroEnemigos
 * reports a plane down and brings the next plane or, after the last one, the next level. The tests
 * move this along with simulated time and direct calls, and count planes by their tag. Stored
 * progress has to be written before the start, which resumes from it. Random draws are forced just
 * before the step that uses them, so that no earlier step takes them.
 */
#include <gtest/gtest.h>

#include "base/SettingsKeys.h"
#include "game/MiniJuego.h"

namespace {

using mini_juego::Fixture;
namespace keys = torreta::keys;

// Seconds a level banner lasts. Tests wait a tenth less or more to stand clearly on one side of
// its end.
constexpr float kBanner = 5.0f;

// Counts down every plane of the current ordinary level, as the planes would 5 s after falling,
// and returns how many were sent.
int playOutLevel(Fixture& fx) {
  int sent = 0;
  const int nivel = fx.comun().nivel();
  // The level number is the only sign that the last plane was counted, so the loop watches it.
  // Call this once the banner is over: with no plane in the sky yet it returns -1 at once instead
  // of looping for good.
  while (fx.comun().nivel() == nivel) {
    auto planes = fx.scene().findAllWithTag("enemigo");
    if (planes.empty()) return -1;  // the level stalled with nothing to shoot
    sent += static_cast<int>(planes.size());
    // The planes go before the report, so the next pass finds just the plane that NumeroEnemigos
    // sends in answer.
    for (auto* p : planes) p->remove();
    fx.comun().NumeroEnemigos();
    fx.frames(1);
  }
  return sent;
}

TEST(ComunJuegoLevels, FirstLevelBannerFollowsTheSystemLanguage) {
  struct Case {
    const char* language;
    const char* banner;
  };
  // French stands for a language without texts of its own and gets the English ones.
  for (const Case& c : {Case{"Spanish", "NIVEL\n1\nENEMIGOS\n3"}, Case{"English", "LEVEL\n1\nTARGETS\n3"},
                        Case{"French", "LEVEL\n1\nTARGETS\n3"}}) {
    SCOPED_TRACE(c.language);
    Fixture fx(mini_juego::inLanguage(c.language));
    fx.start();
    EXPECT_EQ(fx.parts.textNivel->text, c.banner);
    EXPECT_EQ(fx.parts.textNivel->color, engine::Color::white());
    EXPECT_TRUE(fx.parts.fondoFin->activeSelf());
    EXPECT_FLOAT_EQ(fx.parts.fondoFin->get<engine::Animator>()->speed, 0.2f);
    EXPECT_EQ(fx.parts.textEnemigo->text, "3");
    // A new game also stores the level of its first boss.
    EXPECT_EQ(fx.engine().settings().getInt(keys::kSaveNivelJefe), 10);
  }
}

TEST(ComunJuegoLevels, PlanesComeOnlyAfterTheBannerThenOneAfterAnother) {
  Fixture fx;
  fx.start();
  fx.seconds(kBanner - 0.1f);
  EXPECT_EQ(fx.planes(), 0);
  // 4.9 s + 0.2 s steps over the end of the banner at 5 s.
  fx.seconds(0.2f);
  EXPECT_EQ(fx.planes(), 1);
  EXPECT_FALSE(fx.parts.fondoFin->activeSelf());
  EXPECT_EQ(fx.parts.textNivel->text, "");
  const float pitch = fx.scene().findAllWithTag("enemigo")[0]->localEuler().x;
  // Angles read back from 0 to 360, so -10 shows as 350.
  EXPECT_NEAR(pitch, 350.0f, 1e-3f);  // the copy's local x angle is set to -10

  // An ordinary level has its number plus two planes: 3 at level 1, 4 at level 2, 9 at level 7.
  EXPECT_EQ(playOutLevel(fx), 3);
  EXPECT_EQ(fx.comun().nivel(), 2);
  EXPECT_EQ(fx.parts.textEnemigo->text, "4");
  fx.seconds(kBanner + 0.1f);
  EXPECT_EQ(playOutLevel(fx), 4);
  EXPECT_EQ(fx.comun().nivel(), 3);
}

TEST(ComunJuegoLevels, SaveNivelHoldsTheLevelBeforeTheOnePlayed) {
  Fixture fx;
  fx.start();
  EXPECT_EQ(fx.engine().settings().getInt(keys::kSaveNivel), 0);
  for (int level = 2; level <= 4; ++level) {
    fx.seconds(kBanner + 0.1f);
    playOutLevel(fx);
    EXPECT_EQ(fx.comun().nivel(), level);
    // Continuing adds one to the stored value, so storing the level being played would skip it on
    // the next start.
    EXPECT_EQ(fx.engine().settings().getInt(keys::kSaveNivel), level - 1);
  }
}

TEST(ComunJuegoLevels, ContinuingResumesAfterTheStoredLevel) {
  Fixture fx;
  auto& store = fx.engine().settings();
  store.setInt(keys::kSaveContinua, 1);
  store.setInt(keys::kSaveNivel, 6);
  store.setInt(keys::kSaveNivelJefe, 20);
  fx.start();
  EXPECT_EQ(fx.comun().nivel(), 7);
  EXPECT_EQ(fx.comun().nivelJefe(), 20);
  EXPECT_EQ(fx.parts.textNivel->text, "LEVEL\n7\nTARGETS\n9");
}

TEST(ComunJuegoLevels, BossLevelSendsOnlyTheBossAndMovesTheNextBossOnByTen) {
  Fixture fx(mini_juego::inLanguage("Spanish"));
  auto& store = fx.engine().settings();
  store.setInt(keys::kSaveContinua, 1);
  // The stored 9 resumes at level 10, which equals the stored boss level, and that makes it a boss
  // level.
  store.setInt(keys::kSaveNivel, 9);
  store.setInt(keys::kSaveNivelJefe, 10);
  fx.start();
  EXPECT_EQ(fx.parts.textNivel->text, "NIVEL\n10\nEL GRAN JEFE");
  EXPECT_EQ(fx.parts.textNivel->color, engine::Color::red());
  EXPECT_EQ(fx.parts.textEnemigo->text, "1");
  fx.seconds(kBanner + 0.1f);
  // The boss has a tag of its own, "enemigo10", so the count of ordinary planes stays at 0.
  EXPECT_EQ(fx.planes(), 0);
  EXPECT_EQ(fx.scene().findAllWithTag("enemigo10").size(), 1u);
  EXPECT_EQ(fx.comun().nivelJefe(), 20);
  EXPECT_EQ(store.getInt(keys::kSaveNivelJefe), 20);
  // The plane count still follows the usual rule, 10 + 2 = 12, while the display shows the single
  // boss.
  EXPECT_EQ(fx.comun().nuEnemigoRefe, 12);
  EXPECT_EQ(fx.parts.textEnemigo->text, "1");

  fx.comun().Niveles();  // the boss after its fall
  EXPECT_EQ(fx.parts.textNivel->text, "NIVEL\n11\nENEMIGOS\n13");
  EXPECT_EQ(fx.parts.textNivel->color, engine::Color::white());
}

TEST(ComunJuegoLevels, NewGameMeetsItsFirstBossAtLevelTen) {
  Fixture fx;
  fx.start();
  // Nine ordinary levels are played out. A boss turning up early would have no "enemigo" plane to
  // find, and the level would not move on.
  for (int level = 1; level < 10; ++level) {
    fx.seconds(kBanner + 0.1f);
    playOutLevel(fx);
  }
  EXPECT_EQ(fx.comun().nivel(), 10);
  EXPECT_EQ(fx.parts.textNivel->text, "LEVEL\n10\nTHE GREAT CHIEF");
}

TEST(ComunJuegoLevels, EachLevelStartGivesBackOneLifeUpToSix) {
  Fixture fx;
  fx.start();
  fx.comun().vida = 4;
  fx.parts.vidaImg->fillAmount = 0.72f;
  fx.comun().Niveles();
  EXPECT_EQ(fx.comun().vida, 5);
  EXPECT_NEAR(fx.parts.vidaImg->fillAmount, 0.86f, 1e-5f);
  // The first of these two calls reaches six lives and the second must leave it there.
  fx.comun().Niveles();
  fx.comun().Niveles();
  EXPECT_EQ(fx.comun().vida, 6);
}

TEST(ComunJuegoWaves, PlaneChoiceFollowsTheDraw) {
  struct Case {
    std::vector<double> draws;  // the sky, then the plane draw(s) of the spawn
    bool firstPlane;
    const char* expected;
  };
  // For the first plane a draw of 5 gives AvionA, 6 and 12 give AvionB, and 14 gives AvionDer. The
  // last two rows both begin with 13 and differ in the draw after it: 9 gives AvionIzq and 5 gives
  // AvionDer.
  const Case cases[] = {
      {{0, 5}, true, "AvionA"},    {{0, 6}, true, "AvionB"},     {{0, 12}, true, "AvionB"},
      {{0, 14}, true, "AvionDer"}, {{13, 9}, false, "AvionIzq"}, {{13, 5}, false, "AvionDer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Fixture fx;
    fx.start();
    if (c.firstPlane) {
      // Forced after the start, whose own draws would otherwise use these up, and before the
      // banner ends and sends the plane.
      fx.engine().random().force(c.draws);
      fx.seconds(kBanner + 0.1f);
    } else {
      fx.seconds(kBanner + 0.1f);
      // The first plane came with free draws and is cleared away; only the one sent by the call
      // below is under test.
      for (auto* p : fx.scene().findAllWithTag("enemigo")) p->remove();
      fx.engine().random().force(c.draws);
      fx.comun().NumeroEnemigos();
    }
    ASSERT_TRUE(fx.comun().elAvion());
    EXPECT_EQ(fx.comun().elAvion()->name(), std::string(c.expected) + "(Clone)");
  }
}

TEST(ComunJuegoWaves, ExtraPlaneComesAfterTheDrawnDelayUnlessPaused) {
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    Fixture fx;
    fx.start();
    fx.seconds(kBanner + 0.1f);
    fx.engine().random().force({0, 60});  // plane A, then the delay of the extra plane
    fx.comun().NumeroEnemigos();
    EXPECT_EQ(fx.comun().tiempoOnOff(), 1);
    // The first plane was left in the sky, so this is the second one sent.
    EXPECT_EQ(fx.comun().cantiEnemi(), 2);
    if (paused) fx.torre().PausaMenu();
    fx.seconds(59.9f);
    EXPECT_EQ(fx.planes(), 2);
    fx.seconds(0.2f);
    // A pause does not put the extra plane off: its delay runs out at 60 s as usual, no plane is
    // sent, and tiempoOnOff goes back to 0.
    EXPECT_EQ(fx.planes(), paused ? 2 : 3);
    EXPECT_EQ(fx.comun().cantiEnemi(), paused ? 2 : 3);
    EXPECT_EQ(fx.comun().tiempoOnOff(), 0);
  }
}

TEST(ComunJuegoWaves, EndOfLevelCancelsThePendingExtraPlane) {
  Fixture fx;
  fx.start();
  fx.seconds(kBanner + 0.1f);
  playOutLevel(fx);
  EXPECT_EQ(fx.comun().tiempoOnOff(), 0);
  // Long enough for the second banner and a long wait after it. An extra plane still pending from
  // level 1 would make the count 2.
  fx.seconds(80);
  // Level 2 sends its first plane after the banner and nothing else arrives on its own.
  EXPECT_EQ(fx.planes(), 1);
}

TEST(ComunJuegoWaves, SupplyParachuteDropsWhenTheBulletCountIsReached) {
  Fixture fx;
  // Forced before the start, because the start already draws the first threshold.
  fx.engine().random().force({0, 10});  // the sky, then the first threshold
  fx.start();
  EXPECT_EQ(fx.comun().nuDispaInstan(), 10);
  engine::SceneObject& bullet = fx.scene().create("bala enemiga");
  bullet.setTag("balaEnemigo");
  bullet.setPosition({0, 150, 0});  // away from the cabin, whose volumes would count it too
  auto& collider = bullet.add<engine::SphereCollider>();
  for (int i = 0; i < 10; ++i) {
    fx.comun().onTriggerEnter(collider);
    fx.comun().onTriggerExit(collider);
  }
  // Reaching the count drops nothing by itself; the parachute comes with the next frame. The draw
  // for the next threshold is therefore forced between the two.
  EXPECT_TRUE(fx.scene().findAllWithTag("paracaidas").empty());
  fx.engine().random().force({25});
  fx.frames(1);
  EXPECT_EQ(fx.scene().findAllWithTag("paracaidas").size(), 1u);
  EXPECT_EQ(fx.comun().randonVidaOn, 1);
  EXPECT_EQ(fx.comun().nuDispaRefere(), 0);
  EXPECT_EQ(fx.comun().nuDispaInstan(), 25);
}

TEST(ComunJuegoRestart, PlaysTheSameLevelAgainWithFreshLivesScoreAndAmmunition) {
  Fixture fx;
  fx.start();
  fx.seconds(kBanner + 0.1f);
  playOutLevel(fx);
  fx.seconds(kBanner + 0.1f);
  fx.comun().vida = 2;
  fx.comun().puntos = 700;
  fx.disparo().municionCount = 3;
  fx.parts.vidaImg->fillAmount = 0.3f;
  fx.comun().terminaJuego = 0;
  // What a restart must leave alone: the record and its name, the glass count, the bonus-life
  // progress and the parachute in the air.
  for (int i = 0; i < 3; ++i) fx.comun().SumaPuntos();
  fx.comun().record = 1500;
  fx.parts.nombre->text = "ANA";
  fx.comun().Cristal();
  fx.comun().randonVidaOn = 1;
  fx.comun().ReiniciarJuego();
  EXPECT_EQ(fx.comun().record, 1500);
  EXPECT_EQ(fx.parts.nombre->text, "ANA");
  EXPECT_EQ(fx.comun().cristal(), 6);
  EXPECT_EQ(fx.comun().puntosSumaVida(), 300);
  EXPECT_EQ(fx.comun().randonVidaOn, 1);
  EXPECT_EQ(fx.comun().nivel(), 2);
  // The replay keeps the level number, so level 2 again has 2 + 2 = 4 targets.
  EXPECT_EQ(fx.parts.textNivel->text, "LEVEL\n2\nTARGETS\n4");
  EXPECT_EQ(fx.comun().vida, 6);
  EXPECT_EQ(fx.comun().puntos, 0);
  EXPECT_EQ(fx.parts.textPuntos->text, "POINTS\n0");
  EXPECT_EQ(fx.disparo().municionCount, 100);
  EXPECT_EQ(fx.parts.textMunicion->text, "100");
  EXPECT_FLOAT_EQ(fx.parts.vidaImg->fillAmount, 1.0f);
  EXPECT_EQ(fx.comun().terminaJuego, 1);
  EXPECT_EQ(fx.torre().btnFinOnOff, 1);
}

TEST(ComunJuegoRestart, DuringTheBannerOnlyTheNewBannerSendsTheLevel) {
  struct Case {
    int savedNivel;  // continuing after this level
    int planes;
    std::size_t bosses;
  };
  // A stored 1 resumes at level 2, which opens with one plane; a stored 9 resumes at the boss
  // level, which sends the boss and no ordinary plane.
  for (const Case& c : {Case{1, 1, 0u}, Case{9, 0, 1u}}) {
    SCOPED_TRACE(c.savedNivel);
    Fixture fx;
    auto& store = fx.engine().settings();
    store.setInt(keys::kSaveContinua, 1);
    store.setInt(keys::kSaveNivel, c.savedNivel);
    store.setInt(keys::kSaveNivelJefe, 10);
    fx.start();
    fx.seconds(2);
    fx.comun().ReiniciarJuego();
    // The restart at 2 s begins a banner that ends at 7 s. This point is 5.1 s, just past the end
    // of the first banner, and nothing may have been sent. The next check is at 7.1 s.
    fx.seconds(3.1f);  // the first banner would have ended here
    EXPECT_EQ(fx.planes(), 0);
    EXPECT_TRUE(fx.parts.fondoFin->activeSelf());
    fx.seconds(2);
    EXPECT_EQ(fx.planes(), c.planes);
    EXPECT_EQ(fx.scene().findAllWithTag("enemigo10").size(), c.bosses);
    EXPECT_EQ(fx.comun().cantiEnemi(), c.planes);
    EXPECT_FALSE(fx.parts.fondoFin->activeSelf());
  }
}

TEST(ComunJuegoRestart, DropsTheExtraPlaneArmedBeforeIt) {
  Fixture fx;
  fx.start();
  fx.seconds(kBanner + 0.1f);
  fx.engine().random().force({0, 60});  // plane A, then the delay of the extra plane
  fx.comun().NumeroEnemigos();
  fx.seconds(10);
  fx.comun().ReiniciarJuego();
  // Planes from before the restart would spoil the count by tag, so they are cleared first.
  for (auto* p : fx.scene().findAllWithTag("enemigo")) p->remove();
  fx.seconds(kBanner + 0.1f);
  fx.engine().random().force({0, 79});  // the replayed level arms its own extra plane
  fx.comun().NumeroEnemigos();
  EXPECT_EQ(fx.planes(), 2);
  // Counted from the first arming, the old delay ends at 60 s. The new one is armed at 15.1 s and
  // ends at 94.1 s. This wait stops at 65.1 s, between the two, and the last one at 95.1 s, past
  // both.
  fx.seconds(50);  // past the old delay, well before the new one
  EXPECT_EQ(fx.planes(), 2);
  EXPECT_EQ(fx.comun().tiempoOnOff(), 1);
  fx.seconds(30);
  EXPECT_EQ(fx.planes(), 3);
}

TEST(ComunJuegoRestart, ContinuedGameRestartsWithTheStoredStock) {
  Fixture fx;
  auto& store = fx.engine().settings();
  store.setInt(keys::kSaveContinua, 1);
  store.setInt(keys::kSaveNivel, 2);
  store.setInt(keys::kSaveNivelJefe, 10);
  store.setInt(keys::kSaveMunicion, 250);
  fx.start();
  EXPECT_EQ(fx.parts.textMunicion->text, "250");
  // Emptied first, so the 250 below can only come from the restart. A game that is not continued
  // goes back to 100 instead.
  fx.disparo().municionCount = 0;
  fx.comun().ReiniciarJuego();
  EXPECT_EQ(fx.disparo().sumaBalas, 250);
  EXPECT_EQ(fx.disparo().municionCount, 250);
  EXPECT_EQ(fx.comun().nivel(), 3);
}

TEST(ComunJuegoPractice, TwentiethTargetShowsTheEndTextAndReturnsToTheMenu) {
  Fixture fx;
  fx.start("practicas");
  EXPECT_EQ(fx.comun().nuEnemigoRefe, 20);
  EXPECT_EQ(fx.parts.textEnemigo->text, "20");
  EXPECT_EQ(fx.comun().nivel(), 0);  // no levels in the practice range
  // Each run of the sequence counts one target down; after 19 of the 20 the end text must still be
  // hidden.
  for (int i = 0; i < 19; ++i) fx.comun().startSequence(fx.comun().Practicas());
  EXPECT_FALSE(fx.parts.fondoFin->activeSelf());
  fx.comun().startSequence(fx.comun().Practicas());
  EXPECT_EQ(fx.parts.textEnemigo->text, "0");
  EXPECT_TRUE(fx.parts.fondoFin->activeSelf());
  EXPECT_TRUE(fx.scene().find("TextPractica")->activeSelf());
  // The end text stays for about three seconds: at 2.9 s the range is still the active scene, at
  // 3.1 s it is the menu.
  fx.seconds(2.9f);
  EXPECT_EQ(fx.engine().activeSceneName(), "practicas");
  fx.seconds(0.2f);
  EXPECT_EQ(fx.engine().activeSceneName(), "inicio");
}

}  // namespace
