// Rigid bodies: gravity, impulses and torque impulses, the kinematic switch, and script moves.

#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestKit.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics_test {
namespace {

using engine::Scene;
using engine::SceneObject;
using testing_support::SceneFixture;

class Bodies : public ::testing::Test {
 protected:
  // One ball with a sphere collider and a rigid body, high above everything.
  engine::RigidBody& makeBall(bool kinematic, bool gravity, float mass = 1) {
    fx.build([&](Scene& s) {
      ball = &place(s, "ball", {0, 100, 0});
      addSphere(*ball, 0.5f, false);
      body = &addBody(*ball, kinematic, gravity);
      // Set before the first frame, so the body already has this mass when it starts.
      body->mass = mass;
    });
    fx.frames(1, kStepFrame);  // starts: the body joins the world
    return *body;
  }
  void seconds(float s) { fx.seconds(s, kStepFrame); }

  SceneFixture fx;
  SceneObject* ball = nullptr;
  engine::RigidBody* body = nullptr;
};

TEST_F(Bodies, GravityPullsADynamicBodyDown) {
  makeBall(false, true);
  const float y0 = ball->position().y;
  const float v0 = body->velocity().y;
  seconds(1.0f);
  const float v1 = body->velocity().y;
  EXPECT_NEAR(v1 - v0, -9.81f, 0.01f);
  // Under steady acceleration the distance is the mean of the first and last speed times the time,
  // here one second. `v0` need not be zero, because `makeBall` has already run a frame. Moving in
  // steps of 0.02 s with the velocity updated first falls about 9.81 * 0.02 / 2 = 0.1 further than
  // that, which the 0.15 allows for.
  EXPECT_NEAR(y0 - ball->position().y, -0.5f * (v0 + v1), 0.15f);
  EXPECT_NEAR(ball->position().x, 0, 1e-4f);
}

TEST_F(Bodies, WithoutGravityItStaysPut) {
  makeBall(false, false);
  seconds(1.0f);
  EXPECT_EQ(ball->position(), (Vec3{0, 100, 0}));
}

TEST_F(Bodies, AnImpulseChangesVelocityByImpulseOverMass) {
  makeBall(false, false, 2);
  body->addImpulse({10, 0, 0});
  // Read before any further step: on a started body the impulse acts at once, 10 / 2 = 5.
  EXPECT_NEAR(body->velocity().x, 5, 1e-4f);
  seconds(1.0f);
  EXPECT_NEAR(ball->position().x, 5, 0.05f);
  EXPECT_NEAR(ball->position().y, 100, 1e-3f);
}

TEST_F(Bodies, AnImpulseGivenBeforeTheBodyStartsWaitsForIt) {
  fx.build([&](Scene& s) {
    ball = &place(s, "ball", {0, 0, 0});
    body = &addBody(*ball, false, false);
    body->addImpulse({0, 0, 3});
  });
  seconds(1.0f);
  EXPECT_NEAR(ball->position().z, 3, 0.1f);
}

TEST_F(Bodies, ATorqueImpulseSpinsItAboutThatAxis) {
  makeBall(false, false);
  body->addTorqueImpulse({0, 1, 0});
  const Vec3 spin = body->angularVelocity();
  // Only the axis and the sign are pinned, since the size of the spin depends on the inertia of
  // the shape.
  EXPECT_GT(spin.y, 0.5f);
  EXPECT_NEAR(spin.x, 0, 1e-4f);
  EXPECT_NEAR(spin.z, 0, 1e-4f);
  seconds(0.1f);
  // A positive turn about y swings forward (+z) toward +x.
  EXPECT_GT(ball->forward().x, 0.05f);
  EXPECT_NEAR(ball->forward().y, 0, 1e-3f);
  EXPECT_EQ(ball->position(), (Vec3{0, 100, 0}));
}

TEST_F(Bodies, KinematicStaysPutIgnoresImpulsesAndFallsOnceMadeDynamic) {
  makeBall(true, true);
  // The impulse must be dropped, not stored. Kept until the switch below, it would send the ball
  // up at 50, and the check for a speed under -4 after half a second of falling (about -4.9) would
  // fail.
  body->addImpulse({0, 50, 0});
  seconds(1.0f);
  EXPECT_EQ(ball->position(), (Vec3{0, 100, 0}));
  EXPECT_EQ(body->velocity(), (Vec3{0, 0, 0}));

  body->setKinematic(false);
  seconds(0.5f);
  EXPECT_LT(ball->position().y, 99);
  EXPECT_LT(body->velocity().y, -4);

  body->setKinematic(true);  // and back: held where it is
  const Vec3 held = ball->position();
  seconds(0.5f);
  EXPECT_EQ(ball->position(), held);
}

TEST_F(Bodies, MovingADynamicBodyByScriptKeepsItsVelocity) {
  makeBall(false, false);
  body->setVelocity({2, 0, 0});
  seconds(0.5f);
  // A jump, not a push: the half second after it adds 2 * 0.5 = 1 to the new x, giving -49.
  ball->setPosition({-50, 0, 0});
  seconds(0.5f);
  EXPECT_NEAR(ball->position().x, -49, 0.05f);
  EXPECT_NEAR(body->velocity().x, 2, 1e-4f);
}

TEST_F(Bodies, ADynamicChildMovesByItsOwnSimulationNotWithItsFallingParent) {
  SceneObject* piece = nullptr;
  fx.build([&](Scene& s) {
    ball = &place(s, "plane", {0, 50, 0});
    addSphere(*ball, 0.5f, false);
    addBody(*ball, false, true);
    piece = &place(s, "piece", {3, 50, 0}, ball);
    addBox(*piece, {1, 1, 1}, false);
    // Gravity is off for the piece alone, so any drop in its y could only come from the parent's
    // fall.
    addBody(*piece, false, false).addImpulse({0, 0, 2});
  });
  seconds(1.0f);
  EXPECT_LT(ball->position().y, 45);
  EXPECT_NEAR(piece->position().y, 50, 1e-3f);
  EXPECT_NEAR(piece->position().z, 2, 0.05f);
  EXPECT_NEAR(piece->position().x, 3, 1e-3f);
}

TEST_F(Bodies, AFastContinuousBodyDoesNotPassThroughAThinWall) {
  for (bool continuous : {false, true}) {
    SCOPED_TRACE(continuous ? "continuous" : "discrete");
    // Each pass builds its own scene, so the first wall and shot cannot touch the second run.
    SceneFixture run;
    SceneObject* shot = nullptr;
    run.build([&](Scene& s) {
      SceneObject& wall = place(s, "wall", {0, 0, 5});
      addBox(wall, {10, 10, 0.1f}, false);
      shot = &place(s, "shot", {0, 0, 0});
      addSphere(*shot, 0.1f, false);
      auto& b = addBody(*shot, false, false);
      b.continuous = continuous;
      // From z = 0 the steps end at 4 and then 8, while the wall fills only 4.95 to 5.05. The ball
      // of radius 0.1 therefore never overlaps it at the end of a step.
      b.setVelocity({0, 0, 200});  // 4 units per step
    });
    run.seconds(0.2f, kStepFrame);
    // Without the sweep the simulation alone carries it through; with it, it stays in front.
    EXPECT_EQ(shot->position().z < 5, continuous);
  }
}

TEST_F(Bodies, ADeactivatedBodyLeavesTheWorldAndItsCollidersStay) {
  makeBall(false, false);
  auto& world = fx.scene().physics();
  EXPECT_EQ(world.bodyCount(), 1u);
  // The counts are read with no step in between, so leaving the world has to take effect inside
  // the call itself.
  body->setEnabled(false);
  EXPECT_EQ(world.bodyCount(), 0u);
  EXPECT_EQ(world.colliderCount(), 1u);
  ball->setActive(false);
  EXPECT_EQ(world.colliderCount(), 0u);
}

}  // namespace
}  // namespace physics_test
