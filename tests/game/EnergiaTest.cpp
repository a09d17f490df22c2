// The supply parachute: its random drop point and crate, its fall, its removal and its reward.

#include <gtest/gtest.h>

#include <vector>

#include "enemies/CombatFixture.h"
#include "game/Energia.h"
#include "game/Parachute.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision.h"

namespace {

using testing_support::CombatFixture;
using torreta::Energia;

// Drops parachutes into the combat scene with chosen draws, and shoots them by handing the
// collision straight to the component, so no shell has to fly.
class EnergiaTest : public ::testing::Test {
 protected:
  void SetUp() override { f.buildCombat(); }

  // Drops a parachute as the controller does, with its draws x, z and r forced.
  Energia& drop(int x, int z, int r) {
    engine::SceneObject& copy = f.scene().instantiate(torreta::makeParachuteTemplate());
    // The copy makes its draws in its first frame, not when it is created, so they can still be
    // forced here. The check on forcedLeft shows that all three were used.
    f.engine().random().force({double(x), double(z), double(r)});
    f.frames(1);
    EXPECT_EQ(f.engine().random().forcedLeft(), 0u);
    return *copy.get<Energia>();
  }
  void shoot(Energia& energia) {
    engine::SceneObject& shell = f.scene().create("bala(Clone)");
    shell.setTag("bala");
    energia.onCollisionEnter(engine::Collision{&shell, nullptr, energia.object().position()});
  }
  engine::SceneObject* parachute() { return f.scene().find("Paracaidas(Clone)"); }
  std::vector<engine::SceneObject*> explosions() {
    // The burst is a root object of its own, apart from the parachute, and so outlives it. One
    // already marked as removed is not counted.
    std::vector<engine::SceneObject*> found;
    for (engine::SceneObject* root : f.scene().roots())
      if (root->name() == "explosionParacaidas(Clone)" && !root->removed()) found.push_back(root);
    return found;
  }

  CombatFixture f;
};

TEST_F(EnergiaTest, StartsAtTheDrawnPointHighOverThePlayAreaWithItsRadarPointThere) {
  // The first two pairs are the corners of the drop area, the third a point inside it.
  for (auto [x, z] : {std::pair{10, -77}, std::pair{62, 76}, std::pair{33, 5}}) {
    Energia& energia = drop(x, z, 0);
    const engine::Vec3 at = energia.object().position();
    EXPECT_FLOAT_EQ(at.x, float(x));
    // It starts at 38.88341 and has fallen for the frame it started in.
    EXPECT_NEAR(at.y, 38.88341f - 1.5f * testing_support::SceneFixture::kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, float(z));
    ASSERT_TRUE(energia.puntoIcono);
    EXPECT_EQ(energia.puntoIcono->parent(), f.radar);
    // The radar is a flat map at 1.6 times world scale, with world z as its y. A drop at x 10, z
    // -77 gives a point at 16, -123.2.
    EXPECT_NEAR(energia.puntoIcono->localPosition().x, 1.6f * x, 1e-3f);
    EXPECT_NEAR(energia.puntoIcono->localPosition().y, 1.6f * z, 1e-3f);
    EXPECT_EQ(energia.puntoIcono->localScale(), (engine::Vec3{1, 1, 1}));
    energia.object().remove();
  }
  // Unforced draws stay within 10..62 and -77..76.
  for (int i = 0; i < 40; ++i) {
    Energia& energia = *f.scene().instantiate(torreta::makeParachuteTemplate()).get<Energia>();
    f.frames(1);
    EXPECT_GE(energia.rangoX(), 10);
    EXPECT_LE(energia.rangoX(), 62);
    EXPECT_GE(energia.rangoZ(), -77);
    EXPECT_LE(energia.rangoZ(), 76);
    energia.object().remove();
  }
}

TEST_F(EnergiaTest, TheDrawPicksTheCrateShownAndTheRadarIcon) {
  const struct {
    int r;
    int kind;
    const char* sprite;
  } cases[] = {{0, 0, "plus"},      {5, 0, "plus"},   {6, 1, "triangle"},
               {10, 1, "triangle"}, {11, 2, "glass"}, {14, 2, "glass"}};
  // The draws are the edges of each range: 0 to 5 gives the life crate, 6 to 10 the second, 11 to
  // 14 the glass crate.
  for (const auto& c : cases) {
    Energia& energia = drop(30, 0, c.r);
    EXPECT_EQ(energia.rangoVida(), c.kind) << c.r;
    ASSERT_EQ(energia.caja.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(energia.caja[std::size_t(k)]->activeSelf(), k == c.kind) << c.r;
    ASSERT_TRUE(energia.imgPunto);
    EXPECT_EQ(energia.imgPunto->sprite, c.sprite) << c.r;
    energia.object().remove();
  }
  int counts[3] = {0, 0, 0};
  // Counts how the 15 possible draws divide among the crates: 6, 5 and 4.
  for (int r = 0; r <= 14; ++r) ++counts[Energia::cajaPorSorteo(r)];
  EXPECT_EQ(counts[0], 6);
  EXPECT_EQ(counts[1], 5);
  EXPECT_EQ(counts[2], 4);
}

TEST_F(EnergiaTest, FallsOneAndAHalfUnitsPerSecondTurningTwentyDegreesAndHangsStillWhilePaused) {
  Energia& energia = drop(30, 0, 0);
  engine::SceneObject& root = energia.object();
  const engine::Vec3 before = root.position();
  const engine::Vec3 right = root.right();
  f.seconds(2.0f);
  const engine::Vec3 after = root.position();
  // Two seconds at 1.5 units per second make 3 units. The margin allows for the frame the wait may
  // end on.
  EXPECT_NEAR(after.y, before.y - 3.0f, 0.03f);
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.z, before.z, 1e-3f);
  // Turned about the vertical (its forward axis) by 40 degrees.
  const float turned = glm::degrees(std::acos(std::clamp(glm::dot(right, root.right()), -1.0f, 1.0f)));
  EXPECT_NEAR(turned, 40.0f, 0.5f);
  // The forward axis still points straight down, so the turn has not tilted the parachute.
  EXPECT_NEAR(root.forward().y, -1.0f, 1e-4f);

  f.turret->btnPausaOnOff = 1;
  const engine::Vec3 held = root.position();
  const engine::Quat heldTurn = root.rotation();
  f.seconds(1.0f);
  // Compared exactly, because a paused parachute must not move at all.
  EXPECT_EQ(root.position(), held);
  EXPECT_EQ(root.rotation(), heldTurn);
}

TEST_F(EnergiaTest, BelowTheFloorItGoesWithItsRadarPointAndClearsTheDropFlagEvenWhilePaused) {
  for (int paused : {0, 1}) {
    f.turret->btnPausaOnOff = paused;
    Energia& energia = drop(30, 0, 0);
    // Held as a Ref, so that its removal can be seen after the parachute has gone.
    engine::Ref<engine::SceneObject> point = energia.puntoIcono;
    f.comun->randonVidaOn = 1;
    energia.object().setPosition({30, -2.06f, 0});  // one frame's fall leaves it above
    f.frames(1);
    ASSERT_NE(parachute(), nullptr) << "still above the limit";
    EXPECT_EQ(f.comun->randonVidaOn, 1);
    // In the paused round there is no fall to help, so this height must itself be below the limit.
    energia.object().setPosition({30, -2.09f, 0});
    f.frames(1);
    EXPECT_EQ(parachute(), nullptr) << paused;
    EXPECT_FALSE(point) << paused;
    EXPECT_EQ(f.radar->childCount(), 0u);
    EXPECT_EQ(f.comun->randonVidaOn, 0) << paused;
  }
}

TEST_F(EnergiaTest, AShotLifeCrateRefillsTheLivesAndExplodesWhereTheCrateHangs) {
  Energia& energia = drop(30, 0, 2);
  f.comun->vida = 2;
  f.comun->randonVidaOn = 1;
  // Read before the shot, because the crate goes with the parachute.
  const engine::Vec3 crate = energia.caja[0]->position();
  engine::Ref<engine::SceneObject> point = energia.puntoIcono;
  shoot(energia);
  EXPECT_EQ(f.comun->vida, 6);
  EXPECT_EQ(f.scene().find("VidaImg")->get<engine::Image>()->fillAmount, 1.0f);
  EXPECT_EQ(f.comun->randonVidaOn, 0);
  EXPECT_EQ(parachute(), nullptr);
  EXPECT_FALSE(point);
  ASSERT_EQ(explosions().size(), 1u);
  EXPECT_EQ(explosions()[0]->position(), crate);
  f.seconds(3.5f);
  EXPECT_TRUE(explosions().empty()) << "the burst removes itself";
}

TEST_F(EnergiaTest, AShotGlassCrateCleansTheGlassAndAFullLifeCrateStillClearsTheFlag) {
  // A draw of 12 gives the glass crate, whose reward shows as a glass count of 6, the value a
  // cleaning sets.
  Energia& glass = drop(30, 0, 12);
  f.comun->randonVidaOn = 1;
  // The glass crate is hidden, yet the burst goes where the first crate hangs.
  const engine::Vec3 crate = glass.caja[0]->position();
  shoot(glass);
  EXPECT_EQ(f.comun->cristal(), 6);
  EXPECT_EQ(f.comun->randonVidaOn, 0);
  ASSERT_EQ(explosions().size(), 1u);
  EXPECT_EQ(explosions()[0]->position(), crate);

  // A draw of 0 gives a life crate while all six lives are present. The reward changes nothing,
  // but the flag still has to be cleared, because the parachute is gone.
  Energia& life = drop(30, 0, 0);
  f.comun->randonVidaOn = 1;
  shoot(life);
  EXPECT_EQ(f.comun->vida, 6);
  EXPECT_EQ(f.comun->randonVidaOn, 0);
}

TEST_F(EnergiaTest, TheGameOverSweepRemovesItButLeavesTheDropFlag) {
  Energia& energia = drop(30, 0, 0);
  engine::Ref<engine::SceneObject> point = energia.puntoIcono;
  // Lives are below six and the flag is set, so that a reward or a cleared flag would be noticed.
  f.comun->vida = 2;
  f.comun->randonVidaOn = 1;
  // The sweep is a trigger volume; a solid one is heard too.
  energia.onTriggerEnter(f.volume("destructor", "destruirFin"));
  EXPECT_EQ(parachute(), nullptr);
  EXPECT_FALSE(point);
  EXPECT_EQ(f.comun->randonVidaOn, 1);
  EXPECT_EQ(f.comun->vida, 2) << "no reward";
  EXPECT_TRUE(explosions().empty());

  Energia& other = drop(30, 0, 0);
  engine::SceneObject& solid = f.scene().create("muroFin");
  solid.setTag("destruirFin");
  // The tag decides the outcome, not the kind of contact: a solid object tagged destruirFin
  // removes the parachute just as the volume does.
  other.onCollisionEnter(engine::Collision{&solid, nullptr, {}});
  EXPECT_EQ(parachute(), nullptr);
  EXPECT_EQ(f.comun->randonVidaOn, 1);
}

// The variant without a reward, on a bare template that supplies what Energia's does.
TEST_F(EnergiaTest, TheVariantWithoutARewardBurstsAndGoesButPaysNothingAndKeepsTheFlag) {
  const engine::Template bare{"Paracaidas", [](engine::SceneObject& root) {
                                // Tilted so that the root's forward axis points down, the axis the
                                // parachute turns about.
                                root.setLocalEuler({90, 0, 0});
                                auto& variant = root.add<torreta::scriptEnergia>();
                                // The order matters: the kind drawn is used as an index into caja,
                                // and spritePunto below follows the same order.
                                for (const char* name : {"vida", "municion", "cristal"})
                                  variant.caja.push_back(&root.scene().create(name, &root));
                                engine::SceneObject& point = root.scene().create("puntoIcono", &root);
                                root.scene().create("icono", &point).add<engine::Image>();
                                variant.puntoIcono = &point;
                                variant.spritePunto = {"plus", "triangle", "glass"};
                                variant.explosion = torreta::makeParachuteExplosionTemplate();
                              }};
  engine::SceneObject& copy = f.scene().instantiate(bare);
  // x 20, z 10 and a crate draw of 0, which is the life crate with the "plus" icon.
  f.engine().random().force({20, 10, 0});
  f.frames(1);
  auto& variant = *copy.get<torreta::scriptEnergia>();
  EXPECT_EQ(variant.imgPunto->sprite, "plus");
  EXPECT_EQ(variant.puntoIcono->parent(), f.radar);
  engine::Ref<engine::SceneObject> point = variant.puntoIcono;
  f.comun->vida = 2;
  f.comun->randonVidaOn = 1;
  // The variant is accepted here as an Energia, so it gets the same collision as the tests above.
  // It would have filled the lives from 2 to 6 had it paid the reward.
  shoot(variant);
  EXPECT_EQ(f.comun->vida, 2);
  EXPECT_EQ(f.comun->randonVidaOn, 1);
  EXPECT_EQ(parachute(), nullptr);
  EXPECT_FALSE(point);
  EXPECT_EQ(explosions().size(), 1u);
}

}  // namespace
