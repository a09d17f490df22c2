// An animation-driven plane body: flies forward, banks on the clip events, and turns to the
// turret a second after a bank ends.

#include <gtest/gtest.h>

#include "enemies/AnimacionesN.h"
#include "support/SceneFixture.h"

namespace {

class AnimacionesNTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The build callback fills the two raw pointers, so they are usable only after SetUp has built
    // the scene.
    f.build([this](engine::Scene& scene) {
      scene.create("torreta").setPosition({0, 0, 0});
      engine::SceneObject& body = scene.create("avion");
      body.setPosition({100, 20, 0});
      animator = &body.add<engine::Animator>();
      plane = &body.add<torreta::AnimacionesN>();
    });
    f.frames(1);
  }
  testing_support::SceneFixture f;
  engine::Animator* animator = nullptr;
  torreta::AnimacionesN* plane = nullptr;
};

TEST_F(AnimacionesNTest, FliesForwardAt20PerSecond) {
  const engine::Vec3 start = plane->object().position();
  f.seconds(1);
  EXPECT_NEAR(plane->object().position().z - start.z, 20, 0.05);
}

TEST_F(AnimacionesNTest, BanksOnTheEventsAndLooksAtTheTurretASecondAfterTheEnd) {
  plane->JiroIzquierda();
  // The clip parameter holds 2 for a left bank, 1 for a right bank and 0 for none. Root motion
  // goes off with the bank and comes back with its end.
  EXPECT_EQ(animator->getInt("avion"), 2);
  EXPECT_FALSE(animator->applyRootMotion);
  plane->JiroDerecha();
  EXPECT_EQ(animator->getInt("avion"), 1);
  plane->JiroDerechaFin();
  EXPECT_EQ(animator->getInt("avion"), 0);
  EXPECT_TRUE(animator->applyRootMotion);
  // The two waits bracket the one-second delay: at 0.9 s the plane still heads along +z, at 1.05 s
  // it has turned.
  f.seconds(0.9f);
  EXPECT_GT(glm::dot(plane->object().forward(), engine::Vec3(0, 0, 1)), 0.99f);
  f.seconds(0.15f);
  // The turret stands at the origin, so the negated position points from the plane to it.
  const engine::Vec3 toTurret = glm::normalize(-plane->object().position());
  EXPECT_GT(glm::dot(plane->object().forward(), toTurret), 0.999f);
}

}  // namespace
