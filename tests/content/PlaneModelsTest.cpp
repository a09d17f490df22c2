#include <gtest/gtest.h>

#include <cmath>

#include "content/PlaneModels.h"

namespace {

namespace models = torreta::models;
using engine::Color;
using engine::Mesh;

float span(const engine::MeshRef& wings) {
  return engine::bounds(*wings).size().x;
}

bool hasColor(const Mesh& mesh, const Color& c) {
  for (const Color& v : mesh.colors)
    if (v == c) return true;
  return false;
}

// The wings are what a player aims at: each kind spans no more than what its hit box covers
// (fighter 8.4, side bomber 9.2, boss 18), and the bigger threats look bigger.
TEST(PlaneModels, EachKindIsAsWideAsItsHitBoxAndTheThreatsAreBigger) {
  const float fighter = span(models::fighter(models::olive()).wings);
  const float bomber = span(models::bomber(models::desert()).wings);
  const float boss = span(models::heavyBomber(models::crimson()).wings);
  EXPECT_GT(fighter, 7.5f);
  EXPECT_LE(fighter, 8.4f);
  EXPECT_GT(bomber, fighter);
  EXPECT_LE(bomber, 9.2f);
  EXPECT_GT(boss, 1.8f * bomber);
  EXPECT_LE(boss, 18.0f);
}

// Every part of every kind is there, made of triangles with a normal and a colour per vertex.
TEST(PlaneModels, EveryPartIsAWholeMesh) {
  for (const models::PlaneMeshes* m : {&models::fighter(models::steel()), &models::bomber(models::slate()),
                                       &models::heavyBomber(models::crimson())}) {
    for (const engine::MeshRef& part :
         {m->fuselage, m->wings, m->tailplane, m->fin, m->canopy, m->blades, m->disc}) {
      ASSERT_TRUE(part);
      EXPECT_GT(part->triangleCount(), 0u) << part->name;
      EXPECT_EQ(part->normals.size(), part->vertexCount()) << part->name;
      EXPECT_EQ(part->colors.size(), part->vertexCount()) << part->name;
      for (std::uint32_t i : part->indices) ASSERT_LT(i, part->vertexCount()) << part->name;
    }
  }
  EXPECT_FALSE(models::fighter(models::olive()).nacelle);
  EXPECT_TRUE(models::bomber(models::desert()).nacelle);
}

// A livery paints the fuselage in two tones and the wings with its roundels; two liveries give
// two planes, and asking again for one gives the meshes already made.
TEST(PlaneModels, LiveriesPaintThePlaneAndAreMadeOnce) {
  const models::Livery olive = models::olive();
  const models::PlaneMeshes& a = models::fighter(olive);
  EXPECT_TRUE(hasColor(*a.fuselage, olive.upper));
  EXPECT_TRUE(hasColor(*a.fuselage, olive.lower));
  EXPECT_TRUE(hasColor(*a.wings, olive.trim));
  EXPECT_TRUE(hasColor(*a.wings, olive.accent));
  const models::PlaneMeshes& b = models::fighter(models::steel());
  EXPECT_NE(a.fuselage, b.fuselage);
  EXPECT_FALSE(hasColor(*b.fuselage, olive.upper));
  EXPECT_EQ(&models::fighter(models::olive()), &a);
  EXPECT_EQ(models::wingPiece({2, 0.2f, 1.6f}, olive.upper), models::wingPiece({2, 0.2f, 1.6f}, olive.upper));
}

// The underside of the wing wears the lower tone: the faces seen from below (inboard of the
// roundels) are the belly's.
TEST(PlaneModels, WingUndersideIsTheLowerTone) {
  const models::Livery steel = models::steel();
  const Mesh& wings = *models::fighter(steel).wings;
  int below = 0;
  for (std::size_t i = 0; i < wings.vertexCount(); ++i) {
    if (wings.normals[i].y < -0.9f && std::abs(wings.positions[i].x) < 2.5f) {
      ++below;
      EXPECT_EQ(wings.colors[i], steel.lower);
    }
  }
  EXPECT_GT(below, 0);
}

// A bomb reads as one: round across (a box's corners would stand 0.42 out), a nose that closes
// to a point ahead, and four fins at the diagonals reaching past the body; dark olive with its
// band; made once for every plane that carries one.
TEST(PlaneModels, TheBombIsRoundWithANoseAndFourFinsAndIsMadeOnce) {
  const Color olive{0.23f, 0.27f, 0.15f, 1}, band{0.7f, 0.6f, 0.18f, 1};
  const models::BombMeshes& bomb = models::bomb(olive, band);
  ASSERT_TRUE(bomb.body && bomb.tail);
  const engine::Bounds body = engine::bounds(*bomb.body);
  EXPECT_NEAR(body.size().x, 0.6f, 0.01f);
  EXPECT_NEAR(body.size().y, 0.6f, 0.01f);
  EXPECT_NEAR(body.max.z, 1.0f, 1e-4f);
  EXPECT_NEAR(body.min.z, -0.85f, 1e-4f);
  for (const engine::Vec3& v : bomb.body->positions) {
    const float across = std::hypot(v.x, v.y);
    if (std::abs(v.z) < 0.3f) {
      EXPECT_NEAR(across, 0.3f, 1e-3f) << "at z " << v.z;
    }
    if (v.z > 0.95f) {
      EXPECT_LT(across, 0.15f) << "the nose at z " << v.z;
    }
  }
  int finTips[4] = {};
  for (const engine::Vec3& v : bomb.tail->positions) {
    const float across = std::hypot(v.x, v.y);
    EXPECT_LE(across, 0.46f);
    if (across < 0.35f) continue;
    EXPECT_NEAR(std::abs(v.x), std::abs(v.y), 0.05f) << "a fin off the diagonals";
    ++finTips[(v.x > 0 ? 1 : 0) + (v.y > 0 ? 2 : 0)];
  }
  for (int count : finTips) EXPECT_GT(count, 0);
  EXPECT_TRUE(hasColor(*bomb.body, olive));
  EXPECT_TRUE(hasColor(*bomb.body, band));
  EXPECT_TRUE(hasColor(*bomb.tail, olive));
  EXPECT_EQ(&models::bomb(olive, band), &bomb);
}

}  // namespace
