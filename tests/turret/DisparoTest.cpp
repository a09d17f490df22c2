/*
 * Fires the turret's two barrels inside a complete game scene and checks the magazine, the delayed
 * reload, the fire button, ammunition supply and what a shell does in flight and on a hit. The
 * tests call the turret's animation hooks and button handlers, then read back the magazine count,
 * its on-screen text, the stored settings and the objects tagged "bala". Stored settings that the
 * start is meant to pick up are written before the scene starts. Time passes only when a test
 * steps it, so the timing checks sit just either side of a deadline.
 */
#include <gtest/gtest.h>

#include "base/GameRules.h"
#include "base/SettingsKeys.h"
#include "content/sounds/Sounds.h"
#include "game/MiniJuego.h"
#include "platform/physics/Collision.h"
#include "turret/Bala.h"

namespace {

using mini_juego::Fixture;
namespace keys = torreta::keys;

std::vector<engine::SceneObject*> shells(Fixture& fx) {
  return fx.scene().findAllWithTag("bala");
}

// Fires the right barrel with no time passing between shots; the loop ends because each call
// spends one round. The spent shells are then removed so they cannot fly on into the scene while a
// test steps several seconds.
void emptyMagazine(Fixture& fx) {
  while (fx.disparo().municionCount > 0) fx.torre().AniCanonDisparo();
  for (auto* s : shells(fx)) s->remove();
}

TEST(DisparoMagazine, StartsAtOneHundredOrAtTheStockOfAContinuedGame) {
  {
    Fixture fx;
    fx.start();
    EXPECT_EQ(fx.parts.textMunicion->text, "100");
    EXPECT_EQ(fx.disparo().sumaBalas, 100);
  }
  {
    Fixture fx;
    // Both the continue flag and the saved count are set; 250 also shows that the usual 100 does
    // not cap a continued game.
    fx.engine().settings().setInt(keys::kSaveContinua, 1);
    fx.engine().settings().setInt(keys::kSaveMunicion, 250);
    fx.start();
    EXPECT_EQ(fx.parts.textMunicion->text, "250");
    EXPECT_EQ(fx.disparo().sumaBalas, 250);
  }
}

TEST(DisparoMagazine, EachHookFiresItsBarrelUntilEmptyThenClicks) {
  Fixture fx;
  fx.engine().settings().setFloat(keys::kAudioBalaCanon, 0.05f);
  fx.start();
  fx.torre().AniCanonDisparo();
  fx.torre().AniCanonDisparoIzq();
  auto fired = shells(fx);
  // A fatal check, because the next lines index the vector.
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0]->position(), fx.parts.direBala->position());
  EXPECT_EQ(fired[1]->position(), fx.parts.direBala1->position());
  EXPECT_EQ(fired[0]->name(), "bala(Clone)");
  EXPECT_EQ(fx.parts.textMunicion->text, "98");
  EXPECT_EQ(fx.engine().audio().playCount(torreta::sounds::cannonShot()->name), 2) << "one a barrel";

  // Jumps to the last round rather than firing the remaining 98.
  fx.disparo().municionCount = 1;
  fx.torre().AniCanonDisparo();  // the last shell still fires
  EXPECT_EQ(shells(fx).size(), 3u);
  EXPECT_EQ(fx.parts.textMunicion->text, "0");
  EXPECT_EQ(fx.engine().audio().playCount(fx.disparo().audBalaOff->name), 0);
  // On an empty magazine the hook makes no shell, plays the empty sound once and leaves the count
  // at 0 instead of going negative.
  fx.torre().AniCanonDisparoIzq();
  EXPECT_EQ(shells(fx).size(), 3u);
  EXPECT_EQ(fx.engine().audio().playCount(fx.disparo().audBalaOff->name), 1);
  EXPECT_FLOAT_EQ(fx.disparo().audioSource->volume(), 0.05f);
  EXPECT_EQ(fx.disparo().municionCount, 0);
}

TEST(DisparoMagazine, EachShotShowsItsFlashAndPutsOutTheOtherLater) {
  Fixture fx;
  fx.start();
  // Lit by hand so that the right barrel's shot has an opposite flash to put out; this happens
  // between 0.45 and 0.55 s after the shot.
  fx.parts.flashIzq->setActive(true);
  fx.torre().AniCanonDisparo();  // right barrel
  EXPECT_TRUE(fx.parts.flashDer->activeSelf());
  fx.seconds(0.45f);
  EXPECT_TRUE(fx.parts.flashIzq->activeSelf());
  fx.seconds(0.1f);
  EXPECT_FALSE(fx.parts.flashIzq->activeSelf());
  EXPECT_TRUE(fx.parts.flashDer->activeSelf());
  fx.torre().AniCanonDisparoIzq();
  // The left shot puts out the right flash sooner, within 0.2 s.
  fx.seconds(0.2f);
  EXPECT_FALSE(fx.parts.flashDer->activeSelf());
  EXPECT_TRUE(fx.parts.flashIzq->activeSelf());
}

TEST(DisparoReload, StartsFiveSecondsAfterReleaseAndFillsInFifthsOfASecond) {
  Fixture fx;
  fx.start();
  emptyMagazine(fx);
  fx.torre().BtnDisparo();
  fx.torre().BtnDisparoOff();
  fx.seconds(4.95f);
  EXPECT_EQ(fx.disparo().municionCount, 0);
  fx.seconds(0.1f);
  EXPECT_EQ(fx.disparo().municionCount, 1);
  // Rounds arrive at 5.0, 5.2, ... 24.6 s, which makes 99; the hundredth is due at 24.8 s.
  fx.seconds(19.7f);  // 24.75 s after the release
  EXPECT_EQ(fx.disparo().municionCount, 99);
  EXPECT_EQ(fx.parts.textMunicion->text, "99");
  fx.seconds(0.1f);
  EXPECT_EQ(fx.disparo().municionCount, 100);
  // Filling the last place does not end the repeating call; only the next tick, finding the
  // magazine full, cancels it.
  EXPECT_TRUE(fx.disparo().isInvoking("RecargaMunicion"));
  fx.seconds(0.2f);  // the tick at 25 s finds the magazine full
  EXPECT_FALSE(fx.disparo().isInvoking("RecargaMunicion"));
  EXPECT_EQ(fx.disparo().municionCount, 100);
}

TEST(DisparoReload, PressingFireStopsItAndTheReleaseStartsTheDelayAgain) {
  Fixture fx;
  fx.start();
  emptyMagazine(fx);
  fx.torre().BtnDisparoOff();
  fx.seconds(6.0f);
  const int loaded = fx.disparo().municionCount;
  EXPECT_GT(loaded, 0);
  fx.torre().BtnDisparo();
  EXPECT_TRUE(fx.torre().animator->getBool("disparo"));
  fx.seconds(2.0f);
  // Holding fire shoots the reloaded rounds and loads none meanwhile.
  const int held = fx.disparo().municionCount;
  EXPECT_LT(held, loaded);
  fx.seconds(1.0f);
  // The count can stay level only if no reload tick runs and no rounds are left to shoot.
  EXPECT_EQ(fx.disparo().municionCount, held);
  fx.torre().BtnDisparoOff();
  EXPECT_FALSE(fx.torre().animator->getBool("disparo"));
  fx.seconds(4.9f);
  EXPECT_EQ(fx.disparo().municionCount, held);
  // Now 5.1 s after the release: past the first tick at 5.0 s but short of the second at 5.2 s,
  // hence exactly one round.
  fx.seconds(0.2f);
  EXPECT_EQ(fx.disparo().municionCount, held + 1);
}

TEST(DisparoReload, PauseHoldsTheReloadWithoutCancellingIt) {
  Fixture fx;
  fx.start();
  emptyMagazine(fx);
  fx.torre().BtnDisparoOff();
  fx.torre().PausaMenu();
  fx.seconds(10.0f);
  EXPECT_EQ(fx.disparo().municionCount, 0);
  EXPECT_TRUE(fx.disparo().isInvoking("RecargaMunicion"));
  fx.torre().PausaMenu();
  fx.seconds(1.0f);
  // Five ticks of 0.2 s fit in this second, give or take one at the edges. The five-second delay
  // therefore ran out during the pause; had it been frozen too, the count would still be 0.
  EXPECT_NEAR(fx.disparo().municionCount, 5, 1);
}

TEST(DisparoFireButton, OnlyDuringAGameOrTheNameEntryButTheReleaseAlwaysReloads) {
  Fixture fx;
  fx.start();
  emptyMagazine(fx);
  fx.comun().terminaJuego = 0;
  fx.torre().BtnDisparo();
  EXPECT_FALSE(fx.torre().animator->getBool("disparo"));
  fx.torre().BtnDisparoOff();
  fx.seconds(5.1f);
  EXPECT_EQ(fx.disparo().municionCount, 1);
  // With the game still over, this flag alone lets the button fire again.
  fx.torre().btnFinOnOff = 1;
  fx.torre().BtnDisparo();
  EXPECT_TRUE(fx.torre().animator->getBool("disparo"));
  fx.torre().ParaDisparo();
  EXPECT_FALSE(fx.torre().animator->getBool("disparo"));
}

TEST(DisparoSupply, AddsFiftyToStockAndMagazine) {
  Fixture fx;
  fx.start();
  fx.disparo().municionCount = 30;
  // The magazine goes from 30 to 80 and the stock from 100 to 150: each gains fifty separately,
  // and the magazine is not refilled to the stock.
  fx.comun().SumaBalas();
  EXPECT_EQ(fx.disparo().municionCount, 80);
  EXPECT_EQ(fx.disparo().sumaBalas, 150);
  EXPECT_EQ(fx.parts.textMunicion->text, "80");
  EXPECT_EQ(fx.engine().settings().getInt(keys::kSaveSumaBalas), 150);
  // Overwrites the stock of 150 with 100 rather than adding to it, and saves both the new stock
  // and the first-load flag.
  fx.disparo().PrimeraCarga();
  EXPECT_EQ(fx.disparo().sumaBalas, 100);
  EXPECT_EQ(fx.engine().settings().getInt(keys::kSavecargaBalaIni), 1);
  EXPECT_EQ(fx.engine().settings().getInt(keys::kSaveSumaBalas), 100);
}

TEST(Bala, FliesStraightAheadAtOneHundredUnitsPerSecond) {
  Fixture fx;
  fx.start();
  // Tilts the barrels so that the heading checked below is not simply a world axis.
  fx.parts.canon->setLocalEuler({-20, 0, 0});
  fx.torre().AniCanonDisparo();
  engine::SceneObject* shell = shells(fx).at(0);
  const engine::Vec3 from = shell->position();
  const engine::Vec3 forward = fx.parts.direBala->forward();
  // Distance is measured from after this frame, so the shell's start does not count: 0.5 s at 100
  // units per second gives 50.
  fx.frames(1);  // the shell starts
  const engine::Vec3 started = shell->position();
  fx.seconds(0.5f);
  EXPECT_NEAR(glm::distance(started, shell->position()), 50.0f, 1e-2f);
  EXPECT_NEAR(glm::dot(glm::normalize(shell->position() - from), forward), 1.0f, 1e-5f);
}

// Gives each test one shell, already fired and started, and hands it hits by calling its handlers
// directly, so no test depends on the physics step finding the contact.
class BalaHits : public testing::Test {
 protected:
  void SetUp() override {
    fx.start();
    fx.torre().AniCanonDisparo();
    shell = shells(fx).at(0);
    bala = shell->get<torreta::Bala>();
    fx.frames(1);
  }
  engine::SceneObject& target(const std::string& name, const std::string& tag) {
    engine::SceneObject& o = fx.scene().create(name);
    o.setTag(tag);
    o.add<engine::BoxCollider>();
    return o;
  }
  void collide(engine::SceneObject& other, engine::Vec3 at = {1, 2, 3}) {
    bala->onCollisionEnter(engine::Collision{&other, other.get<engine::Collider>(), at});
  }

  Fixture fx;
  engine::SceneObject* shell = nullptr;
  torreta::Bala* bala = nullptr;
};

TEST_F(BalaHits, PlaneScoresAndEndsTheShellLeavingItsExplosion) {
  // Held before the hit because the explosion must outlive the shell: it is detached from its
  // parent and left active.
  engine::Ref<engine::SceneObject> explosion = bala->explosion;
  collide(target("avion", "enemigo"));
  EXPECT_EQ(fx.comun().puntos, 100);
  EXPECT_TRUE(shell->removed());
  ASSERT_TRUE(explosion);
  EXPECT_TRUE(explosion->activeSelf());
  EXPECT_EQ(explosion->parent(), nullptr);
}

TEST_F(BalaHits, BossVolumeScoresOnTriggerEntry) {
  auto& jefe = target("jefe", "enemigo10");
  bala->onTriggerEnter(*jefe.get<engine::Collider>());
  EXPECT_EQ(fx.comun().puntos, 100);
  EXPECT_TRUE(shell->removed());
}

TEST_F(BalaHits, BoundaryEndsTheShellBothWays) {
  auto& limite = target("limite", "limiteAvion");
  bala->onTriggerEnter(*limite.get<engine::Collider>());
  EXPECT_TRUE(shell->removed());
  EXPECT_EQ(fx.comun().puntos, 0);
}

TEST_F(BalaHits, KeyTypesItsNameAndTheShellFliesOn) {
  // Comes before the lookup of "B", whose result is dereferenced at once and so must exist.
  fx.comun().TecladoOn();
  collide(*fx.scene().find("B"), {0.2f, 3.1f, 11.8f});
  EXPECT_EQ(fx.parts.nombre->text, "B");
  EXPECT_FALSE(shell->removed());
  EXPECT_TRUE(bala->explosion->activeSelf());
  // Unlike a hit on a plane, the explosion stays attached, since the shell carries on.
  EXPECT_EQ(bala->explosion->parent(), shell);
  EXPECT_NE(fx.scene().find("prefAgujero(Clone)1"), nullptr);
}

TEST_F(BalaHits, OtherSolidsAreIgnored) {
  collide(target("muro", "muro"));
  EXPECT_FALSE(shell->removed());
  EXPECT_EQ(fx.comun().puntos, 0);
}

}  // namespace
