/*
 * Derives the land from one height function: the land mesh, its normals and colours, and the
 * footing of the scenery all sample height(), so a change there moves them together. Noise comes
 * from an integer hash and the scenery from a generator with a fixed seed, so no outside
 * randomness enters. landMesh() stores vertices ring by ring and then writes its indices in the
 * runs that kInnerIndices and kSectorIndices measure, so mesh layout and those counts must change
 * together. The airstrip is laid at a fixed level to which height() flattens the ground.
 */
#include "app/view/Terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace torreta::frontend::terrain {

using engine::Color;
using engine::MeshPart;
using engine::MeshRef;
using engine::placement;
using engine::Vec2;
using engine::Vec3;
namespace meshes = engine::meshes;

namespace {

constexpr float kTau = 6.2831853f;

// The airstrip: along z, left of the turret's first view.
constexpr float kStripX = -175, kStripZ0 = 150, kStripZ1 = 470, kStripHalfWidth = 16;
// The same 4.5 m drop that landHeight() gives the turret's rise, so the strip lies close to the
// level of the land around it.
constexpr float kStripLevel = -4.5f;

float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Scrambles a lattice point into a repeatable value from -1 to 1. The arithmetic is unsigned
// because the products are meant to wrap, which would be undefined for signed ints. The low 16
// bits make the result: 0 gives -1, 65535 gives 1.
float hash(int x, int z) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(z) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f * 2 - 1;
}

// Smooth value noise in -1..1 with features about one unit apart.
float noise(float x, float z) {
  // Floor, not a bare cast: a cast rounds toward zero, so -0.5 and 0.5 would share cell 0 and the
  // pattern would break at the axes.
  const float fx = std::floor(x), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
  float tx = x - fx, tz = z - fz;
  // Easing the fractions makes the slope zero at cell borders, so no creases show along the
  // lattice.
  tx = tx * tx * (3 - 2 * tx);
  tz = tz * tz * (3 - 2 * tz);
  const float a = hash(ix, iz), b = hash(ix + 1, iz), c = hash(ix, iz + 1), d = hash(ix + 1, iz + 1);
  return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), tz);
}

// Three octaves whose weights add up to 1, which keeps the sum in -1..1. The offsets stop the
// octaves from lining up at the origin.
float fbm(float x, float z) {
  return noise(x, z) * 0.6f + noise(x * 2.1f + 5.3f, z * 2.1f - 1.7f) * 0.28f +
         noise(x * 4.3f - 3.1f, z * 4.3f + 7.9f) * 0.12f;
}

// 0 away from the airstrip, 1 on it, with a smooth shoulder.
float stripMask(float x, float z) {
  // Both distances are negative inside the strip, and the larger one decides. At x = -144, halfway
  // along, across is 31 - 16 = 15, half of the 30 m shoulder, so the mask is 0.5.
  const float across = std::abs(x - kStripX) - kStripHalfWidth;
  const float along = std::max(kStripZ0 - z, z - kStripZ1);
  return 1 - smoothstep(0, 30, std::max(across, along));
}

float landHeight(float x, float z) {
  const float r = std::sqrt(x * x + z * z);
  // The turret's rise: the ground falls a few metres from its foot.
  float h = -4.5f * smoothstep(8, 110, r);
  // Low swells where the planes fly, rolling hills beyond.
  const float amplitude = 2.5f + 30 * smoothstep(kPlayRadius, 800, r);
  // The last factor is zero within 40 m, so the noise cannot lift or sink the turret's foot.
  h += amplitude * fbm(x / 230 + 11.3f, z / 230 - 4.1f) * smoothstep(40, 160, r);
  h += 18 * smoothstep(500, 1000, r) * (fbm(x / 420, z / 420) + 0.5f);
  // The mountain ring: a ridge with peaks, highest at its middle.
  const float ring = std::exp(-std::pow((r - kMountainRadius) / 240, 2.0f));
  // Peaks can drop below zero, so the next line holds it at 0.15 or more: at its middle the ring
  // adds at least 34.5 m and has no gaps.
  const float peaks = 0.55f + 0.45f * fbm(x / 210 + 3.7f, z / 210 + 9.2f) + 0.35f * noise(x / 90, z / 90);
  h += ring * 230 * std::max(peaks, 0.15f);
  // Beyond the ring the land stays high, so the sky never shows below the ridge.
  h += 120 * smoothstep(kMountainRadius, kLandRadius, r);
  return h;
}

Color mix(Color a, Color b, float t) {
  return {glm::mix(a.r, b.r, t), glm::mix(a.g, b.g, t), glm::mix(a.b, b.b, t), 1};
}

// Land colour at a point: fields in a patchwork near the turret, meadow and woods beyond, rock
// on steep or high ground and snow on the peaks.
Color landColor(float x, float z, float h, float steepness) {
  static constexpr Color kGrass{0.33f, 0.47f, 0.22f, 1}, kMeadow{0.42f, 0.52f, 0.25f, 1},
      kWheat{0.62f, 0.57f, 0.3f, 1}, kPlough{0.43f, 0.34f, 0.24f, 1}, kWood{0.2f, 0.32f, 0.16f, 1},
      kRock{0.47f, 0.45f, 0.42f, 1}, kSnow{0.93f, 0.94f, 0.97f, 1};
  const float r = std::sqrt(x * x + z * z);
  // The mixes below are layered, each covering the ones before: crops, woods, rock, snow, and last
  // the strip's grass. Reordering them changes which one wins.
  Color c = mix(kGrass, kMeadow, 0.5f + 0.35f * noise(x / 60, z / 60) + 0.25f * noise(x / 9, z / 9));
  // Fields: a patchwork of cells 70 m across, each with its crop.
  const float field = hash(static_cast<int>(std::floor(x / 70)), static_cast<int>(std::floor(z / 70)));
  // Crops fade out between 500 and 800 m. The hash is constant within a cell, so a field has one
  // crop; values between the two thresholds, about half the cells, stay grass.
  const float fields = 1 - smoothstep(500, 800, r);
  if (field > 0.45f)
    c = mix(c, kWheat, 0.8f * fields);
  else if (field < -0.55f)
    c = mix(c, kPlough, 0.75f * fields);
  c = mix(c, kWood, 0.7f * smoothstep(0.25f, 0.55f, fbm(x / 150 - 7, z / 150 + 2)));
  c = mix(c, kRock,
          smoothstep(0.35f, 0.7f, steepness) * smoothstep(20, 60, h) + smoothstep(90, 160, h) * 0.8f);
  // Noise moves the snowline by up to 25 m either way, so snow starts somewhere between 180 and
  // 230 m instead of along a level contour.
  c = mix(c, kSnow, smoothstep(205, 240, h + 25 * noise(x / 40, z / 40)));
  // Near the turret, tufts and bare patches a few metres across.
  const float near = 1 - smoothstep(120, 260, r);
  const float tufts = 1 + near * (0.16f * noise(x / 6, z / 6) + 0.1f * noise(x / 2.5f, z / 2.5f));
  c = {c.r * tufts, c.g * tufts, c.b * tufts, 1};
  const float strip = stripMask(x, z);
  return mix(c, {0.36f, 0.44f, 0.24f, 1}, strip);  // mown grass around the strip
}

// Slope by central differences over 4 m. The y part is a positive constant before normalizing, so
// the vector is never zero: level ground gives (0, 1, 0), and a rise of 4 m over those 4 m gives y
// of about 0.71.
Vec3 normalAt(float x, float z) {
  const float e = 2.0f;
  const float dx = height(x + e, z) - height(x - e, z);
  const float dz = height(x, z + e) - height(x, z - e);
  return glm::normalize(Vec3(-dx, 2 * e, -dz));
}

// A tiny deterministic generator for the scenery's placement.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  float next() {  // 0..1
    // The state wraps at 32 bits. Only the top 24 are used, since the low bits of such a generator
    // repeat quickly; they fit a float exactly and keep the result below 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  float range(float lo, float hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t state_;
};

MeshRef conifer() {
  return meshes::merge(
      "scenery conifer",
      {{meshes::cylinder(0.28f, 1.6f, {0.36f, 0.25f, 0.16f, 1}, 4), placement({0, 0.8f, 0})},
       {meshes::cone(1.9f, 4.2f, {0.16f, 0.33f, 0.18f, 1}, 6), placement({0, 1.3f + 2.1f, 0})},
       {meshes::cone(1.35f, 3.0f, {0.2f, 0.38f, 0.2f, 1}, 6), placement({0, 3.6f + 1.5f, 0})}});
}

MeshRef broadleaf() {
  return meshes::merge(
      "scenery broadleaf",
      {{meshes::cylinder(0.3f, 2.2f, {0.38f, 0.27f, 0.17f, 1}, 4), placement({0, 1.1f, 0})},
       {meshes::sphere(2.3f, {0.27f, 0.45f, 0.2f, 1}, 6), placement({0, 3.6f, 0}, {}, {1, 0.85f, 1})},
       {meshes::sphere(1.5f, {0.3f, 0.5f, 0.22f, 1}, 5), placement({0.9f, 4.6f, 0.4f})}});
}

MeshRef rock() {
  return meshes::merge("scenery rock",
                       {{meshes::sphere(1.0f, {0.5f, 0.48f, 0.45f, 1}, 5),
                         placement({0, 0.2f, 0}, {0, 0, 12}, {1.3f, 0.75f, 1})},
                        {meshes::sphere(0.6f, {0.44f, 0.42f, 0.4f, 1}, 5), placement({0.9f, 0.1f, 0.3f})}});
}

// The walls reach 1 m below the origin, so no gap opens under them on sloping ground. They end at
// 3.5, where two wedges set back to back form the roof.
MeshRef house() {
  const Color wall{0.86f, 0.82f, 0.72f, 1}, roof{0.62f, 0.24f, 0.17f, 1}, dark{0.25f, 0.22f, 0.2f, 1};
  return meshes::merge(
      "scenery house",
      {{meshes::box({8, 4.5f, 6}, wall), placement({0, 2.25f - 1, 0})},
       {meshes::wedge({8.6f, 2.6f, 3.3f}, roof), placement({0, 3.5f + 1.3f, -1.65f})},
       {meshes::wedge({8.6f, 2.6f, 3.3f}, roof), placement({0, 3.5f + 1.3f, 1.65f}, {0, 180, 0})},
       {meshes::box({1.2f, 2.0f, 0.1f}, dark), placement({-1.5f, 1.0f - 1, -3.02f})},
       {meshes::box({0.8f, 2.2f, 0.8f}, {0.5f, 0.3f, 0.25f, 1}), placement({2.5f, 5.4f, 1})}});
}

MeshRef hangar() {
  const Color metal{0.55f, 0.58f, 0.56f, 1};
  return meshes::merge(
      "scenery hangar",
      {{meshes::cylinder(10, 30, metal, 12), placement({0, -1, 0}, {90, 0, 0}, {1.2f, 1, 0.85f})},
       {meshes::box({18, 9, 0.3f}, {0.3f, 0.32f, 0.33f, 1}), placement({0, 2.5f, -15.05f})}});
}

MeshRef tower() {
  return meshes::merge("scenery tower",
                       {{meshes::box({4, 10, 4}, {0.82f, 0.8f, 0.76f, 1}), placement({0, 4, 0})},
                        {meshes::box({5.2f, 2.4f, 5.2f}, {0.3f, 0.45f, 0.55f, 1}), placement({0, 10.2f, 0})},
                        {meshes::box({5.8f, 0.4f, 5.8f}, {0.4f, 0.4f, 0.42f, 1}), placement({0, 11.6f, 0})}});
}

// Keeps trees and rocks out of a box 60 m either side of the centreline and 40 m past each end.
// That is wider than the shoulder, which ends at 46 m and 30 m, and takes in the centres of the
// hangars and tower.
bool clearOfStrip(float x, float z) {
  return stripMask(x, z) <= 0.0f && !(std::abs(x - kStripX) < 60 && z > kStripZ0 - 40 && z < kStripZ1 + 40);
}

Instance at(float x, float z, float yaw, Vec3 scale, float shade) {
  return {{x, height(x, z), z}, yaw, scale, shade};
}

}  // namespace

float height(float x, float z) {
  const float mask = stripMask(x, z);
  const float h = landHeight(x, z);
  return mask > 0 ? glm::mix(h, kStripLevel, mask) : h;
}

constexpr int kRings = 50, kSegments = 120, kInnerRings = 10;
// With 24 sectors these come to 10 * 120 * 6 = 7200 and 40 * 5 * 6 = 1200, and 7200 + 24 * 1200
// covers all 36000 indices of the mesh.
const int kInnerIndices = kInnerRings * kSegments * 6;
const int kSectorIndices = (kRings - kInnerRings) * (kSegments / kSectors) * 6;

MeshRef landMesh() {
  // A remainder here would leave segments that belong to no wedge, and their quads would be
  // missing.
  static_assert(kSegments % kSectors == 0);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "land";
  // The power packs rings near the turret: ring 1 lies at about 6 m and ring 10 at about 124 m,
  // while the last gap is some 62 m. Ring 0 is 120 vertices at one point, which keeps the indexing
  // uniform.
  auto radius = [](int ring) {
    return ring == 0 ? 0.0f : 4 + (kLandRadius - 4) * std::pow(static_cast<float>(ring) / kRings, 1.7f);
  };
  for (int ring = 0; ring <= kRings; ++ring) {
    const float r = radius(ring);
    for (int s = 0; s < kSegments; ++s) {
      // Odd rings are turned half a segment, 1.5 degrees, to stagger the triangles. A wedge's
      // sides therefore zigzag by that much.
      const float a = kTau * (static_cast<float>(s) + 0.5f * static_cast<float>(ring % 2)) / kSegments;
      const float x = r * std::sin(a), z = r * std::cos(a);
      const float h = height(x, z);
      const Vec3 n = normalAt(x, z);
      mesh->positions.push_back({x, h, z});
      mesh->normals.push_back(n);
      // 1 - n.y² is the squared sine of the slope: 0 on the flat, 0.5 at 45 degrees.
      mesh->colors.push_back(landColor(x, z, h, 1 - n.y * n.y));
      mesh->uvs.push_back({x / 20, z / 20});
    }
  }
  // Quads between rings, split into two triangles each; front faces up (see Mesh.h).
  const auto quad = [&](int ring, int s) {
    const auto i = [&](int rg, int sg) {
      // The modulo joins segment 119 back to 0, so a ring needs no duplicate seam vertex. The
      // formula relies on the push order above.
      return static_cast<std::uint32_t>(rg * kSegments + (sg % kSegments));
    };
    const std::uint32_t a = i(ring, s), b = i(ring, s + 1), c = i(ring + 1, s), d = i(ring + 1, s + 1);
    for (std::uint32_t v : {a, c, b, b, c, d}) mesh->indices.push_back(v);
  };
  for (int ring = 0; ring < kInnerRings; ++ring)
    for (int s = 0; s < kSegments; ++s) quad(ring, s);
  constexpr int kPerSector = kSegments / kSectors;
  for (int sector = 0; sector < kSectors; ++sector)
    for (int ring = kInnerRings; ring < kRings; ++ring)
      for (int s = sector * kPerSector; s < (sector + 1) * kPerSector; ++s) quad(ring, s);
  return mesh;
}

MeshRef airstripMesh() {
  const Color tarmac{0.26f, 0.27f, 0.28f, 1}, paint{0.9f, 0.9f, 0.86f, 1};
  const float length = kStripZ1 - kStripZ0, middle = (kStripZ0 + kStripZ1) / 2;
  std::vector<MeshPart> parts;
  // The paint's boxes are slightly taller and higher than the tarmac's, so their tops stand 2 cm
  // above it and the surfaces don't flicker.
  parts.push_back({meshes::box({2 * kStripHalfWidth - 6, 0.4f, length - 20}, tarmac),
                   placement({kStripX, kStripLevel + 0.05f, middle})});
  for (float z = kStripZ0 + 30; z < kStripZ1 - 30; z += 24)
    parts.push_back({meshes::box({0.8f, 0.42f, 10}, paint), placement({kStripX, kStripLevel + 0.06f, z})});
  for (float side : {-1.0f, 1.0f})
    for (int k = 0; k < 4; ++k) {
      const float x = kStripX + side * (3.5f + 2.2f * static_cast<float>(k));
      parts.push_back(
          {meshes::box({1.2f, 0.42f, 14}, paint), placement({x, kStripLevel + 0.06f, kStripZ0 + 22})});
      parts.push_back(
          {meshes::box({1.2f, 0.42f, 14}, paint), placement({x, kStripLevel + 0.06f, kStripZ1 - 22})});
    }
  return meshes::merge("airstrip", parts);
}

std::vector<Kind> scenery() {
  Kind conifers{conifer(), {}}, broadleaves{broadleaf(), {}}, rocks{rock(), {}}, houses{house(), {}},
      hangars{hangar(), {}}, towers{tower(), {}};
  // All placement shares this one sequence, so adding, removing or moving a draw shifts everything
  // placed after it.
  Scatter random(1917);
  auto tree = [&](float x, float z) {
    const float r = std::sqrt(x * x + z * z);
    // Rejected spots return before drawing again, so even a change to the land's slope can alter
    // later placement.
    if (r < 45 || r > 1150 || !clearOfStrip(x, z)) return;
    if (normalAt(x, z).y < 0.85f) return;
    const float size = random.range(0.75f, 1.35f);
    // Noise 120 m wide favours one kind per area and the random part blends the borders: at noise
    // 0.3, four trees in five are conifers.
    Kind& kind = (noise(x / 120, z / 120) + random.range(-0.5f, 0.5f)) > 0 ? conifers : broadleaves;
    kind.instances.push_back(at(x, z, random.range(0, 360),
                                Vec3(size, size * random.range(0.85f, 1.2f), size),
                                random.range(0.8f, 1.15f)));
  };
  // Woods: clusters of trees, thicker toward their middle.
  for (int wood = 0; wood < 22; ++wood) {
    const float angle = random.range(0, kTau), r = random.range(90, 950);
    const float cx = r * std::sin(angle), cz = r * std::cos(angle), spread = random.range(18, 55);
    const int count = static_cast<int>(random.range(10, 28));
    for (int k = 0; k < count; ++k) {
      // The square root spreads trees evenly over the disc's area; a plain draw would crowd the
      // centre.
      const float a = random.range(0, kTau), d = spread * std::sqrt(random.next());
      tree(cx + d * std::sin(a), cz + d * std::cos(a));
    }
  }
  for (int k = 0; k < 90; ++k) {  // lone trees and hedgerow trees
    const float angle = random.range(0, kTau), r = random.range(50, 700);
    tree(r * std::sin(angle), r * std::cos(angle));
  }
  for (int k = 0; k < 70; ++k) {
    const float angle = random.range(0, kTau), r = random.range(30, 1100);
    const float x = r * std::sin(angle), z = r * std::cos(angle);
    if (!clearOfStrip(x, z)) continue;
    // Rocks grow with distance, up to 2.5 times from 900 m on, so they still show from the turret.
    const float size = random.range(0.6f, 2.6f) * (1 + smoothstep(300, 900, r) * 1.5f);
    rocks.instances.push_back(at(x, z, random.range(0, 360), Vec3(size), random.range(0.8f, 1.1f)));
  }
  // Two hamlets and a few farms.
  const Vec2 hamlets[] = {{150, 330}, {260, -210}};
  for (Vec2 centre : hamlets)
    for (int k = 0; k < 5; ++k) {
      // Vec2's y holds the world z here. The houses skip clearOfStrip(), as both hamlets lie far
      // from the strip.
      const float x = centre.x + random.range(-40, 40), z = centre.y + random.range(-40, 40);
      houses.instances.push_back(at(x, z, random.range(-20, 20) + 90.0f * static_cast<float>(k % 2),
                                    Vec3(random.range(0.8f, 1.2f), 1, random.range(0.8f, 1.1f)),
                                    random.range(0.9f, 1.1f)));
    }
  for (Vec2 farm : {Vec2{-330, -120}, Vec2{420, 120}, Vec2{-60, -380}, Vec2{90, 560}})
    houses.instances.push_back(at(farm.x, farm.y, random.range(0, 360), Vec3(1.1f, 1, 1), 1));
  // The airfield: hangars and the tower beside the strip.
  for (float z : {250.0f, 300.0f})
    hangars.instances.push_back(at(kStripX - kStripHalfWidth - 32, z, 90, Vec3(1), 1));
  towers.instances.push_back(at(kStripX - kStripHalfWidth - 22, 350, 0, Vec3(1), 1));
  return {conifers, broadleaves, rocks, houses, hangars, towers};
}

}  // namespace torreta::frontend::terrain
