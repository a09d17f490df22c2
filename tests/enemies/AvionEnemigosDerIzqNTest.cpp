// Side bombers: placement on the line, circling by hand and speed, bombs every 10 to 19 s,
// four hits to bring one down, the fall, the count five seconds later, and the cleanup.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemies/AvionEnemigosDerIzqN.h"
#include "enemies/BarraAvion.h"
#include "enemies/BombaIzqDer.h"
#include "enemies/CombatArea.h"
#include "enemies/CombatFixture.h"
#include "enemies/SideBomber.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision.h"
#include "platform/ui/Widgets.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using testing_support::CombatFixture;
using testing_support::testClip;
using torreta::AvionEnemigosDerIzqN;

// Bearing of a point about the world's vertical, in degrees (0 along +z, 90 along +x).
float bearing(engine::Vec3 p) {
  return glm::degrees(std::atan2(p.x, p.z));
}

class SideBomberFixture : public CombatFixture {
 public:
  SideBomberFixture() {
    buildCombat([](engine::Scene& scene, CombatFixture&) { torreta::buildBomberLine(scene); });
    comun->nuEnemigoRefe = 3;
    comun->numeroEnemigo = 0;  // no further plane to send when one is counted
  }

  // Copies the right- or left-hand template and starts it with the draws a, e, speed, delay
  // (those left out are drawn at random).
  AvionEnemigosDerIzqN& spawn(bool rightHand, std::initializer_list<double> draws) {
    static const torreta::SideBomberSounds sounds{
        testClip("motor", 1), testClip("explota"), {testClip("silbido", 3), testClip("explota")}};
    SceneObject& root = scene().instantiate(torreta::makeSideBomberTemplate(rightHand, sounds));
    engine().random().force(draws);
    frames(1);
    bomber = root.get<AvionEnemigosDerIzqN>();
    return *bomber;
  }

  void shellHit() {
    SceneObject& shell = scene().create("bala(Clone)");
    shell.setTag("bala");
    engine::Collision c;
    c.other = &shell;
    bomber->onCollisionEnter(c);
  }

  int bombs() { return static_cast<int>(scene().findAllWithTag("bombaIzqDer").size()); }

  Ref<AvionEnemigosDerIzqN> bomber;
};

// The draw e sets the distance from the centre and the speed band; a right-hand copy circles
// with positive angles about the vertical, a left-hand one with negative ones.
TEST(SideBomber, TakesItsBearingDistanceAndHeightFromTheLineAndCirclesByHand) {
  struct Case {
    bool rightHand;
    double a, e;
    int slowest, fastest;
  };
  const Case cases[] = {
      {true, 90, 70, 15, 21}, {true, 200, 89, 15, 21}, {false, 30, 90, 8, 14}, {false, 300, 129, 8, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rightHand ? "right" : "left") + " e=" + std::to_string(c.e));
    SideBomberFixture f;
    AvionEnemigosDerIzqN& b = f.spawn(c.rightHand, {c.a, c.e});
    EXPECT_EQ(b.direccion, c.rightHand ? 1 : -1);
    EXPECT_EQ(b.object().parent(), nullptr);
    EXPECT_GE(b.speed, c.slowest);
    EXPECT_LE(b.speed, c.fastest);
    const engine::Vec3 at = b.object().position();
    EXPECT_NEAR(std::hypot(at.x, at.z), c.e, 0.05f);
    EXPECT_NEAR(at.y, 2 * torreta::combatArea::kLineaHeight, 1e-3f);
    EXPECT_NEAR(engine::wrap360(bearing(at)), c.a, 0.5f);  // its first frame has turned it a little
    f.seconds(1);
    const engine::Vec3 later = b.object().position();
    const float turned = engine::wrap360(bearing(later) - bearing(at) + 180) - 180;
    EXPECT_NEAR(turned, static_cast<float>(b.speed * b.direccion), 0.3f);
    EXPECT_NEAR(std::hypot(later.x, later.z), c.e, 0.05f);
    EXPECT_NEAR(b.puntoRojo->localPosition().x, 1.6f * later.x, 1e-3f);
    EXPECT_NEAR(b.puntoRojo->localPosition().y, 1.6f * later.z, 1e-3f);
  }
}

TEST(SideBomber, FourHitsBringItDownAndItIsCountedFiveSecondsLater) {
  SideBomberFixture f;
  AvionEnemigosDerIzqN& b = f.spawn(true, {0, 100});
  f.comun->textEnemigo->text = "3";
  engine::Slider& bar = *b.scrBarraEner->energia;
  f.shellHit();
  EXPECT_FALSE(b.humo->activeSelf());
  EXPECT_FLOAT_EQ(bar.value(), 0.75f);
  f.shellHit();
  EXPECT_TRUE(b.humo->activeSelf()) << "smoke at the second hit";
  f.shellHit();
  EXPECT_EQ(b.morirOn, 1);
  const Ref<SceneObject> point = b.puntoRojo;
  f.shellHit();
  EXPECT_EQ(f.comun->puntos, 400) << "each hit scores one step";
  EXPECT_EQ(b.morirOn, 0);
  EXPECT_FALSE(bar.object().activeSelf());
  EXPECT_FALSE(point);
  EXPECT_FALSE(b.avionEntero->activeSelf());
  EXPECT_TRUE(b.avionTrozo->activeSelf());
  EXPECT_FALSE(b.colisionador->enabled());
  EXPECT_FALSE(b.triger->activeSelf());
  EXPECT_TRUE(b.explosion->activeSelf());
  EXPECT_FALSE(b.audioSource->loop());
  EXPECT_FALSE(b.cuerpo->isKinematic());
  EXPECT_EQ(f.comun->textEnemigo->text, "2");
  EXPECT_EQ(f.comun->nuEnemigoRefe, 3);

  // It falls while it still circles, and drops no bomb any more.
  const engine::Vec3 at = b.object().position();
  f.seconds(2);
  EXPECT_LT(b.object().position().y, at.y - 5);
  EXPECT_GT(std::abs(bearing(b.object().position()) - bearing(at)), 10.0f);
  f.seconds(2.9f);
  ASSERT_TRUE(f.bomber);
  EXPECT_EQ(f.comun->nuEnemigoRefe, 3);
  f.seconds(0.2f);
  EXPECT_EQ(f.comun->nuEnemigoRefe, 2);
  EXPECT_FALSE(f.bomber);
  f.seconds(20);
  EXPECT_EQ(f.bombs(), 0);
}

// The first bomb 10..19 s after the start, each next one 10..19 s after the one before; the
// timer runs and the bomber circles on while the game is paused.
TEST(SideBomber, ReleasesABombEveryTenToNineteenSecondsPausedOrNot) {
  SideBomberFixture f;
  AvionEnemigosDerIzqN& b = f.spawn(false, {0, 100, 10, 12});
  EXPECT_FLOAT_EQ(b.aleTime, 12);
  f.turret->btnPausaOnOff = 1;
  const engine::Vec3 at = b.object().position();
  f.engine().random().force({17});
  f.seconds(11.9f);
  EXPECT_EQ(f.bombs(), 0);
  EXPECT_NE(b.object().position(), at) << "it circles on while paused";
  f.seconds(0.2f);
  ASSERT_EQ(f.bombs(), 1);
  SceneObject* bomb = f.scene().findAllWithTag("bombaIzqDer").front();
  EXPECT_LT(glm::distance(bomb->position(), b.armaBomba->position()), 4.0f) << "released under the bomber";
  EXPECT_NE(bomb->get<torreta::BombaIzqDer>(), nullptr);
  EXPECT_FLOAT_EQ(b.aleTime, 17);
  f.seconds(16.8f);
  EXPECT_EQ(f.bombs(), 1);
  f.seconds(0.3f);
  EXPECT_EQ(f.bombs(), 2);
}

TEST(SideBomber, ACleanupVolumeRemovesItWithItsPointUncounted) {
  for (const char* tag : {"destruirNivel", "destruirFin"}) {
    SCOPED_TRACE(tag);
    SideBomberFixture f;
    AvionEnemigosDerIzqN& b = f.spawn(true, {0, 100});
    const Ref<SceneObject> point = b.puntoRojo;
    b.onTriggerEnter(f.volume(std::string(tag) + "(Clone)", tag));
    EXPECT_FALSE(f.bomber);
    EXPECT_FALSE(point);
    f.seconds(6);
    EXPECT_EQ(f.comun->nuEnemigoRefe, 3);
  }
}

}  // namespace
