/*
 * Keeps each collider's box and sphere measurements next to its Bullet shape, then tests pairs
 * with plain arithmetic on those numbers and the current poses. setShape fills the extents that
 * shapesOverlap reads, so shape, spec and extents have to change together. Shapes that just touch
 * count as overlapping in each test here.
 */
#include "platform/physics/ShapeOverlap.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>

#include "platform/physics/PhysicsProxies.h"

namespace engine::physics {

namespace {

// Two boxes meet unless one of the fifteen axes of separation parts them (Bullet's box-box test
// uses the full boxes, margin included).
bool boxesOverlap(const btTransform& poseA, const btVector3& a, const btTransform& poseB,
                  const btVector3& b) {
  const btMatrix3x3& basisA = poseA.getBasis();
  const btMatrix3x3& basisB = poseB.getBasis();
  // B's axes and centre in A's frame.
  const btMatrix3x3 r = basisA.transposeTimes(basisB);
  // A vector times a matrix in Bullet multiplies by the transpose, which for a rotation is the
  // inverse, so this turns the world offset into A's frame.
  const btVector3 t = (poseB.getOrigin() - poseA.getOrigin()) * basisA;
  btMatrix3x3 absR;
  constexpr btScalar kParallel = 1e-6f;  // keeps the cross axes of parallel edges honest
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) absR[i][j] = std::abs(r[i][j]) + kParallel;
  // A's face axes: B's half extents are projected onto each and added to A's own. Unrotated boxes
  // with halves of 1 and centres 2.5 apart on x have a reach of about 2, so they are parted.
  for (int i = 0; i < 3; ++i) {
    const btScalar reach = a[i] + b[0] * absR[i][0] + b[1] * absR[i][1] + b[2] * absR[i][2];
    if (std::abs(t[i]) > reach) return false;
  }
  // B's face axes, the columns of r, with the centre offset projected onto each.
  for (int j = 0; j < 3; ++j) {
    const btScalar reach = a[0] * absR[0][j] + a[1] * absR[1][j] + a[2] * absR[2][j] + b[j];
    const btScalar along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(along) > reach) return false;
  }
  // The nine cross products of an edge of A with an edge of B. The axes are not normalised, since
  // both sides of the comparison scale by the same length. For parallel edges both sides shrink to
  // nearly zero, and kParallel keeps rounding from showing a false gap.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const btScalar reach =
          a[i1] * absR[i2][j] + a[i2] * absR[i1][j] + b[j1] * absR[i][j2] + b[j2] * absR[i][j1];
      const btScalar along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(along) > reach) return false;
    }
  }
  return true;
}

// A ball against a box: Bullet tests it as the box's core rounded by its margin.
bool ballMeetsBox(const btVector3& centre, btScalar radius, const btTransform& boxPose,
                  const ColliderProxy::Extents& box) {
  const btVector3 local = (centre - boxPose.getOrigin()) * boxPose.getBasis();
  btVector3 nearest = local;
  // A centre inside the core is its own nearest point, so the distance is zero and the pair
  // overlaps.
  for (int i = 0; i < 3; ++i) nearest[i] = std::clamp(local[i], -box.core[i], box.core[i]);
  // With a core half of 0.96, a margin of 0.04 and a radius of 0.5 the reach is 0.54: a centre at
  // x = 1.4 is 0.44 away and meets the box, one at 1.6 does not.
  const btScalar reach = radius + box.margin;
  return (local - nearest).length2() <= reach * reach;
}

}  // namespace

void setShape(ColliderProxy& proxy, const ShapeSpec& spec) {
  proxy.spec = spec;
  proxy.shape = makeShape(spec);
  // Cleared first so that no measurement of an earlier shape kind lingers.
  proxy.extents = {};
  proxy.extents.margin = proxy.shape->getMargin();
  if (spec.kind == Collider::Shape::Box) {
    const auto& box = static_cast<const btBoxShape&>(*proxy.shape);
    proxy.extents.half = box.getHalfExtentsWithMargin();
    proxy.extents.core = box.getHalfExtentsWithoutMargin();
  } else if (spec.kind == Collider::Shape::Sphere) {
    proxy.extents.radius = static_cast<const btSphereShape&>(*proxy.shape).getRadius();
  }
}

std::optional<bool> shapesOverlap(const ColliderProxy& a, const ColliderProxy& b) {
  using Shape = Collider::Shape;
  const Shape kindA = a.spec.kind, kindB = b.spec.kind;
  if (kindA == Shape::Box && kindB == Shape::Box)
    return boxesOverlap(a.pose, a.extents.half, b.pose, b.extents.half);
  if (kindA == Shape::Sphere && kindB == Shape::Box)
    return ballMeetsBox(a.pose.getOrigin(), a.extents.radius, b.pose, b.extents);
  if (kindA == Shape::Box && kindB == Shape::Sphere)
    return ballMeetsBox(b.pose.getOrigin(), b.extents.radius, a.pose, a.extents);
  if (kindA == Shape::Sphere && kindB == Shape::Sphere) {
    const btScalar reach = a.extents.radius + b.extents.radius;
    return (a.pose.getOrigin() - b.pose.getOrigin()).length2() <= reach * reach;
  }
  return std::nullopt;
}

}  // namespace engine::physics
