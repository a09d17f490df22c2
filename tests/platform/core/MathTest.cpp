#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace engine {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

TEST(MathEuler, PositiveTurnsFollowTheStandardMatrices) {
  expectNear(fromEuler({0, 90, 0}) * kForward, {1, 0, 0});   // yaw right
  expectNear(fromEuler({90, 0, 0}) * kForward, {0, -1, 0});  // nose down
  expectNear(fromEuler({0, 0, 90}) * kRight, {0, 1, 0});     // roll left wing up
  // Raising the barrels is a negative x angle, and the quaternion's x is negative then.
  EXPECT_LT(fromEuler({-20, 0, 0}).x, 0.0f);
  expectNear(fromEuler({-20, 0, 0}) * kForward,
             {0, std::sin(glm::radians(20.0f)), std::cos(glm::radians(20.0f))});
}

TEST(MathEuler, ComposesZThenXThenYAboutTheParentAxes) {
  // Pitch first, then yaw about the parent's vertical: a nose-down forward stays down.
  expectNear(fromEuler({90, 90, 0}) * kForward, {0, -1, 0});
  // Roll first, then pitch: right goes up, then pitch turns up into forward.
  expectNear(fromEuler({90, 0, 90}) * kRight, {0, 0, 1});
  // Roll, pitch, yaw in one: q = qy * qx * qz.
  const Quat q = fromEuler({30, 50, 70});
  const Quat expected = angleAxis(50, kUp) * angleAxis(30, kRight) * angleAxis(70, kForward);
  EXPECT_TRUE(sameRotation(q, expected));
}

TEST(MathEuler, ReadsBackEachAngleIn0To360) {
  struct Case {
    Vec3 in, out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{-30, 200, 10}, {330, 200, 10}},
      {{10, -45, -170}, {10, 315, 190}},
      {{0, 360, 0}, {0, 0, 0}},
      {{45, 90, 180}, {45, 90, 180}},
      {{-89, 0, 0}, {271, 0, 0}},
      {{0, -1e-5f, 0}, {0, 360 - 1e-5f, 0}},
  };
  for (const Case& c : cases) {
    const Vec3 e = toEuler(fromEuler(c.in));
    SCOPED_TRACE(testing::Message() << "in (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
    // 0 and 360 are the same angle: compare on the circle.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::remainder(e[i] - c.out[i], 360.0f), 0.0f, 2e-3f) << i;
  }
}

TEST(MathEuler, ReadBackRebuildsAnyRotationIncludingGimbalLock) {
  Random random(7);
  for (int i = 0; i < 500; ++i) {
    const Vec3 in{random.range(-400.0f, 400.0f), random.range(-400.0f, 400.0f),
                  random.range(-400.0f, 400.0f)};
    const Quat q = fromEuler(in);
    EXPECT_TRUE(sameRotation(fromEuler(toEuler(q)), q, 1e-4f)) << in.x << " " << in.y << " " << in.z;
  }
  // Near and at the vertical, where yaw and roll turn about the same axis.
  for (float x : {90.0f, -90.0f, 89.999f, 89.5f, 89.9f, -89.7f, 88.0f}) {
    const Quat q = fromEuler({x, 30, 40});
    EXPECT_TRUE(sameRotation(fromEuler(toEuler(q)), q, 1e-6f)) << x;
    EXPECT_NEAR(std::remainder(toEuler(q).x - x, 360.0f), 0.0f, 0.01f) << x;
  }
}

TEST(MathLook, ForwardAlongTheVectorWithWorldUp) {
  const Quat q = lookRotation({1, 0, 1});
  expectNear(q * kForward, glm::normalize(Vec3(1, 0, 1)));
  expectNear(q * kUp, kUp);
  const Quat down = lookRotation({0, -1, 1});
  EXPECT_NEAR(toEuler(down).x, 45.0f, 1e-3f);  // nose down by 45
  EXPECT_NEAR(toEuler(down).z, 0.0f, 1e-3f);   // never rolled
}

TEST(MathLook, StraightUpOrDownIsAPurePitch) {
  EXPECT_TRUE(sameRotation(lookRotation(kUp), fromEuler({-90, 0, 0})));
  EXPECT_TRUE(sameRotation(lookRotation(-kUp), fromEuler({90, 0, 0})));
  EXPECT_TRUE(sameRotation(lookRotation({0, 0, 0}), Quat(1, 0, 0, 0)));
}

TEST(MathMove, MoveTowardsNeverOvershoots) {
  expectNear(moveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
  expectNear(moveTowards({0, 0, 0}, {10, 0, 0}, 30), {10, 0, 0});
  expectNear(moveTowards({1, 1, 1}, {1, 1, 1}, 5), {1, 1, 1});
}

TEST(MathInterpolate, ClampsAndTakesTheShortestArc) {
  const Quat a = fromEuler({0, 10, 0});
  const Quat b = fromEuler({0, 350, 0});
  // 10 -> 350 the short way passes 0, not 180.
  EXPECT_TRUE(sameRotation(slerp(a, b, 0.5f), Quat(1, 0, 0, 0)));
  EXPECT_TRUE(sameRotation(nlerp(a, -b, 0.5f), Quat(1, 0, 0, 0)));
  EXPECT_TRUE(sameRotation(slerp(a, b, 2.0f), b));
  EXPECT_TRUE(sameRotation(nlerp(a, b, -1.0f), a));
  expectNear(lerp({0, 0, 0}, {2, 4, 6}, 1.5f), {2, 4, 6});
  expectNear(lerp({0, 0, 0}, {2, 4, 6}, 0.25f), {0.5f, 1, 1.5f});
}

TEST(MathWrap, AnglesFold) {
  EXPECT_FLOAT_EQ(wrap360(-90), 270);
  EXPECT_FLOAT_EQ(wrap360(720), 0);
  EXPECT_FLOAT_EQ(wrap360(361), 1);
}

}  // namespace
}  // namespace engine
