// Half an hour of simulated play at level 10 (the boss first) and at level 25, by a player who
// shoots bombs and planes and restarts each lost game: nothing piles up. Every few seconds the
// sky holds only what is alive: each radar point has a live owner, no effect waits unshown at
// the root, no fragment has left its plane, and the bombs, bullets and shells in the air stay
// few.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "base/DestruirExplosion.h"
#include "base/SettingsKeys.h"
#include "enemies/AvionEnemigosDerIzqN.h"
#include "enemies/Bomba.h"
#include "enemies/BombaIzqDer.h"
#include "enemies/Enemigo.h"
#include "enemies/ParticulaAutoDestruir.h"
#include "game/Energia.h"
#include "platform/core/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/combat/CombatPlayFixture.h"

namespace {

namespace keys = torreta::keys;
using engine::SceneObject;
using testing_support::CombatPlayFixture;

struct Census {
  int bombs = 0;  // falling bombs, at the scene root
  int enemyBullets = 0;
  int shells = 0;
  int orphanPoints = 0;    // radar points whose owner is gone
  int idleEffects = 0;     // effects at the root that are switched off (they would never go)
  int looseFragments = 0;  // broken-plane pieces outside a plane
  std::size_t objects = 0;
};

const SceneObject& rootOf(const SceneObject& o) {
  const SceneObject* r = &o;
  while (r->parent()) r = r->parent();
  return *r;
}

Census census(engine::Scene& scene) {
  Census c;
  std::set<const SceneObject*> owned;
  for (const auto& held : scene.objects()) {
    const SceneObject& o = *held;
    if (o.removed()) continue;
    ++c.objects;
    if (!o.parent() && (o.hasTag("bomba") || o.hasTag("bomba10") || o.hasTag("bombaIzqDer"))) ++c.bombs;
    if (o.hasTag("balaEnemigo")) ++c.enemyBullets;
    if (o.hasTag("bala")) ++c.shells;
    if (!o.parent() && !o.activeSelf() &&
        (o.get<torreta::DestruirExplosion>() || o.get<torreta::ParticulaAutoDestruir>()))
      ++c.idleEffects;
    if (o.hasTag("trozoAvion") && !rootOf(o).hasTag("enemigo")) ++c.looseFragments;
    if (auto* e = o.get<torreta::Enemigo>(); e && e->puntoRojo) owned.insert(e->puntoRojo.get());
    if (auto* s = o.get<torreta::AvionEnemigosDerIzqN>(); s && s->puntoRojo) owned.insert(s->puntoRojo.get());
    if (auto* b = o.get<torreta::Bomba>(); b && b->puntoBomba) owned.insert(b->puntoBomba.get());
    if (auto* b = o.get<torreta::BombaIzqDer>(); b && b->puntoBomba) owned.insert(b->puntoBomba.get());
    if (auto* p = o.get<torreta::Energia>(); p && p->puntoIcono) owned.insert(p->puntoIcono.get());
  }
  for (const SceneObject* point : scene.find("PuntosRadarPadre")->children())
    if (!point->removed() && !owned.count(point)) ++c.orphanPoints;
  return c;
}

void soak(int level) {
  CombatPlayFixture f;
  auto& store = f.engine().settings();
  store.setInt(keys::kSaveRecor, 100000000);  // never a record: a lost game is restarted
  store.setInt(keys::kSaveContinua, 1);
  store.setInt(keys::kSaveNivel, level - 1);
  store.setInt(keys::kSaveNivelJefe, level <= 10 ? 10 : (level / 10 + 1) * 10);
  f.load();
  Census worst;
  int restarts = 0;
  const int frames = 60 * 60 * 30;
  for (int frame = 0; frame < frames; ++frame) {
    f.aimAndFire();
    if (f.comun().terminaJuego == 0 && f.comun().btnFinJuego->activeSelf() && frame % 300 == 0) {
      if (f.fireButton().pressed()) f.fireButton().release();
      f.comun().btnFinJuego->get<engine::Button>()->click();
      ++restarts;
    }
    if (frame % 300 != 0) continue;
    const Census c = census(f.scene());
    SCOPED_TRACE("minute " + std::to_string(frame / 3600));
    EXPECT_EQ(c.orphanPoints, 0);
    EXPECT_EQ(c.idleEffects, 0);
    EXPECT_EQ(c.looseFragments, 0);
    worst.bombs = std::max(worst.bombs, c.bombs);
    worst.enemyBullets = std::max(worst.enemyBullets, c.enemyBullets);
    worst.shells = std::max(worst.shells, c.shells);
    worst.objects = std::max(worst.objects, c.objects);
    if (c.orphanPoints || c.idleEffects || c.looseFragments) break;
  }
  EXPECT_LE(worst.bombs, 20);
  EXPECT_LE(worst.enemyBullets, 200);
  EXPECT_LE(worst.shells, 80);
  ::testing::Test::RecordProperty("restarts", restarts);
  ::testing::Test::RecordProperty("levelReached", f.comun().nivel());
  ::testing::Test::RecordProperty("mostObjects", static_cast<int>(worst.objects));
  EXPECT_GE(f.comun().nivel(), level) << "the player fought on";
}

TEST(Soak, HalfAnHourAtLevelTenLeavesNothingPilingUp) {
  soak(10);
}

TEST(Soak, HalfAnHourAtLevelTwentyFiveLeavesNothingPilingUp) {
  soak(25);
}

}  // namespace
