/*
 * Checks how scene objects turn, move and change parents by comparing their world and local values
 * with expected ones after each call. The cases rest on one convention: forward is +z, up is +y,
 * angles are in degrees, and a yaw of 90 turns forward to +x. Rotated and scaled parents show
 * which calls work in world units and which in the parent's space.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

// The tolerance is absolute and per axis, so Euler angles compared here must not straddle the
// wrap: 359.9999 and 0 count as far apart.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class TransformTest : public testing::Test {
 protected:
  testing_support::SceneFixture fixture;
  Scene& scene() { return fixture.scene(); }
};

TEST_F(TransformTest, RotateActsInTheOwnFrameAndWorldRotateInWorldSpace) {
  SceneObject& self = scene().create("self");
  SceneObject& world = scene().create("world");
  for (SceneObject* o : {&self, &world}) o->setEuler({0, 0, 90});  // rolled onto its side
  self.rotate({0, 90, 0}, Space::Self);                            // about its own up, which is world -x now
  world.rotate({0, 90, 0}, Space::World);                          // about world up
  expectNear(self.forward(), {0, 1, 0});
  expectNear(world.forward(), {1, 0, 0});
  // A turn in the own frame multiplies on the right of the old rotation, a world turn on the left.
  EXPECT_TRUE(sameRotation(self.rotation(), fromEuler({0, 0, 90}) * fromEuler({0, 90, 0})));
  EXPECT_TRUE(sameRotation(world.rotation(), fromEuler({0, 90, 0}) * fromEuler({0, 0, 90})));
}

TEST_F(TransformTest, OwnFrameRotationUnderARotatedParent) {
  SceneObject& parent = scene().create("parent");
  parent.setEuler({0, 90, 0});
  SceneObject& child = scene().create("child", &parent);
  child.rotateAbout(kRight, 90, Space::Self);  // pitch down about its own right (world -z)
  expectNear(child.forward(), {0, -1, 0});
  child.rotateAbout(kUp, 90, Space::World);
  expectNear(child.forward(), {0, -1, 0});  // pointing down, a yaw does not move it
  expectNear(child.localEuler(), toEuler(glm::inverse(parent.rotation()) * child.rotation()), 1e-3f);
}

TEST_F(TransformTest, OrbitTurnsPositionAndRotationAboutAWorldAxis) {
  SceneObject& o = scene().create("o");
  o.setPosition({12, 3, 2});
  o.rotateAround({10, 0, 2}, kUp, 90);
  // The offset from the pivot is (2, 3, 0); the turn makes it (0, 3, -2), and adding (10, 0, 2)
  // gives (10, 3, 0).
  expectNear(o.position(), {10, 3, 0});  // +x swings toward -z under a positive turn about y
  expectNear(o.forward(), {1, 0, 0});
  o.rotateAround({10, 0, 2}, kUp, -90);
  expectNear(o.position(), {12, 3, 2});
  expectNear(o.forward(), kForward);
}

TEST_F(TransformTest, LookAtFacesThePointAndAZeroVectorKeepsTheRotation) {
  SceneObject& o = scene().create("o");
  o.setPosition({1, 0, 1});
  o.lookAt({1, 0, 11});
  expectNear(o.forward(), kForward);
  o.lookAt({-9, 0, 1});
  expectNear(o.forward(), {-1, 0, 0});
  expectNear(o.up(), kUp);
  const Quat before = o.rotation();
  // Looking at its own position gives a zero direction, which has no facing, so both calls must
  // leave the rotation alone.
  o.lookAt(o.position());
  o.setLookRotation({0, 0, 0});
  EXPECT_TRUE(sameRotation(o.rotation(), before));
  o.setLookRotation({0, 5, 5});
  // Positive pitch is nose down, so 45 up reads as 360 - 45 = 315.
  EXPECT_NEAR(o.euler().x, 315.0f, 1e-3f);  // nose up 45
}

TEST_F(TransformTest, TranslateAheadFollowsTheRotationAndIgnoresScale) {
  SceneObject& parent = scene().create("parent");
  parent.setLocalScale({4, 4, 4});
  SceneObject& o = scene().create("o", &parent);
  o.setLocalScale({3, 3, 3});
  o.setEuler({0, 90, 0});
  o.translateAhead(2);
  // Two world units along +x: neither the own scale of 3 nor the parent's 4 multiplies the step.
  expectNear(o.position(), {2, 0, 0});
  o.translate({0, 1, 0}, Space::World);
  expectNear(o.position(), {2, 1, 0});
  o.translate({0, 0, -1}, Space::Self);
  expectNear(o.position(), {1, 1, 0});
}

TEST_F(TransformTest, HomeInMovesAtMostTheStepAndNeverPast) {
  SceneObject& o = scene().create("o");
  o.homeIn({0, 0, 10}, 4);
  expectNear(o.position(), {0, 0, 4});
  o.homeIn({0, 0, 10}, 4);
  // From 8 only 2 remain, so this step stops at 10 instead of going on to 12.
  o.homeIn({0, 0, 10}, 4);
  expectNear(o.position(), {0, 0, 10});
}

TEST_F(TransformTest, LocalPlacementUnderAScaledRotatedParent) {
  SceneObject& parent = scene().create("parent");
  parent.setPosition({10, 0, 0});
  parent.setEuler({0, 90, 0});
  parent.setLocalScale({2, 2, 2});
  SceneObject& child = scene().create("child", &parent);
  child.setLocalPosition({0, 0, 1});
  expectNear(child.position(), {12, 0, 0});  // one local unit ahead is two world units along +x
  child.setPosition({10, 4, 0});
  // The world offset (0, 4, 0) lies on the yaw axis, so only the scale matters: 4 / 2 = 2.
  expectNear(child.localPosition(), {0, 2, 0});
  expectNear(child.lossyScale(), {2, 2, 2});
  expectNear(parent.inverseTransformPoint(parent.transformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ReparentKeepingTheWorldPlacement) {
  SceneObject& parent = scene().create("parent");
  parent.setPosition({5, 0, 0});
  parent.setEuler({0, 90, 0});
  parent.setLocalScale({2, 2, 2});
  SceneObject& o = scene().create("o");
  o.setPosition({5, 0, 4});
  o.setEuler({10, 20, 30});
  const Quat rotation = o.rotation();
  o.setParentKeepWorld(&parent);
  EXPECT_EQ(o.parent(), &parent);
  expectNear(o.position(), {5, 0, 4});
  EXPECT_TRUE(sameRotation(o.rotation(), rotation));
  expectNear(o.lossyScale(), {1, 1, 1});
  // The local scale makes up for the parent's: 2 * 0.5 = 1 in the world.
  expectNear(o.localScale(), {0.5f, 0.5f, 0.5f});
  o.setParentKeepWorld(nullptr);
  EXPECT_EQ(o.parent(), nullptr);
  expectNear(o.position(), {5, 0, 4});
  expectNear(o.localScale(), {1, 1, 1});
  EXPECT_TRUE(sameRotation(o.rotation(), rotation));
}

TEST_F(TransformTest, ReparentTakingTheLocalPlacement) {
  SceneObject& parent = scene().create("parent");
  parent.setPosition({5, 0, 0});
  parent.setEuler({0, 90, 0});
  SceneObject& o = scene().create("o");
  o.setLocalPosition({0, 0, 3});
  o.setParentKeepLocal(&parent);
  expectNear(o.localPosition(), {0, 0, 3});
  // The local (0, 0, 3) becomes (3, 0, 0) under the parent's yaw, plus its 5 along x.
  expectNear(o.position(), {8, 0, 0});
  expectNear(o.forward(), {1, 0, 0});
}

TEST_F(TransformTest, AnObjectNeverBecomesItsOwnDescendant) {
  SceneObject& a = scene().create("a");
  SceneObject& b = scene().create("b", &a);
  LogCapture log;
  b.setParentKeepWorld(&b);
  // Taking b as parent would close a loop, since b is already under a; the refusal leaves both
  // links as they were.
  a.setParentKeepLocal(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
  EXPECT_TRUE(log.contains("cannot become a child of itself"));
}

}  // namespace
}  // namespace engine
