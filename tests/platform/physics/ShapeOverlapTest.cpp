// Trigger overlaps of boxes and balls are worked out by the physics world itself; they must
// agree with Bullet's own narrowphase (box-box, ball-box, ball-ball), which the world uses for
// everything else. Random poses, turned every way; only cases within a hair of touching, where
// Bullet's own tolerances decide, are left out.

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <random>

#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/ShapeOverlap.h"

namespace engine::physics {
namespace {

struct Shaped {
  ColliderProxy proxy;
  btCollisionObject object;
};

// Bullet's answer as the world's narrowphase gets it: the contact algorithm Bullet picks for the
// two shapes, run once, and the deepest contact it leaves in its manifold (none: apart).
btScalar deepestContact(btCollisionDispatcher& dispatcher, btCollisionObject& a, btCollisionObject& b) {
  btCollisionObjectWrapper wrapA(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
  btCollisionObjectWrapper wrapB(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
  btCollisionAlgorithm* algorithm =
      dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
  btManifoldResult result(&wrapA, &wrapB);
  btDispatcherInfo info;
  algorithm->processCollision(&wrapA, &wrapB, info, &result);
  btManifoldArray manifolds;
  algorithm->getAllContactManifolds(manifolds);
  btScalar deepest = BT_LARGE_FLOAT;
  for (int m = 0; m < manifolds.size(); ++m)
    for (int p = 0; p < manifolds[m]->getNumContacts(); ++p)
      deepest = std::min(deepest, manifolds[m]->getContactPoint(p).getDistance());
  algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(algorithm);
  return deepest;
}

class ShapeOverlapTest : public testing::Test {
 protected:
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  std::mt19937 draw{11};

  float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(draw); }

  void shape(Shaped& s, Collider::Shape kind) {
    ShapeSpec spec;
    spec.kind = kind;
    if (kind == Collider::Shape::Box) {
      spec.dims = {uniform(0.02f, 4), uniform(0.02f, 4), uniform(0.02f, 4)};
    } else {
      spec.dims = {uniform(0.05f, 3), 0, 0};
    }
    setShape(s.proxy, spec);
    btQuaternion turn(btVector3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)).normalized(),
                      uniform(0, SIMD_2_PI));
    s.proxy.pose =
        btTransform(turn, btVector3(uniform(-3.5f, 3.5f), uniform(-3.5f, 3.5f), uniform(-3.5f, 3.5f)));
    s.object.setCollisionShape(s.proxy.shape.get());
    s.object.setWorldTransform(s.proxy.pose);
  }

  // Compared cases and agreements, over `rounds` random pairs of the two kinds.
  void compare(Collider::Shape kindA, Collider::Shape kindB, int rounds) {
    int overlapping = 0, compared = 0;
    for (int i = 0; i < rounds; ++i) {
      Shaped a, b;
      shape(a, kindA);
      shape(b, kindB);
      const btScalar distance = deepestContact(dispatcher, a.object, b.object);
      if (std::abs(distance) < 2e-3f) continue;  // within Bullet's own tolerance of touching
      const std::optional<bool> ours = shapesOverlap(a.proxy, b.proxy);
      ASSERT_TRUE(ours.has_value());
      const bool theirs = distance < 0;
      ASSERT_EQ(*ours, theirs) << "case " << i << ", Bullet's deepest contact " << distance;
      ++compared;
      overlapping += theirs;
    }
    // Both answers come up often enough to mean something.
    EXPECT_GT(compared, rounds * 9 / 10);
    EXPECT_GT(overlapping, compared / 5);
    EXPECT_LT(overlapping, compared * 4 / 5);
  }
};

TEST_F(ShapeOverlapTest, BoxesAndBallsOverlapWhereBulletSaysTheyDo) {
  using Shape = Collider::Shape;
  compare(Shape::Box, Shape::Box, 3000);
  compare(Shape::Sphere, Shape::Box, 3000);
  compare(Shape::Box, Shape::Sphere, 3000);
  compare(Shape::Sphere, Shape::Sphere, 1000);
}

TEST_F(ShapeOverlapTest, CapsulesAreLeftToBullet) {
  Shaped a, b;
  shape(a, Collider::Shape::Box);
  setShape(b.proxy, {Collider::Shape::Capsule, {0.5f, 2, 0}, 1});
  EXPECT_FALSE(shapesOverlap(a.proxy, b.proxy).has_value());
  EXPECT_FALSE(shapesOverlap(b.proxy, a.proxy).has_value());
}

}  // namespace
}  // namespace engine::physics
