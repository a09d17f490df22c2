// The boss of level 10 in the real game scene, shot down with real shells from the turret by a
// player who also shoots its bombs: a hundred hits, six fires, the bonus, the fall, level 11.

#include <gtest/gtest.h>

#include "base/SettingsKeys.h"
#include "enemies/Enemigo10.h"
#include "platform/core/Scene.h"
#include "platform/store/SettingsStore.h"
#include "scenes/combat/CombatPlayFixture.h"

namespace {

namespace keys = torreta::keys;
using engine::Ref;
using testing_support::CombatPlayFixture;
using torreta::Enemigo10;

TEST(BossPlay, ThePlayerShootsTheBossDownAndLevelElevenStarts) {
  CombatPlayFixture f;
  f.engine().settings().setInt(keys::kSaveContinua, 1);
  f.engine().settings().setInt(keys::kSaveNivel, 9);
  f.load();
  f.seconds(5.1f);
  ASSERT_EQ(f.scene().findAllWithTag("enemigo10").size(), 1u);
  const Ref<Enemigo10> boss = f.scene().findAllWithTag("enemigo10").front()->get<Enemigo10>();
  EXPECT_EQ(f.engine().settings().getInt(keys::kSaveNivelJefe), 20);

  int pointsBefore = 0;
  for (int frame = 0; frame < 60 * 300 && boss && boss->energiaCoun > 0; ++frame) {
    pointsBefore = f.comun().puntos;
    f.aimAndFire();
  }
  ASSERT_TRUE(boss) << "the boss must still be falling";
  ASSERT_EQ(boss->energiaCoun, 0) << "shot down within five minutes, " << f.comun().vida << " lives left";
  EXPECT_GE(f.comun().puntos - pointsBefore, 5000 + 100) << "the bonus and one more step";
  int fireCopies = 0;
  for (engine::SceneObject* c : boss->object().children()) fireCopies += c->name() == "fuegoJefe(Clone)";
  EXPECT_EQ(fireCopies, 6);
  EXPECT_EQ(f.comun().nivel(), 10);
  EXPECT_GT(f.comun().vida, 0);
  f.seconds(3.6f);
  EXPECT_FALSE(boss) << "gone after its fall";
  EXPECT_EQ(f.comun().nivel(), 11);
  EXPECT_EQ(f.comun().textNivel->text, "LEVEL\n11\nTARGETS\n13");
  EXPECT_EQ(f.engine().settings().getInt(keys::kSaveNivelJefe), 20);
}

}  // namespace
