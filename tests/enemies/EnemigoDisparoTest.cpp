// The gun window, pairs of shots, and the enemy bullet's flight and ends.

#include <gtest/gtest.h>

#include <vector>

#include "enemies/BalaEnemiga.h"
#include "enemies/PlaneFixture.h"

namespace {

using testing_support::PlaneFixture;
using torreta::Enemigo;

// Planes here are held still at a set distance, so the range to the turret stays fixed while the
// guns are timed.
class EnemigoDisparoTest : public ::testing::Test {
 protected:
  void SetUp() override { f.buildCombat(); }
  std::vector<engine::SceneObject*> bullets() { return f.scene().findAllWithTag("balaEnemigo"); }
  // The plane held in place (a state with no movement) at `distance` from the turret, with no
  // attack volume to send it diving.
  Enemigo& planeAt(float distance) {
    // The volume is gone after the first call in a test, so later calls find nothing to remove.
    if (engine::SceneObject* attack = f.scene().find("centroTorre")) attack->remove();
    Enemigo& plane = f.spawn();
    plane.inteligencia = 6;
    // Placing comes after spawn(), whose frame puts the plane at its drawn start. Heading 0 faces
    // +z, which leaves the right gun on the +x side.
    f.place({distance, 0, 0}, 0);
    return plane;
  }
  PlaneFixture f;
};

TEST_F(EnemigoDisparoTest, GunsFireOnlyInsideTheBandTenToFifty) {
  struct Case {
    float distance;
    bool fires;
  };
  // The cases sit half a unit either side of 10 and of 50, so the exact limits are left untested.
  for (const Case& c :
       {Case{9.5f, false}, Case{10.5f, true}, Case{30, true}, Case{49.5f, true}, Case{50.5f, false}}) {
    Enemigo& plane = planeAt(c.distance);
    f.seconds(0.5f);
    EXPECT_EQ(plane.balaSimulaDer->activeSelf(), c.fires) << c.distance;
    EXPECT_EQ(!bullets().empty(), c.fires) << c.distance;
    plane.DestruirAvion();
    // Bullets outlive the plane that fired them and would make the next case look as if it had
    // fired.
    for (engine::SceneObject* b : bullets()) b->remove();
    f.frames(1);
  }
}

TEST_F(EnemigoDisparoTest, ACycleFiresTheRightGunThenTheLeftAndPairsFollowEveryThirdOfASecond) {
  Enemigo& plane = planeAt(30);
  f.frames(1);  // the cycle starts
  f.seconds(0.1f);
  ASSERT_EQ(bullets().size(), 1u);
  // The muzzle is 3.75 to the plane's right, so the bullet should be near x = 33.75. Its flight
  // runs along z and leaves x alone.
  EXPECT_NEAR(bullets()[0]->position().x, 30 + 3.75f, 0.5f) << "the right gun first";
  f.seconds(0.2f);
  ASSERT_EQ(bullets().size(), 2u);
  // About three seconds have now passed: nine full pairs make 18 bullets, and a tenth pair may be
  // partly or wholly out, hence 18 to 20.
  f.seconds(2.7f);
  EXPECT_GE(bullets().size(), 18u);
  EXPECT_LE(bullets().size(), 20u);
  EXPECT_EQ(bullets()[0]->forward(), plane.dispaDer->forward()) << "bullets keep the muzzle's direction";
}

TEST_F(EnemigoDisparoTest, PausedOrAfterTheAttackRunTheMuzzleFireShowsWithoutShots) {
  for (int variant = 0; variant < 2; ++variant) {
    Enemigo& plane = planeAt(30);
    // Variant 0 pauses the game through the turret; variant 1 switches off this plane's own guns.
    if (variant == 0) f.turret->btnPausaOnOff = 1;
    if (variant == 1) plane.disparoOnOff = 0;
    f.seconds(1);
    EXPECT_TRUE(plane.balaSimulaIzq->activeSelf());
    EXPECT_TRUE(bullets().empty());
    // The turret stays for the next variant, so its pause must be lifted here.
    f.turret->btnPausaOnOff = 0;
    plane.DestruirAvion();
    f.frames(1);
  }
}

TEST_F(EnemigoDisparoTest, ShotDownPlaneStopsItsMuzzleFireButFinishesItsCycle) {
  Enemigo& plane = planeAt(30);
  f.frames(2);  // a cycle waits for its right shot
  // The points are written directly, without RestaVidas, so what follows depends on the points
  // alone and not on a break-up.
  plane.energiaCoun = 0;
  f.frames(1);
  EXPECT_FALSE(plane.balaSimulaDer->activeSelf());
  // Longer than one cycle of a third of a second: two bullets mean the waiting pair was finished
  // and no new one began.
  f.seconds(0.5f);
  EXPECT_EQ(bullets().size(), 2u);
}

// The bullet is made from its template with no plane involved. Its yaw of 90 turns forward to +x,
// the axis the flight test measures.
class BalaEnemigaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.buildCombat();
    // Above the turret's volume, which a bullet leaving it ends.
    bullet =
        &f.scene().instantiate(torreta::makeEnemyBulletTemplate(), {0, 20, 0}, engine::fromEuler({0, 90, 0}));
    f.frames(1);
  }
  // Valid only while the bullet exists, so the tests check the handle after a call that ends it.
  torreta::BalaEnemiga& bala() { return *bullet->get<torreta::BalaEnemiga>(); }
  PlaneFixture f;
  engine::Ref<engine::SceneObject> bullet;
};

TEST_F(BalaEnemigaTest, FliesStraightAheadAt50PerSecond) {
  const engine::Vec3 start = bullet->position();
  f.seconds(1);
  EXPECT_NEAR(bullet->position().x - start.x, 50, 1.0f);
  // An unchanged height shows that the bullet does not fall.
  EXPECT_NEAR(bullet->position().y, 20, 1e-4);
}

TEST_F(BalaEnemigaTest, EndsOnAWallAShellOrTheBoundary) {
  for (const char* tag : {"muro", "bala", "limiteAvion"}) {
    // Each tag needs a live bullet, so the scene and the bullet are built again.
    SetUp();
    bala().onTriggerEnter(f.volume("x", tag));
    EXPECT_FALSE(bullet) << tag;
  }
  SetUp();
  // Entering the turret or a plane leaves the bullet flying; both calls go to the same bullet.
  bala().onTriggerEnter(f.volume("x", "torreta"));
  bala().onTriggerEnter(f.volume("x", "enemigo"));
  EXPECT_TRUE(bullet);
}

TEST_F(BalaEnemigaTest, EndsWhenItLeavesTheTurretVolumeOnly) {
  bala().onTriggerExit(f.volume("comunJuego", "Untagged"));
  EXPECT_TRUE(bullet);
  bala().onTriggerExit(f.volume("torreta", "torreta"));
  EXPECT_FALSE(bullet);
}

}  // namespace
