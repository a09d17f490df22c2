// The boss: 100 shell hits, fire every third energy point, the destruction (bonus, cleared enemy
// bullets, level sweep, fall, next level), the bombing loop's timing, circling, flying off, and
// the cleanup volumes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemies/BarraAvion.h"
#include "enemies/Bomba.h"
#include "enemies/Boss.h"
#include "enemies/CombatFixture.h"
#include "enemies/Enemigo10.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Widgets.h"
#include "turret/Bala.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using testing_support::CombatFixture;
using testing_support::testClip;
using torreta::Enemigo10;

constexpr float kFall = 3.5f;  // length of the test's falling clip

float bearing(engine::Vec3 p) {
  return glm::degrees(std::atan2(p.x, p.z));
}

class BossFixture : public CombatFixture {
 public:
  BossFixture() {
    buildCombat([](engine::Scene& scene, CombatFixture& f) {
      SceneObject& sweep = scene.create("destructorNivel");
      sweep.setActive(false);
      f.comun->destructorNivel = &sweep;
    });
  }

  // Copies the boss and starts it; `draws` are the bombing loop's first draws.
  Enemigo10& spawn(std::initializer_list<double> draws = {}) {
    static const torreta::BossSounds sounds{
        testClip("motor", 1), testClip("cae", kFall), {testClip("silbido", 3), testClip("explota")}};
    SceneObject& root = scene().instantiate(torreta::makeBossTemplate(sounds));
    engine().random().force(draws);
    frames(1);
    boss = root.get<Enemigo10>();
    return *boss;
  }

  // A player's shell entering the boss's volume, with its hit effect.
  void shellHit() {
    SceneObject& shell = scene().create("bala(Clone)");
    shell.setTag("bala");
    auto& bala = shell.add<torreta::Bala>();
    SceneObject& bang = scene().create("explosion", &shell);
    bang.setActive(false);
    bala.explosion = &bang;
    lastShellExplosion = &bang;
    shell.setPosition(boss->object().position() + engine::Vec3{2, 0, 0});
    boss->onTriggerEnter(shell.add<engine::SphereCollider>());
  }

  int bombs() { return static_cast<int>(scene().findAllWithTag("bomba10").size()); }
  int fires() {
    int n = 0;
    for (SceneObject* c : boss->object().children()) n += c->name() == "fuegoJefe(Clone)";
    return n;
  }

  Ref<Enemigo10> boss;
  Ref<SceneObject> lastShellExplosion;
};

TEST(Boss, TakesExactlyAHundredHitsWithFireEveryThirdPointAndPaysTheBonus) {
  BossFixture f;
  Enemigo10& boss = f.spawn();
  EXPECT_FALSE(boss.testPuntos->activeSelf());
  // Enemy bullets in the air when it goes down: one without a Bomba, one with (and its point).
  SceneObject& bullet = f.scene().create("balaEnemigo(Clone)");
  bullet.setTag("balaEnemigo");
  SceneObject& tagged = f.scene().create("bombaRara");
  tagged.setTag("balaEnemigo");
  auto& withBomba = tagged.add<torreta::Bomba>();
  withBomba.puntoBomba = &f.scene().create("punto", f.radar);
  const Ref<SceneObject> point = withBomba.puntoBomba;

  for (int hit = 1; hit <= 99; ++hit) {
    f.shellHit();
    EXPECT_EQ(f.lastShellExplosion->activeSelf(), hit % 5 == 0) << "hit " << hit;
    if (hit == 5) {
      EXPECT_FLOAT_EQ(boss.scrBarraEner->energia->value(), 0.95f);
      EXPECT_EQ(boss.energiaCoun, 19);
    }
    const int lost = hit / 5;
    EXPECT_EQ(f.fires(), lost / 3) << "hit " << hit;
  }
  EXPECT_EQ(f.fires(), 6) << "fires at the 3rd, 6th ... 18th point lost";
  EXPECT_EQ(f.comun->puntos, 9900);
  EXPECT_EQ(boss.energiaCoun, 1);
  EXPECT_TRUE(bullet.activeSelf());

  f.shellHit();
  EXPECT_EQ(boss.energiaCoun, 0);
  EXPECT_EQ(f.comun->puntos, 10000 + 5000 + 100) << "the hundredth adds the bonus and one more step";
  EXPECT_TRUE(bullet.removed()) << "an enemy bullet has no Bomba: it is removed as it is";
  EXPECT_TRUE(tagged.removed());
  EXPECT_FALSE(point);
  EXPECT_TRUE(boss.testPuntos->activeSelf());
  EXPECT_TRUE(f.comun->destructorNivel->activeSelf());
  EXPECT_FALSE(boss.cuerpo->isKinematic());
  EXPECT_EQ(boss.audioSource->clip->name, "cae");
  EXPECT_FALSE(boss.audioSource->loop());
  EXPECT_TRUE(boss.audioSource->isPlaying());

  f.shellHit();
  EXPECT_EQ(f.comun->puntos, 15100) << "hits after the destruction count nothing";
  const int levelBefore = f.comun->nivel();
  f.seconds(kFall - 0.1f);
  ASSERT_TRUE(f.boss);
  EXPECT_EQ(f.comun->nivel(), levelBefore);
  f.seconds(0.2f);
  EXPECT_FALSE(f.boss);
  EXPECT_EQ(f.comun->nivel(), levelBefore + 1) << "the next level starts after the fall";
}

// 2 s, then each cycle shows the bomb for r seconds, drops it, waits r again; with the player out
// of lives the loop ends and the boss flies off to its left.
TEST(Boss, DropsItsFirstBombTwoSecondsPlusRAfterItStartsThenEveryRPlusRNext) {
  BossFixture f;
  Enemigo10& boss = f.spawn({1.5, 2.5});
  f.turret->btnPausaOnOff = 1;  // it keeps circling and bombing while paused
  f.seconds(2.05f);
  EXPECT_TRUE(boss.bombaOnOff->activeSelf());
  f.seconds(1.4f);
  EXPECT_EQ(f.bombs(), 0);
  f.seconds(0.1f);
  ASSERT_EQ(f.bombs(), 1);
  EXPECT_FALSE(boss.bombaOnOff->activeSelf());
  f.seconds(1.5f);  // past 5.0: the next cycle has drawn 2.5
  EXPECT_TRUE(boss.bombaOnOff->activeSelf());
  f.seconds(2.4f);
  EXPECT_EQ(f.bombs(), 1);
  f.seconds(0.2f);
  EXPECT_EQ(f.bombs(), 2);

  f.comun->vida = 0;
  const engine::Vec3 at = boss.object().position();
  const engine::Vec3 left = -boss.object().right();
  f.seconds(1);
  EXPECT_NEAR(glm::dot(boss.object().position() - at, left), 20, 0.5f);
  f.seconds(10);
  EXPECT_EQ(f.bombs(), 2) << "no more bombs once the player is out of lives";
}

TEST(Boss, CirclesTheOriginAtTenDegreesASecondFacingAlongItsFlight) {
  BossFixture f;
  Enemigo10& boss = f.spawn();
  const engine::Vec3 at = boss.object().position();
  f.seconds(1);
  const engine::Vec3 later = boss.object().position();
  EXPECT_NEAR(bearing(at) - bearing(later), 10, 0.3f);
  EXPECT_NEAR(std::hypot(later.x, later.z), std::hypot(at.x, at.z), 1e-3f);
  EXPECT_GT(glm::dot(boss.object().forward(), glm::normalize(later - at)), 0.99f);
}

TEST(Boss, TheGameOverSweepRemovesItAlwaysAndTheLevelSweepOnlyWhileItFights) {
  struct Case {
    const char* tag;
    bool destroyed;
    bool removed;
  };
  const Case cases[] = {{"destruirFin", false, true},
                        {"destruirFin", true, true},
                        {"destruirNivel", false, true},
                        {"destruirNivel", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.destroyed ? " falling" : " fighting"));
    BossFixture f;
    f.spawn();
    if (c.destroyed)
      while (f.boss->energiaCoun > 0) f.shellHit();
    f.boss->onTriggerEnter(f.volume(std::string(c.tag) + "(Clone)", c.tag));
    f.frames(1);
    EXPECT_EQ(!f.boss, c.removed);
  }
}

}  // namespace
