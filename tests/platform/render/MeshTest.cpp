/*
 * Builds the basic shapes and merged meshes and checks them by geometry instead of by fixed vertex
 * lists. Two helpers carry most of the work: one sums the enclosed volume, the other counts
 * triangles wound against their normals. The parameterised test puts each shape through the same
 * checks, and the merge tests use the helpers again after parts have been moved, mirrored or
 * scaled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace {

using engine::Mesh;
using engine::MeshRef;
using engine::Vec3;
namespace meshes = engine::meshes;

constexpr float kPi = 3.14159265f;
const engine::Color kGreen{0.2f, 0.8f, 0.3f, 1};

// Volume enclosed by a closed mesh. With the front-face rule of Mesh.h (left-handed axes,
// cross(b - a, c - a) against the outward normal) an outward-facing closed mesh comes out
// negative, so the sum is negated.
float enclosedVolume(const Mesh& m) {
  double v = 0;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
               c = m.positions[m.indices[t + 2]];
    // The signed volume of the tetrahedron between the origin and this triangle. Over a closed
    // surface the parts outside the mesh cancel, so the origin may lie anywhere; for an open
    // surface the sum means nothing.
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(-v);
}

// Every triangle is a front face toward the normals of its corners.
int trianglesFacingInward(const Mesh& m) {
  int wrong = 0;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const auto a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
    // Left unnormalised, as only its direction is used.
    const Vec3 outward = m.normals[a] + m.normals[b] + m.normals[c];
    const Vec3 pa = m.positions[a], pb = m.positions[b], pc = m.positions[c];
    // The cross product's length is twice the triangle's area. Near zero its direction is mere
    // rounding noise, so such a triangle can be neither right nor wrong.
    if (glm::length(glm::cross(pb - pa, pc - pa)) < 1e-9f) continue;  // degenerate slivers
    if (!engine::isFrontFace(pa, pb, pc, outward)) ++wrong;
  }
  return wrong;
}

struct ShapeCase {
  std::string name;
  std::function<MeshRef()> build;
  Vec3 size;     // expected bounds
  float volume;  // expected enclosed volume, 0 for an open surface
  // A fraction of `volume`, not an absolute amount.
  float volumeTolerance;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, IsWellFormedClosedAndFacesOutward) {
  const ShapeCase& c = GetParam();
  const MeshRef mesh = c.build();
  ASSERT_TRUE(mesh);
  const Mesh& m = *mesh;
  ASSERT_GT(m.triangleCount(), 0u);
  ASSERT_EQ(m.indices.size() % 3, 0u);
  ASSERT_EQ(m.normals.size(), m.vertexCount());
  ASSERT_EQ(m.colors.size(), m.vertexCount());
  ASSERT_EQ(m.uvs.size(), m.vertexCount());
  // These are ASSERTs because the code below, helpers included, indexes positions and normals with
  // these values; a bad index has to end the test first.
  for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertexCount());
  for (std::size_t i = 0; i < m.vertexCount(); ++i) {
    EXPECT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-4f);
    EXPECT_EQ(m.colors[i], kGreen);
    EXPECT_TRUE(m.uvs[i].x >= 0 && m.uvs[i].x <= 1 && m.uvs[i].y >= 0 && m.uvs[i].y <= 1);
  }
  const engine::Bounds b = engine::bounds(m);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(b.size()[axis], c.size[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(b.centre()[axis], 0.0f, 1e-4f) << "axis " << axis;
  }
  EXPECT_EQ(trianglesFacingInward(m), 0);
  // The open quad has a volume of 0 and skips this check.
  if (c.volume > 0) {
    EXPECT_NEAR(enclosedVolume(m), c.volume, c.volume * c.volumeTolerance);
  }
}

// Flat-sided round shapes hold less than the ideal ones, hence their wider tolerances. A cylinder
// with 32 corners on its circle loses about 0.6 percent, within the 2 allowed. The wedge is half
// its box: 2 * 1 * 4 / 2 = 4.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"box",
                  [] {
                    return meshes::box({2, 3, 4}, kGreen);
                  },
                  {2, 3, 4},
                  24,
                  1e-5f},
        ShapeCase{"sphere",
                  [] { return meshes::sphere(1.5f, kGreen, 32); },
                  {3, 3, 3},
                  4.0f / 3 * kPi * 3.375f,
                  0.03f},
        ShapeCase{"cylinder",
                  [] { return meshes::cylinder(0.5f, 2, kGreen, 32); },
                  {1, 2, 1},
                  kPi * 0.25f * 2,
                  0.02f},
        ShapeCase{"cone", [] { return meshes::cone(1, 3, kGreen, 32); }, {2, 3, 2}, kPi * 3 / 3, 0.02f},
        ShapeCase{"wedge",
                  [] {
                    return meshes::wedge({2, 1, 4}, kGreen);
                  },
                  {2, 1, 4},
                  4,
                  1e-5f},
        ShapeCase{"quad",
                  [] {
                    return meshes::quad({2, 1}, kGreen);
                  },
                  {2, 1, 0},
                  0,
                  0}),
    [](const auto& info) { return info.param.name; });

TEST(MeshShapes, QuadFacesACameraLookingAlongForward) {
  const MeshRef q = meshes::quad({1, 1}, kGreen);
  for (const Vec3& n : q->normals) EXPECT_EQ(n, Vec3(0, 0, -1));
  // Its top-left corner (seen from the camera) carries the top-left of the picture.
  for (std::size_t i = 0; i < q->vertexCount(); ++i)
    if (q->positions[i].x < 0 && q->positions[i].y > 0) {
      // v is 1 at the top edge.
      EXPECT_EQ(q->uvs[i], engine::Vec2(0, 1));
    }
}

TEST(MeshShapes, ClampsTooFewSegments) {
  // One segment, or none as in the next line, cannot enclose anything, so the builder has to raise
  // the count until a proper solid results.
  EXPECT_EQ(trianglesFacingInward(*meshes::sphere(1, kGreen, 1)), 0);
  EXPECT_GT(enclosedVolume(*meshes::cylinder(1, 1, kGreen, 0)), 0);
}

TEST(MeshMerge, PlacesEachPartByItsTransform) {
  const MeshRef cube = meshes::box({1, 1, 1}, kGreen);
  const MeshRef wing = meshes::box({4, 0.2f, 1}, engine::Color::red());
  const MeshRef merged = meshes::merge(
      "avion", {{cube, engine::placement({0, 0, 0})}, {wing, engine::placement({0, 1, 0}, {0, 90, 0})}});
  EXPECT_EQ(merged->name, "avion");
  EXPECT_EQ(merged->vertexCount(), cube->vertexCount() + wing->vertexCount());
  EXPECT_EQ(merged->triangleCount(), cube->triangleCount() + wing->triangleCount());
  const engine::Bounds b = engine::bounds(*merged);
  // The wing, turned a quarter about y, now spans z.
  EXPECT_NEAR(b.min.z, -2, 1e-4f);
  EXPECT_NEAR(b.max.z, 2, 1e-4f);
  EXPECT_NEAR(b.max.y, 1.1f, 1e-4f);
  EXPECT_NEAR(b.min.x, -0.5f, 1e-4f);
  // Parts are appended in the order given, so the last vertex belongs to the wing.
  EXPECT_EQ(merged->colors.back(), engine::Color::red());
  EXPECT_EQ(trianglesFacingInward(*merged), 0);
  // The cube gives 1 and the wing 4 * 0.2 * 1 = 0.8. Each closed part adds its own volume to the
  // sum.
  EXPECT_NEAR(enclosedVolume(*merged), 1 + 0.8f, 1e-4f);
}

TEST(MeshMerge, MirroredAndScaledPartsKeepFacingOutward) {
  const MeshRef ramp = meshes::wedge({1, 1, 2}, kGreen);
  const MeshRef merged =
      meshes::merge("espejo", {{ramp, engine::placement({0, 0, 0}, {0, 0, 0}, {-1, 2, 1})}});
  // A scale of -1 on one axis reverses the winding of every triangle, so the merge has to turn the
  // order back or all faces would point inward.
  EXPECT_EQ(trianglesFacingInward(*merged), 0);
  // The ramp holds 1 * 1 * 2 / 2 = 1, and the scale multiplies that by 1 * 2 * 1.
  EXPECT_NEAR(enclosedVolume(*merged), 2.0f, 1e-4f);
  for (const Vec3& n : merged->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

TEST(MeshMerge, FillsMissingAttributesAndSkipsEmptyParts) {
  auto bare = std::make_shared<Mesh>();
  bare->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  bare->indices = {0, 1, 2};
  // `bare` has only positions and indices, so normals, colours and uvs must be filled in, one per
  // vertex. The null part must add nothing.
  const MeshRef merged = meshes::merge("suelto", {{bare}, {nullptr}});
  ASSERT_EQ(merged->vertexCount(), 3u);
  EXPECT_EQ(merged->normals.size(), 3u);
  EXPECT_EQ(merged->colors[2], engine::Color::white());
  EXPECT_EQ(merged->uvs.size(), 3u);
}

TEST(MeshPlacement, ScalesThenRotatesThenMoves) {
  const engine::Mat4 m = engine::placement({10, 0, 0}, {0, 90, 0}, {2, 1, 1});
  const Vec3 p = Vec3(m * engine::Vec4(1, 0, 0, 1));
  // (1,0,0) scaled to (2,0,0), turned +90 about y (forward swings to +x, so +x swings to -z).
  EXPECT_NEAR(p.x, 10, 1e-5f);
  // The order shows here: turned first, (1,0,0) would become (0,0,-1), the x scale would then do
  // nothing, and z would be -1.
  EXPECT_NEAR(p.z, -2, 1e-5f);
}

}  // namespace
