#include "app/gl/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>

#include "app/gl/Shaders.h"
#include "app/view/Terrain.h"

namespace torreta::frontend {
namespace {

constexpr GLuint kAttribPlace = 4;  // per copy: x, y, z, yaw in radians; then scale x, y, z, shade
constexpr int kSceneryFloats = 8;
constexpr int kShadowFloats = 5;     // x, y, z, radius, darkness
constexpr float kShadowHeight = 70;  // above the land, a shadow has faded out

// A tiling density field for the clouds: sums of smooth noise on lattices that wrap at the
// texture's edge, so the sky repeats without a seam.
std::vector<std::uint8_t> makeClouds(int kSize) {
  auto lattice = [](int x, int z, int period) {
    x = ((x % period) + period) % period;
    z = ((z % period) + period) % period;
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u ^
                      static_cast<std::uint32_t>(period) * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
  };
  auto smooth = [&](float x, float z, int period) {
    const int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
    float tx = x - static_cast<float>(ix), tz = z - static_cast<float>(iz);
    tx = tx * tx * (3 - 2 * tx);
    tz = tz * tz * (3 - 2 * tz);
    const float a = lattice(ix, iz, period), b = lattice(ix + 1, iz, period);
    const float c = lattice(ix, iz + 1, period), d = lattice(ix + 1, iz + 1, period);
    return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), tz);
  };
  std::vector<std::uint8_t> density(static_cast<std::size_t>(kSize) * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float sum = 0, weight = 0, amplitude = 1;
      for (int period = 4; period <= 64; period *= 2) {
        const float scale = static_cast<float>(period) / static_cast<float>(kSize);
        sum += amplitude * smooth(static_cast<float>(x) * scale, static_cast<float>(y) * scale, period);
        weight += amplitude;
        amplitude *= 0.5f;
      }
      density[static_cast<std::size_t>(y) * kSize + x] = static_cast<std::uint8_t>(sum / weight * 255 + 0.5f);
    }
  return density;
}

// The dome's rings, degrees above the horizon: close together near the horizon, where the
// clouds' texture coordinates change fastest.
constexpr float kDomeRings[] = {-90, -30, -8, 0, 1.5f, 3.5f, 6, 9, 13, 18, 25, 34, 45, 58, 72, 90};
constexpr int kDomeSegments = 48;

}  // namespace

WorldRenderer::WorldRenderer(GpuCache& cache)
    : cache_(cache),
      land_(terrain::landMesh()),
      airstrip_(terrain::airstripMesh()),
      skyLights_("sky lights", shaders::kSkyLightVertex, shaders::kSkyLightFragment),
      shadowProgram_("shadows", shaders::kShadowVertex, shaders::kShadowFragment),
      corners_(1.0f),
      skyLightQuads_(corners_, {4, 4}),
      shadowQuads_(corners_, {4, 1}) {
  batchScenery();
  uploadSkyDome();
  scatterStars();
  lightsViewProj_ = skyLights_.uniform("uViewProj");
  lightsCamera_ = skyLights_.uniform("uCameraPos");
  lightsRadius_ = skyLights_.uniform("uRadius");
  lightsClouds_ = skyLights_.uniform("uClouds");
  lightsShift_ = skyLights_.uniform("uCloudShift");
  lightsRamp_ = skyLights_.uniform("uCloudRamp");
  shadowViewProj_ = shadowProgram_.uniform("uViewProj");
  shadowStrength_ = shadowProgram_.uniform("uStrength");
}

WorldRenderer::~WorldRenderer() {
  for (const SceneryBatch& b : batches_) {
    glDeleteBuffers(1, &b.instanceBuffer);
    glDeleteVertexArrays(1, &b.vao);
  }
  if (clouds_) glDeleteTextures(1, &clouds_);
  glDeleteBuffers(1, &domeIndices_);
  glDeleteBuffers(1, &domeVertices_);
  glDeleteVertexArrays(1, &domeVao_);
}

// Each kind of scenery: its copies' places, and a vertex array over its uploaded mesh with the
// copies' attributes beside.
void WorldRenderer::batchScenery() {
  for (const terrain::Kind& kind : terrain::scenery()) {
    const GpuMesh* gpu = cache_.mesh(kind.mesh);
    if (!gpu || kind.instances.empty()) continue;
    sceneryMeshes_.push_back(kind.mesh);
    SceneryBatch batch;
    batch.indexCount = gpu->indexCount;
    for (const terrain::Instance& i : kind.instances) {
      const float floats[kSceneryFloats] = {i.position.x, i.position.y, i.position.z, glm::radians(i.yaw),
                                            i.scale.x,    i.scale.y,    i.scale.z,    i.shade};
      batch.copies.insert(batch.copies.end(), floats, floats + kSceneryFloats);
    }
    const engine::Bounds box = engine::bounds(*kind.mesh);
    batch.reach = glm::length(glm::max(glm::abs(box.min), glm::abs(box.max)));
    glGenVertexArrays(1, &batch.vao);
    glBindVertexArray(batch.vao);
    bindMeshAttributes(*gpu);
    glGenBuffers(1, &batch.instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, batch.instanceBuffer);
    pointPerCopyAttributes(kAttribPlace, {4, 4});  // place, then size
    glBindVertexArray(0);
    batches_.push_back(batch);
  }
}

// The sky dome: a unit direction and the sky texture's coordinates at each vertex (u around
// from +z, v up from the horizon), the seam's column doubled.
void WorldRenderer::uploadSkyDome() {
  std::vector<float> dome;
  std::vector<std::uint32_t> domeIndex;
  constexpr int kRingCount = static_cast<int>(std::size(kDomeRings));
  for (int ring = 0; ring < kRingCount; ++ring) {
    const float e = glm::radians(kDomeRings[ring]);
    for (int k = 0; k <= kDomeSegments; ++k) {
      const float u = static_cast<float>(k) / kDomeSegments, a = glm::two_pi<float>() * u;
      const float v = std::max(kDomeRings[ring], 0.0f) / 90.0f;
      const float vertex[5] = {std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e), u, v};
      dome.insert(dome.end(), vertex, vertex + 5);
    }
  }
  for (int ring = 0; ring + 1 < kRingCount; ++ring)
    for (int k = 0; k < kDomeSegments; ++k) {
      const auto at = [](int r, int c) { return static_cast<std::uint32_t>(r * (kDomeSegments + 1) + c); };
      for (std::uint32_t i : {at(ring, k), at(ring + 1, k), at(ring, k + 1), at(ring, k + 1), at(ring + 1, k),
                              at(ring + 1, k + 1)})
        domeIndex.push_back(i);
    }
  domeIndexCount_ = static_cast<GLsizei>(domeIndex.size());
  glGenVertexArrays(1, &domeVao_);
  glBindVertexArray(domeVao_);
  glGenBuffers(1, &domeVertices_);
  glBindBuffer(GL_ARRAY_BUFFER, domeVertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome.size() * sizeof(float)), dome.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glGenBuffers(1, &domeIndices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, domeIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(domeIndex.size() * sizeof(std::uint32_t)),
               domeIndex.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
}

// The stars: scattered over the upper sky, a few bright, most faint and slightly tinted; each a
// copy of the sky lights' quad (direction, half-size, colour, disc).
void WorldRenderer::scatterStars() {
  std::uint32_t seed = 2417;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.0f;
  };
  for (int k = 0; k < 700; ++k) {
    const float y = 0.04f + 0.96f * next(), a = glm::two_pi<float>() * next();
    const float flat = std::sqrt(1 - y * y);
    const float bright = 0.25f + 0.75f * std::pow(next(), 3.0f), warm = next() - 0.5f;
    const float star[8] = {
        flat * std::sin(a),          y,      flat * std::cos(a),          0.0017f + 0.0012f * bright,
        bright * (1 + 0.15f * warm), bright, bright * (1 - 0.15f * warm), 1.0f};
    stars_.insert(stars_.end(), star, star + 8);
  }
}

namespace {

// The camera's forward on the ground and the half-angle, about it, that the picture can show
// of the ground (wider than the horizontal field of view: the picture's lower corners look
// down and out). Null forward when the camera looks nearly straight up or down.
struct Sweep {
  engine::Vec2 forward{0, 0};
  float cosHalf = -1;
  float half = 3.2f;
};

Sweep sweepOf(const ViewCamera& camera, float aspect) {
  Sweep sweep;
  const engine::Vec3 f = camera.rotation * engine::Vec3(0, 0, 1);
  const float flat = std::sqrt(f.x * f.x + f.z * f.z);
  if (flat < 0.35f) return sweep;
  sweep.forward = {f.x / flat, f.z / flat};
  const float tanHalf = std::tan(glm::radians(camera.fieldOfView) / 2);
  sweep.half = std::atan(tanHalf * aspect * std::sqrt(1 + tanHalf * tanHalf)) + glm::radians(12.0f);
  sweep.cosHalf = std::cos(sweep.half);
  return sweep;
}

}  // namespace

const std::vector<WorldRenderer::Range>& WorldRenderer::landInView(const ViewCamera& camera, float aspect) {
  landRanges_.clear();
  landRanges_.push_back({0, static_cast<GLsizei>(terrain::kInnerIndices)});
  const Sweep sweep = sweepOf(camera, aspect);
  const float width = glm::two_pi<float>() / terrain::kSectors;
  for (int k = 0; k < terrain::kSectors; ++k) {
    bool show = sweep.forward == engine::Vec2(0, 0);
    if (!show) {
      // The wedge is seen when its bearing span meets the sweep; the camera stands near the
      // origin, where the wedges meet, so the bearing from it is the wedge's own.
      const float middle = (static_cast<float>(k) + 0.5f) * width;
      const float look = std::atan2(sweep.forward.x, sweep.forward.y);
      const float apart = std::abs(std::remainder(middle - look, glm::two_pi<float>()));
      show = apart < sweep.half + width / 2;
    }
    if (!show) continue;
    const GLsizei first = terrain::kInnerIndices + k * terrain::kSectorIndices;
    Range& last = landRanges_.back();
    if (last.first + last.count == first)
      last.count += terrain::kSectorIndices;
    else
      landRanges_.push_back({first, static_cast<GLsizei>(terrain::kSectorIndices)});
  }
  return landRanges_;
}

int WorldRenderer::drawScenery(const ViewCamera& camera, float aspect) {
  const Sweep sweep = sweepOf(camera, aspect);
  int calls = 0;
  for (SceneryBatch& b : batches_) {
    inView_.clear();
    for (std::size_t i = 0; i < b.copies.size(); i += kSceneryFloats) {
      const float* c = &b.copies[i];
      const engine::Vec2 to{c[0] - camera.position.x, c[2] - camera.position.z};
      const float distance = glm::length(to);
      const float reach = b.reach * std::max({c[4], c[5], c[6]});
      // Past a few hundred times its size a copy is a pixel or two, lost in the fog.
      if (distance > reach * 130) continue;
      if (distance > reach && sweep.cosHalf > -1) {
        // Seen when some of it lies within the sweep: its direction, widened by its size.
        const float off = std::acos(std::clamp(glm::dot(to / distance, sweep.forward), -1.0f, 1.0f));
        if (off - std::asin(std::min(reach / distance, 1.0f)) > sweep.half) continue;
      }
      inView_.insert(inView_.end(), c, c + kSceneryFloats);
    }
    const auto count = static_cast<GLsizei>(inView_.size() / kSceneryFloats);
    if (count == 0) continue;
    glBindVertexArray(b.vao);
    refillArrayBuffer(b.instanceBuffer, inView_);
    glDrawElementsInstanced(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++calls;
  }
  glBindVertexArray(0);
  return calls;
}

int WorldRenderer::drawShadows(const SceneView& view, const WorldLook& look, const engine::Mat4& viewProj) {
  shadowData_.clear();
  const engine::Vec3 sun = look.sunDirection;
  if (sun.y > -0.05f || look.shadowStrength <= 0) return 0;
  for (const ViewMark& mark : view.marks) {
    const engine::Vec3 p = mark.position;
    const float below = terrain::height(p.x, p.z);
    const float height = p.y - below;
    if (height < -1 || height > kShadowHeight) continue;
    // Where the sun's ray through the object meets the land (the land is nearly level there).
    const engine::Vec3 hit = p + sun * (std::max(height, 0.0f) / -sun.y);
    const float ground = terrain::height(hit.x, hit.z);
    const float fade = 1 - height / kShadowHeight;
    const float floats[kShadowFloats] = {hit.x, ground + 0.3f, hit.z,
                                         mark.radius * (1.1f + 0.4f * (1 - fade)), fade * fade};
    shadowData_.insert(shadowData_.end(), floats, floats + kShadowFloats);
  }
  const int count = static_cast<int>(shadowData_.size() / kShadowFloats);
  if (count == 0 || !shadowProgram_.valid()) return 0;
  shadowProgram_.use();
  glUniformMatrix4fv(shadowViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1f(shadowStrength_, look.shadowStrength);
  shadowQuads_.draw(shadowData_);
  return 1;
}

void WorldRenderer::drawSkyDome() {
  glBindVertexArray(domeVao_);
  glDrawElements(GL_TRIANGLES, domeIndexCount_, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

void WorldRenderer::drawSkyLights(const ViewCamera& camera, const engine::Mat4& viewProj, float radius,
                                  const WorldLook& look, engine::Vec2 cloudShift, engine::Vec2 cloudRamp) {
  lightCopies_.clear();
  if (look.night) lightCopies_ = stars_;
  if (luminance(look.sunDisc) > 0.01f) {
    // The sun in a wide halo; the moon, smaller in its square, with a faint one.
    const engine::Vec3 d = -look.sunDirection;
    const float half = look.night ? 0.05f : 0.12f, disc = look.night ? 0.16f : 0.08f;
    const float sun[8] = {d.x, d.y, d.z, half, look.sunDisc.x, look.sunDisc.y, look.sunDisc.z, disc};
    lightCopies_.insert(lightCopies_.end(), sun, sun + 8);
  }
  const auto count = static_cast<GLsizei>(lightCopies_.size() / 8);
  if (count == 0 || !skyLights_.valid()) return;
  skyLights_.use();
  glUniformMatrix4fv(lightsViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3fv(lightsCamera_, 1, glm::value_ptr(camera.position));
  glUniform1f(lightsRadius_, radius);
  glUniform1i(lightsClouds_, 1);
  glUniform2f(lightsShift_, cloudShift.x, cloudShift.y);
  glUniform2f(lightsRamp_, cloudRamp.x, cloudRamp.y);
  skyLightQuads_.draw(lightCopies_);
}

// One channel, filtered but without mipmaps: the sky reads it once a pixel, and the clouds fade
// into the horizon colour before they are small enough to shimmer.
GLuint WorldRenderer::cloudTexture() {
  if (clouds_) return clouds_;
  constexpr int kSize = 192;
  const std::vector<std::uint8_t> density = makeClouds(kSize);
  glGenTextures(1, &clouds_);
  glBindTexture(GL_TEXTURE_2D, clouds_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, density.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return clouds_;
}

}  // namespace torreta::frontend
