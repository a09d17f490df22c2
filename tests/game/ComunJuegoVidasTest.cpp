// Lives, the cabin's count of enemy bullets, the cracked glass and the end of a game.

#include <gtest/gtest.h>

#include <vector>

#include "base/SettingsKeys.h"
#include "content/sounds/Sounds.h"
#include "enemies/CombatFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/store/SettingsStore.h"

namespace {

using testing_support::CombatFixture;

// Each test starts from the combat scene that SetUp builds. The helpers drive the controller
// directly, through its trigger callbacks and its RestaVidas sequence, so no bullet has to fly and
// the losses can be counted exactly.
class ComunJuegoVidasTest : public ::testing::Test {
 protected:
  void SetUp() override { f.buildCombat(); }

  engine::Collider& bullet() {
    ++bullets;
    return f.volume("balaEnemigo(Clone)", "balaEnemigo");
  }
  // A bullet through the glass: the outer volume and then the glass box, no exit between.
  void hit() {
    engine::Collider& b = bullet();
    f.comun->onTriggerEnter(b);
    f.comun->onTriggerEnter(b);
  }
  void passBy() {
    engine::Collider& b = bullet();
    f.comun->onTriggerEnter(b);
    f.comun->onTriggerExit(b);
  }
  // Starts RestaVidas directly, the path that takes a whole life without the two hits that bullets
  // need. The frame lets the sequence work before the test looks.
  void loseLife() {
    f.comun->startSequence(f.comun->RestaVidas());
    f.frames(1);
  }
  // The controller's end-of-game button without its panel, whose burst reads and clears the
  // record flag: for the tests of what the controller itself does at the end.
  void bareEndButton() {
    engine::SceneObject& bare = f.scene().create("btnFinJuego");
    // The source is disabled and the button hidden, so that finding either one switched on later
    // proves that the end of the game did it.
    bare.add<engine::AudioSource>().setEnabled(false);
    bare.setActive(false);
    // The controller and the fixture must point at the same button, or f.button would go on
    // checking the replaced one.
    f.comun->btnFinJuego = f.button = &bare;
  }
  int played(const engine::AudioClipRef& clip) { return f.engine().audio().playCount(clip->name); }
  float lifeBar() { return f.scene().find("VidaImg")->get<engine::Image>()->fillAmount; }

  CombatFixture f;
  int bullets = 0;
};

TEST_F(ComunJuegoVidasTest, BulletPassingByCostsNothingAndIsHeard) {
  passBy();
  passBy();
  EXPECT_EQ(f.comun->vidaResta(), 0);
  EXPECT_EQ(f.comun->vida, 6);
  EXPECT_EQ(f.comun->nuDispaRefere(), 2);
  EXPECT_EQ(played(torreta::sounds::bulletPassing()), 2);
  EXPECT_EQ(f.scene().findAllWithTag("balaEnemigo").size(), 2u);
}

TEST_F(ComunJuegoVidasTest, TwoEntriesWithoutExitAreAHitAndEverySecondHitTakesALife) {
  hit();
  // The first hit only leaves vidaResta at 1; the second one below takes vida from 6 to 5 and sets
  // vidaResta back to 0.
  EXPECT_EQ(f.comun->vidaResta(), 1);
  EXPECT_EQ(f.comun->vida, 6);
  EXPECT_TRUE(f.scene().findAllWithTag("balaEnemigo").empty()) << "the hitting bullet is removed";
  passBy();
  EXPECT_EQ(f.comun->vidaResta(), 1) << "a bullet passing by leaves a single hit pending";
  hit();
  EXPECT_EQ(f.comun->vida, 5);
  EXPECT_EQ(f.comun->vidaResta(), 0);
  // The bar does not follow the plain share of lives: 5 of 6 would be about 0.833, not 0.86.
  EXPECT_NEAR(lifeBar(), 0.86f, 1e-5f);
  EXPECT_EQ(played(torreta::sounds::bulletPassing()), 1);
}

TEST_F(ComunJuegoVidasTest, BombOnTheCabinTakesALifeAtOnceAndForgetsAPendingHit) {
  hit();
  loseLife();
  EXPECT_EQ(f.comun->vida, 5);
  EXPECT_EQ(f.comun->vidaResta(), 0);
  // Had the first hit still been pending, this one would complete the pair and leave 4 lives.
  hit();
  EXPECT_EQ(f.comun->vida, 5);
}

TEST_F(ComunJuegoVidasTest, HoleTableWithoutCleaningShowsThreeThreeSevenSevenThenStopsAt26) {
  // Running totals: 3, then 3 more, 7 more and 7 more give 20, and the fifth loss can add just 6
  // before the cap of 26.
  const std::vector<int> expected{3, 6, 13, 20, 26};
  for (int shown : expected) {
    loseLife();
    EXPECT_EQ(f.holesShown(), shown) << "after life loss " << f.comun->cristal();
  }
  EXPECT_EQ(f.comun->agujeroMax, 1);
  EXPECT_EQ(f.comun->cristalOnOff, 0) << "a run stopped at the cap allows no further run";
  f.comun->vida = 6;  // keep the game running for a further loss
  loseLife();
  EXPECT_EQ(f.holesShown(), 26);
}

TEST_F(ComunJuegoVidasTest, HoleMovesFromItsPlaceAndCleaningPutsItBack) {
  engine::SceneObject* hole = f.glass->child(4);
  const engine::Vec3 home = hole->localPosition();
  // Forced draws, used in order: hole index 4, then the x and y offsets 30 and -20. Index 4 is the
  // child fetched above, and its home place must be read before the loss moves it.
  f.engine().random().force({4, 30, -20});
  loseLife();
  ASSERT_TRUE(hole->activeSelf());
  EXPECT_EQ(hole->localPosition(), home + engine::Vec3(30, -20, 0));
  f.comun->Cristal();
  EXPECT_EQ(f.comun->cristal(), 6);
  EXPECT_EQ(f.holesShown(), 0);
  EXPECT_EQ(f.comun->agujeroMax, 27);
  EXPECT_EQ(hole->localPosition(), home);
}

TEST_F(ComunJuegoVidasTest, AfterACleaningTheNextLossShowsOneHoleAndLaterOnesNone) {
  loseLife();
  loseLife();
  f.comun->Cristal();
  // Without the cleaning this third loss would bring the count to 13; after it a single hole
  // appears, and the next loss adds nothing.
  loseLife();
  EXPECT_EQ(f.holesShown(), 1);
  loseLife();
  EXPECT_EQ(f.holesShown(), 1);
}

TEST_F(ComunJuegoVidasTest, ALifeLossSchedulesOneSupplyParachute) {
  int drops = 0;
  f.comun->instaVida = {"paracaidas", [&drops](engine::SceneObject&) { ++drops; }};
  loseLife();
  EXPECT_EQ(f.comun->randonVidaOn, 1);
  f.seconds(29.5f);
  EXPECT_EQ(drops, 0) << "the parachute comes 30..59 s after the loss";
  loseLife();  // during the wait: no second parachute
  // The clock now stands at 89.5 s. That is past the latest drop for the first loss, 59 s, and
  // also past 88.5 s, the latest for a second parachute if the loss at 29.5 s had scheduled one.
  f.seconds(60);
  EXPECT_EQ(drops, 1);
}

TEST_F(ComunJuegoVidasTest, SumavidaRefillsTheLives) {
  loseLife();
  loseLife();
  f.comun->Sumavida();
  EXPECT_EQ(f.comun->vida, 6);
  EXPECT_FLOAT_EQ(lifeBar(), 1.0f);
}

TEST_F(ComunJuegoVidasTest, SixthLifeLostEndsTheGame) {
  engine::Ref<engine::SceneObject> plane = &f.scene().create("avion");
  plane->setTag("enemigo");
  f.scene().create("punto", f.radar);
  f.scene().create("punto1", f.radar);
  // Five losses leave one life and the game running. The two hits below then take it by the bullet
  // path, and as hit() runs no frame itself, frames(1) lets the sequence and the removals finish.
  for (int i = 0; i < 5; ++i) loseLife();
  EXPECT_EQ(f.comun->terminaJuego, 1);
  for (int i = 0; i < 2; ++i) hit();
  f.frames(1);
  EXPECT_EQ(f.comun->vida, 0);
  EXPECT_EQ(f.comun->terminaJuego, 0);
  EXPECT_FLOAT_EQ(lifeBar(), 0.0f);
  EXPECT_FALSE(plane) << "planes vanish";
  EXPECT_EQ(f.radar->childCount(), 0u);
  EXPECT_EQ(played(torreta::sounds::gameOver()), 1);
  EXPECT_TRUE(f.comun->destructor->activeSelf());
  EXPECT_TRUE(f.button->activeSelf());
  // Bullets after the end are not counted, but they are still heard leaving.
  const int counted = f.comun->nuDispaRefere();
  passBy();
  EXPECT_EQ(f.comun->nuDispaRefere(), counted);
  EXPECT_EQ(played(torreta::sounds::bulletPassing()), 1);
}

TEST_F(ComunJuegoVidasTest, BelowTheRecordTheButtonStaysForARestart) {
  bareEndButton();
  f.comun->record = 500;
  f.comun->puntos = 400;
  f.comun->vida = 1;
  loseLife();
  // An end below the record stores 2 here; the next test gets 1 for an end that reaches it.
  EXPECT_EQ(f.engine().settings().getInt(torreta::keys::kSaveAnimNumero), 2);
  f.seconds(5);
  EXPECT_TRUE(f.button->activeSelf());
  EXPECT_EQ(f.turret->btnFinOnOff, 0);
}

TEST_F(ComunJuegoVidasTest, AtTheRecordTheNameEntryOpensAfterFourSeconds) {
  bareEndButton();
  f.comun->record = 0;
  f.comun->puntos = 0;  // equal scores count as a new record
  f.comun->vida = 1;
  loseLife();
  EXPECT_EQ(f.engine().settings().getInt(torreta::keys::kSaveAnimNumero), 1);
  EXPECT_TRUE(f.button->get<engine::AudioSource>()->enabled());
  // 3.9 s and then 0.2 s fall on either side of the four-second wait; loseLife() has already used
  // one frame of it.
  f.seconds(3.9f);
  EXPECT_TRUE(f.button->activeSelf());
  EXPECT_EQ(f.turret->btnFinOnOff, 0);
  f.seconds(0.2f);
  EXPECT_FALSE(f.button->activeSelf());
  EXPECT_EQ(f.turret->btnFinOnOff, 1) << "TecladoOn opened the name entry";
}

TEST_F(ComunJuegoVidasTest, BombAfterTheLastLifeRunsTheEndAgain) {
  f.comun->vida = 1;
  loseLife();
  EXPECT_EQ(played(torreta::sounds::gameOver()), 1);
  // vida is already 0 here: the sequence plays the game-over sound again but does not take vida
  // below 0.
  loseLife();
  EXPECT_EQ(played(torreta::sounds::gameOver()), 2);
  EXPECT_EQ(f.comun->vida, 0);
}

}  // namespace
