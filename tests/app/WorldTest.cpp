// The world's look worked out from a sky's colours, the land and its scenery, and the help in
// finding far planes (their least size on screen and the pointer at the screen's edge).

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "app/view/MarkSighting.h"
#include "app/view/TargetPointer.h"
#include "app/view/Terrain.h"
#include "app/view/WorldLook.h"

namespace app_tests {
namespace {

using engine::Vec3;
using torreta::frontend::lookFor;
namespace terrain = torreta::frontend::terrain;

float elevation(Vec3 travel) {
  return glm::degrees(std::asin(-travel.y));
}

TEST(WorldLook, EachSkyGetsItsOwnSunCloudsAndFog) {
  const Vec3 sceneSun = glm::normalize(Vec3(-0.4f, -0.8f, 0.45f));
  struct Case {
    const char* sky;
    Vec3 zenith, horizon;
    bool night, disc;
    float minElevation, maxElevation;
  };
  const Case cases[] = {
      {"day", {0.22f, 0.45f, 0.85f}, {0.7f, 0.82f, 0.95f}, false, true, 40, 70},
      {"evening", {0.3f, 0.3f, 0.6f}, {0.98f, 0.6f, 0.35f}, false, true, 3, 15},
      {"overcast", {0.45f, 0.5f, 0.55f}, {0.75f, 0.77f, 0.8f}, false, false, 30, 90},
      {"dawn", {0.35f, 0.4f, 0.7f}, {0.95f, 0.75f, 0.75f}, false, true, 3, 25},
      {"night", {0.04f, 0.06f, 0.18f}, {0.2f, 0.25f, 0.4f}, true, true, 10, 40},
  };
  const auto day = lookFor(cases[0].zenith, cases[0].horizon, sceneSun);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sky);
    const auto look = lookFor(c.zenith, c.horizon, sceneSun);
    EXPECT_EQ(look.night, c.night);
    EXPECT_EQ(torreta::frontend::luminance(look.sunDisc) > 0.01f, c.disc);
    EXPECT_GE(elevation(look.sunDirection), c.minElevation);
    EXPECT_LE(elevation(look.sunDirection), c.maxElevation);
    EXPECT_NEAR(glm::length(look.sunDirection), 1, 1e-4f);
    EXPECT_EQ(look.fogColor, c.horizon) << "fog must melt into the horizon";
    // The outline stands out: dark against a bright horizon, light against a dark one.
    EXPECT_GT(std::abs(torreta::frontend::luminance(look.contrast) - torreta::frontend::luminance(c.horizon)),
              0.3f);
  }
  const auto overcast = lookFor(cases[2].zenith, cases[2].horizon, sceneSun);
  EXPECT_GT(overcast.cloudCover, day.cloudCover + 0.3f);
  EXPECT_LT(overcast.fogDistance, day.fogDistance);
  // A low sun is set in front of the first view, where the player sees it.
  const auto evening = lookFor(cases[1].zenith, cases[1].horizon, sceneSun);
  EXPECT_LT(evening.sunDirection.z, -0.8f) << "the evening light does not come from ahead";
  // A high sun keeps the scene light's bearing.
  const glm::vec2 flatScene = glm::normalize(glm::vec2(sceneSun.x, sceneSun.z));
  const glm::vec2 flatDay = glm::normalize(glm::vec2(day.sunDirection.x, day.sunDirection.z));
  EXPECT_GT(glm::dot(flatScene, flatDay), 0.999f);
}

TEST(Terrain, TheTurretStandsOnARiseOverLowGroundRingedByMountains) {
  EXPECT_NEAR(terrain::height(0, 0), 0, 0.01f);
  float lowest = 0, highestInPlay = -1e9f;
  for (float r = 20; r < terrain::kPlayRadius; r += 20)
    for (int k = 0; k < 36; ++k) {
      const float a = glm::radians(10.0f * static_cast<float>(k));
      const float h = terrain::height(r * std::sin(a), r * std::cos(a));
      highestInPlay = std::max(highestInPlay, h);
      if (r > 100) lowest = std::min(lowest, h);
    }
  EXPECT_LT(highestInPlay, 2.0f) << "a hill where the planes fly would hide them";
  EXPECT_LT(lowest, -3.0f) << "no rise: the land does not fall away from the turret";
  // Every bearing meets the mountains, at least 3 degrees above the turret's horizon.
  for (int k = 0; k < 72; ++k) {
    const float a = glm::radians(5.0f * static_cast<float>(k));
    float ridge = 0;
    for (float r = terrain::kMountainRadius - 300; r < terrain::kMountainRadius + 300; r += 25)
      ridge = std::max(ridge, terrain::height(r * std::sin(a), r * std::cos(a)) / r);
    EXPECT_GT(glm::degrees(std::atan(ridge)), 3.0f) << "bearing " << 5 * k;
  }
}

TEST(Terrain, SceneryStandsOnTheLandClearOfTheTurret) {
  const auto kinds = terrain::scenery();
  std::size_t copies = 0;
  for (const terrain::Kind& kind : kinds) {
    ASSERT_TRUE(kind.mesh);
    for (const terrain::Instance& i : kind.instances) {
      ++copies;
      EXPECT_NEAR(i.position.y, terrain::height(i.position.x, i.position.z), 1e-3f);
      EXPECT_GT(std::hypot(i.position.x, i.position.z), 25.0f) << "scenery against the turret";
    }
  }
  EXPECT_GT(copies, 200u) << "the land is bare";
  // The land's index runs: the disc and then every wedge, nothing left over.
  const auto land = terrain::landMesh();
  EXPECT_EQ(static_cast<int>(land->indices.size()),
            terrain::kInnerIndices + terrain::kSectors * terrain::kSectorIndices);
}

TEST(Sighting, FarMarksAreHeldAtTheLeastSizeAndOutlinedNearOnesLeftAlone) {
  using torreta::frontend::markSighting;
  const auto far = markSighting(4, 800, 60, 720);
  const float perPixel = 2 * 800 * std::tan(glm::radians(30.0f)) / 720;
  EXPECT_GT(far.scale, 1);
  EXPECT_NEAR(4 * far.scale / perPixel, 6, 0.01f) << "radius on screen, pixels";
  EXPECT_GT(far.outline, 0);
  const auto near = markSighting(4, 20, 60, 720);
  EXPECT_EQ(near.scale, 1);
  EXPECT_EQ(near.outline, 0);
}

TEST(EdgePointer, PointsTowardTheNearestMarkOnlyWhileItIsOutOfView) {
  torreta::frontend::SceneView view;
  view.camera.position = {0, 0, 0};
  const engine::Mat4 viewProj = view.camera.projection(16.0f / 9) * view.camera.view();
  const torreta::frontend::Viewport screen{1280, 720, {}};
  EXPECT_FALSE(edgePointer(view, viewProj, screen)) << "no marks, no pointer";
  view.marks = {{{0, 0, 100}, 4}};  // straight ahead
  EXPECT_FALSE(edgePointer(view, viewProj, screen));
  // The nearest is to the right and a little behind; a farther one ahead does not count.
  view.marks = {{{0, 0, 300}, 4}, {{100, 0, -20}, 4}};
  const auto right = edgePointer(view, viewProj, screen);
  ASSERT_TRUE(right);
  EXPECT_GT(right->dirX, 0.9f);
  EXPECT_GT(right->x, 1200);
  EXPECT_NEAR(right->y, 360, 40);
  // Straight behind and above: the pointer shows up at the top edge.
  view.marks = {{{0, 80, -100}, 4}};
  const auto up = edgePointer(view, viewProj, screen);
  ASSERT_TRUE(up);
  EXPECT_LT(up->y, 60);
  // A notch on the right and a home bar at the bottom: the pointer keeps clear of them.
  view.marks = {{{100, 0, -20}, 4}};
  const auto notched = edgePointer(view, viewProj, {1280, 720, {0, 0, 120, 60}});
  ASSERT_TRUE(notched);
  EXPECT_GT(notched->x, 1100);
  EXPECT_LE(notched->x, 1280 - 120 - 34 + 0.01f);
  EXPECT_NEAR(notched->y, 330, 40);
}

}  // namespace
}  // namespace app_tests
