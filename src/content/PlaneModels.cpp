#include "content/PlaneModels.h"

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/MeshBuilder.h"

namespace torreta::models {

using engine::Color;
using engine::MeshBuilder;
using engine::MeshPart;
using engine::MeshRef;
using engine::placement;
using engine::Vec3;

namespace {

constexpr float kTau = 6.28318530718f;
const Color kMetal{0.16f, 0.16f, 0.17f, 1};  // cowlings, exhausts, spinners
const Color kBlade{0.1f, 0.1f, 0.1f, 1};
const Color kGlass{0.16f, 0.26f, 0.36f, 1};
const Color kScorch{0.08f, 0.07f, 0.06f, 1};  // torn, burnt edges of the wreck

// A flat convex polygon facing away from `inside`.
void polygon(MeshBuilder& b, const std::vector<Vec3>& corners, Vec3 inside) {
  Vec3 centre{0, 0, 0};
  for (const Vec3& c : corners) centre += c;
  centre /= static_cast<float>(corners.size());
  Vec3 normal{0, 0, 0};
  // Newell's sum: a sound normal even when a corner repeats (a panel that ends in a point).
  for (std::size_t i = 0; i < corners.size(); ++i)
    normal += glm::cross(corners[i], corners[(i + 1) % corners.size()]);
  if (glm::length(normal) < 1e-9f) return;
  normal = glm::normalize(normal);
  if (glm::dot(normal, centre - inside) < 0) normal = -normal;
  std::vector<std::uint32_t> ids;
  for (const Vec3& c : corners) ids.push_back(b.vertex(c, normal, {0, 0}));
  for (std::size_t i = 1; i + 1 < ids.size(); ++i) b.triangle(ids[0], ids[i], ids[i + 1], normal);
}

// A solid between two quadrilateral outlines given in the same order (leading edge top,
// trailing edge top, trailing edge bottom, leading edge bottom): the bottom face takes `lower`.
void slab(MeshBuilder& b, const std::array<Vec3, 4>& root, const std::array<Vec3, 4>& tip, Color upper,
          Color lower) {
  Vec3 inside{0, 0, 0};
  for (int i = 0; i < 4; ++i) inside += root[i] + tip[i];
  inside /= 8.0f;
  b.setColor(upper);
  polygon(b, {root[0], root[1], root[2], root[3]}, inside);
  polygon(b, {tip[0], tip[1], tip[2], tip[3]}, inside);
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    b.setColor(i == 2 ? lower : upper);
    polygon(b, {root[i], root[j], tip[j], tip[i]}, inside);
  }
}

// A tapered panel (wing, tailplane, fin, blade): `frame(span, chord, thickness)` maps the
// panel's own coordinates into the mesh. The section is thick at the leading edge and thin at
// the trailing edge, and the thickness follows the chord.
struct Panel {
  float rootSpan, tipSpan;    // where root and tip stand along the span
  float rootLead, rootChord;  // leading edge and chord at the root (chord runs toward -z)
  float tipLead, tipChord;
  float thickness;  // at the root; the tip is as thick for its chord
};

void panel(MeshBuilder& b, const Panel& p, const std::function<Vec3(float, float, float)>& frame, Color upper,
           Color lower) {
  auto outline = [&](float span, float lead, float chord) {
    const float t = p.thickness * chord / p.rootChord * 0.5f;
    return std::array<Vec3, 4>{frame(span, lead, t), frame(span, lead - chord, t * 0.35f),
                               frame(span, lead - chord, -t * 0.35f), frame(span, lead, -t)};
  };
  slab(b, outline(p.rootSpan, p.rootLead, p.rootChord), outline(p.tipSpan, p.tipLead, p.tipChord), upper,
       lower);
}

// One cross-section of a lofted body: an ellipse at `z` of half-width `w` and half-height `h`
// around height `y`; a paint of its own or the livery's two tones.
struct Ring {
  float z, w, h, y;
  std::optional<Color> paint = std::nullopt;
};

// A smooth body through the rings (nose first or tail first), two-toned: `upper` above the
// waterline, `lower` under it. Open ends are closed flat.
void loft(MeshBuilder& b, const std::vector<Ring>& rings, Color upper, Color lower, int sides = 12) {
  const int stride = sides + 1;
  std::vector<std::uint32_t> ids;
  for (std::size_t r = 0; r < rings.size(); ++r) {
    const Ring& ring = rings[r];
    const Ring& before = rings[r == 0 ? 0 : r - 1];
    const Ring& after = rings[r + 1 == rings.size() ? r : r + 1];
    const float dz = after.z - before.z;
    const float slope = std::abs(dz) > 1e-5f ? -((after.w + after.h) - (before.w + before.h)) * 0.5f / dz : 0;
    for (int s = 0; s <= sides; ++s) {
      const float a = kTau * static_cast<float>(s) / static_cast<float>(sides);
      const float c = std::cos(a), si = std::sin(a);
      Vec3 n{c * std::max(ring.h, 0.01f), si * std::max(ring.w, 0.01f), 0};
      n = glm::normalize(n);
      n.z = slope;
      b.setColor(ring.paint ? *ring.paint : (n.y > -0.3f ? upper : lower));
      ids.push_back(b.vertex({ring.w * c, ring.y + ring.h * si, ring.z}, n, {0, 0}));
    }
  }
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    for (int s = 0; s < sides; ++s) {
      const std::uint32_t a = ids[r * stride + s], c = ids[(r + 1) * stride + s];
      b.triangle(a, a + 1, c + 1);
      b.triangle(a, c + 1, c);
    }
  }
  auto cap = [&](const Ring& ring, float facing) {
    if (ring.w < 0.02f || ring.h < 0.02f) return;
    b.setColor(ring.paint ? *ring.paint : upper);
    std::vector<Vec3> corners;
    for (int s = 0; s < sides; ++s) {
      const float a = kTau * static_cast<float>(s) / static_cast<float>(sides);
      corners.push_back({ring.w * std::cos(a), ring.y + ring.h * std::sin(a), ring.z});
    }
    polygon(b, corners, {0, ring.y, ring.z - facing});
  };
  const float along = rings.back().z > rings.front().z ? 1.0f : -1.0f;
  cap(rings.front(), -along);
  cap(rings.back(), along);
}

// A flat disc facing up (a roundel), `radius` wide at height `y`.
MeshRef disc(float radius, Color color) {
  return engine::meshes::cylinder(radius, 0.01f, color, 16);
}

// Roundels on a wing's top face: an outer ring of `trim` and a centre of `accent`, at `x`,
// lifted to sit on a surface at height `y` that climbs by `dihedral` degrees.
void roundel(std::vector<MeshPart>& parts, const Livery& livery, float x, float y, float z, float radius,
             float dihedral) {
  const float roll = x > 0 ? dihedral : -dihedral;
  parts.push_back({disc(radius, livery.trim), placement({x, y, z}, {0, 0, roll})});
  parts.push_back({disc(radius * 0.45f, livery.accent), placement({x, y + 0.006f, z}, {0, 0, roll})});
}

// A pair of wings mirrored about the model's centre line.
MeshRef wingPair(const char* name, const Panel& p, float dihedralRise, Color upper, Color lower) {
  MeshBuilder b(name, upper);
  for (float side : {1.0f, -1.0f}) {
    panel(
        b, p,
        [&](float span, float chord, float t) {
          return Vec3{side * span, dihedralRise * span / p.tipSpan + t, chord};
        },
        upper, lower);
  }
  return b.finish();
}

// Propeller blades in the x-y plane around the hub, with a spinner pointing along +z.
MeshRef propeller(const char* name, float radius, int blades, Color spinner) {
  MeshBuilder b(name, kBlade);
  const Panel blade{radius * 0.12f, radius,         0.09f * radius, 0.2f * radius,
                    0.05f * radius, 0.11f * radius, 0.035f * radius};
  for (int i = 0; i < blades; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(blades);
    const float c = std::cos(a), s = std::sin(a);
    // Span along the blade's direction, chord across it, thickness along z with a small pitch.
    panel(
        b, blade,
        [&](float span, float chord, float t) {
          const Vec3 along{c, s, 0}, across{-s, c, 0};
          return along * span + across * chord + Vec3{0, 0, t + chord * 0.35f};
        },
        kBlade, kBlade);
  }
  MeshRef bladesMesh = b.finish();
  MeshBuilder hub("spinner", spinner);
  loft(hub,
       {{-0.05f, radius * 0.16f, radius * 0.16f, 0},
        {0.12f * radius, radius * 0.14f, radius * 0.14f, 0},
        {0.28f * radius, 0.0f, 0.0f, 0}},
       spinner, spinner, 10);
  return engine::meshes::merge(name, {{bladesMesh}, {hub.finish()}});
}

// The blurred disc a spinning propeller leaves: drawn see-through by its renderer's material.
MeshRef propellerDisc(float radius) {
  MeshBuilder b("propellerDisc", Color{0.55f, 0.55f, 0.55f, 1});
  const std::uint32_t centre = b.vertex({0, 0, 0}, engine::kForward, {0.5f, 0.5f});
  std::uint32_t previous = 0;
  constexpr int kSteps = 20;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = kTau * static_cast<float>(i) / kSteps;
    const std::uint32_t v =
        b.vertex({radius * std::cos(a), radius * std::sin(a), 0}, engine::kForward, {0, 0});
    if (i > 0) b.triangle(centre, previous, v, engine::kForward);
    previous = v;
  }
  return b.finish();
}

// A glazed canopy: a long half-ellipsoid whose lower half sinks into the fuselage.
MeshRef canopy(Vec3 size) {
  return engine::meshes::merge(
      "canopy", {{engine::meshes::sphere(1.0f, kGlass, 12), placement({0, 0, 0}, {0, 0, 0}, size * 0.5f)}});
}

// An engine pod on a wing: a cowled nacelle with its own (still) propeller at the front.
MeshRef nacelle(float length, float radius, const Livery& livery) {
  MeshBuilder b("nacelle", livery.upper);
  const float h = length * 0.5f;
  loft(b,
       {{h, radius * 0.75f, radius * 0.75f, 0, kMetal},
        {h * 0.7f, radius, radius, 0, kMetal},
        {h * 0.25f, radius, radius, 0, kMetal},
        {h * 0.24f, radius, radius, 0},
        {-h * 0.6f, radius * 0.8f, radius * 0.8f, 0.05f * radius},
        {-h, radius * 0.25f, radius * 0.3f, 0.2f * radius}},
       livery.upper, livery.lower);
  return engine::meshes::merge(
      "nacelle",
      {{b.finish()}, {propeller("nacelleProp", radius * 1.9f, 3, livery.trim), placement({0, 0, h})}});
}

// `count` pairs of one mesh on both sides at +-x, height y, from z backward one `step` apart.
void pairsAlongSides(std::vector<MeshPart>& parts, MeshRef mesh, int count, float x, float y, float z,
                     float step) {
  for (int i = 0; i < count; ++i)
    for (float side : {1.0f, -1.0f})
      parts.push_back({mesh, placement({side * x, y, z - step * static_cast<float>(i)})});
}

// Exhaust stubs along the cowling's sides.
void exhausts(std::vector<MeshPart>& parts, float z, float x, float y, int count) {
  pairsAlongSides(parts, engine::meshes::box({0.08f, 0.06f, 0.14f}, kMetal), count, x, y, z, 0.18f);
}

// One aircraft's shape in metres, nose toward +z, x to the right wing; `build` makes its meshes.
struct PlaneShape {
  // Two-toned pairs of parts along the body's sides: a box `size` at +-x, height y, from z
  // backward `count` times one `step` apart.
  struct SidePairs {
    Vec3 size;
    int count;
    float x, y, z, step;
  };
  // Exhaust stubs along the cowling: `count` pairs at +-x, height y, from z backward.
  struct Exhausts {
    float z, x, y;
    int count;
  };
  // Roundels on both wings at +-x, z, sitting `lift` over the wing's top where they lie.
  struct Roundels {
    float x, lift, z, radius;
  };
  struct Nacelles {
    float length, radius;
  };

  const char* name;  // the meshes are named after it: "<name>Fuselage", "<name>Wings", ...
  std::vector<Ring> fuselage;
  int fuselageSides = 12;
  std::optional<SidePairs> windows = std::nullopt;  // the cabin's side windows
  std::optional<Exhausts> exhausts = std::nullopt;
  std::optional<Vec3> spineTurret = std::nullopt;  // where a glazed gun turret sits on the spine
  Panel wing;
  float wingRise = 0;  // how far the wing tips stand above the root (dihedral)
  Roundels roundels;
  Panel tailplane;
  float tailplaneRise = 0;
  Panel fin, rudder;  // the fin in the livery's upper colour, the rudder in its trim
  Vec3 canopy;
  float propellerRadius;
  int blades;
  std::optional<Nacelles> nacelles = std::nullopt;  // engine pods, placed on the wings by the templates
};

PlaneShape fighterShape(const Livery& l) {
  return {
      .name = "fighter",
      .fuselage = {{2.5f, 0.40f, 0.40f, 0, kMetal},
                   {2.25f, 0.56f, 0.56f, 0, kMetal},
                   {1.75f, 0.61f, 0.62f, 0, kMetal},
                   {1.74f, 0.61f, 0.62f, 0, l.trim},
                   {1.55f, 0.61f, 0.63f, 0.01f, l.trim},
                   {1.54f, 0.61f, 0.63f, 0.01f},
                   {0.2f, 0.6f, 0.66f, 0.06f},
                   {-1.2f, 0.42f, 0.5f, 0.16f},
                   {-2.35f, 0.14f, 0.2f, 0.3f},
                   {-2.6f, 0.05f, 0.07f, 0.33f}},
      .exhausts = PlaneShape::Exhausts{.z = 2.05f, .x = 0.6f, .y = 0.18f, .count = 3},
      .wing = {0, 4.0f, 0.9f, 1.75f, 0.45f, 0.8f, 0.24f},
      .wingRise = 0.3f,
      .roundels = {.x = 3.0f, .lift = 0.075f, .z = 0.28f, .radius = 0.36f},
      .tailplane = {0, 1.5f, 0.35f, 0.85f, 0.05f, 0.45f, 0.1f},
      .fin = {-0.45f, 0.55f, 0.35f, 0.75f, -0.1f, 0.42f, 0.12f},
      .rudder = {-0.45f, 0.5f, -0.4f, 0.45f, -0.5f, 0.3f, 0.08f},
      .canopy = {0.78f, 0.62f, 1.35f},
      .propellerRadius = 1.2f,
      .blades = 3,
  };
}

PlaneShape bomberShape() {
  return {
      .name = "bomber",
      .fuselage = {{3.0f, 0.42f, 0.42f, 0, kMetal},
                   {2.7f, 0.62f, 0.62f, 0, kMetal},
                   {2.35f, 0.72f, 0.74f, 0, kMetal},
                   {2.34f, 0.72f, 0.74f, 0},
                   {1.0f, 0.82f, 0.86f, 0.06f},
                   {-0.8f, 0.78f, 0.84f, 0.1f},
                   {-2.0f, 0.5f, 0.6f, 0.28f},
                   {-3.05f, 0.18f, 0.24f, 0.42f},
                   {-3.2f, 0.06f, 0.08f, 0.44f}},
      .fuselageSides = 14,
      .windows =
          PlaneShape::SidePairs{
              .size = {0.02f, 0.2f, 0.26f}, .count = 4, .x = 0.84f, .y = 0.25f, .z = 0.9f, .step = 0.45f},
      .exhausts = PlaneShape::Exhausts{.z = 2.6f, .x = 0.62f, .y = 0.25f, .count = 2},
      .wing = {0, 4.6f, 1.1f, 2.1f, 0.7f, 1.1f, 0.32f},
      .wingRise = 0.15f,
      .roundels = {.x = 3.6f, .lift = 0.11f, .z = 0.25f, .radius = 0.42f},
      .tailplane = {0, 1.75f, 0.4f, 0.95f, 0.1f, 0.6f, 0.12f},
      // An oval-ish twin fin: a broad lower half and a narrower top.
      .fin = {-0.55f, 0.35f, 0.45f, 0.9f, 0.4f, 0.85f, 0.1f},
      .rudder = {0.35f, 0.85f, 0.4f, 0.85f, 0.15f, 0.4f, 0.094f},
      .canopy = {0.9f, 0.6f, 1.3f},
      .propellerRadius = 1.3f,
      .blades = 3,
      .nacelles = PlaneShape::Nacelles{.length = 1.6f, .radius = 0.32f},
  };
}

PlaneShape heavyBomberShape() {
  return {
      .name = "heavy",
      .fuselage = {{5.45f, 0.92f, 0.95f, -0.18f},
                   {4.2f, 1.18f, 1.22f, -0.04f},
                   {1.0f, 1.25f, 1.3f, 0.05f},
                   {-1.5f, 1.15f, 1.25f, 0.15f},
                   {-4.0f, 0.65f, 0.8f, 0.5f},
                   {-5.55f, 0.24f, 0.3f, 0.74f},
                   {-5.8f, 0.1f, 0.1f, 0.76f}},
      .fuselageSides = 16,
      .windows =
          PlaneShape::SidePairs{
              .size = {0.02f, 0.28f, 0.4f}, .count = 6, .x = 1.24f, .y = 0.35f, .z = 2.2f, .step = 0.7f},
      .spineTurret = Vec3{0, 1.25f, -1.6f},
      .wing = {0, 8.5f, 1.55f, 3.1f, 0.6f, 1.6f, 0.4f},
      .roundels = {.x = 7.2f, .lift = 0.21f, .z = -0.05f, .radius = 0.6f},
      .tailplane = {0, 3.25f, 0.8f, 1.7f, 0.1f, 0.9f, 0.22f},
      .tailplaneRise = 0.25f,
      .fin = {-1.3f, 1.4f, 1.1f, 2.1f, 0.1f, 1.1f, 0.26f},
      .rudder = {0.7f, 1.3f, 0.3f, 1.25f, 0.05f, 1.05f, 0.2f},
      .canopy = {1.5f, 0.8f, 2.1f},
      .propellerRadius = 1.5f,
      .blades = 4,
      .nacelles = PlaneShape::Nacelles{.length = 2.2f, .radius = 0.45f},
  };
}

// The meshes of a shape in a livery.
PlaneMeshes build(const PlaneShape& shape, const Livery& l) {
  const std::string name = shape.name;
  PlaneMeshes m;
  {
    MeshBuilder b(name + "Fuselage", l.upper);
    loft(b, shape.fuselage, l.upper, l.lower, shape.fuselageSides);
    std::vector<MeshPart> parts{{b.finish()}};
    if (const auto& w = shape.windows)
      pairsAlongSides(parts, engine::meshes::box(w->size, kGlass), w->count, w->x, w->y, w->z, w->step);
    if (const auto& e = shape.exhausts) exhausts(parts, e->z, e->x, e->y, e->count);
    if (shape.spineTurret)
      parts.push_back({engine::meshes::sphere(0.5f, kGlass, 10), placement(*shape.spineTurret)});
    m.fuselage = engine::meshes::merge(name + "Fuselage", parts);
  }
  {
    std::vector<MeshPart> parts{
        {wingPair((name + "Wings").c_str(), shape.wing, shape.wingRise, l.upper, l.lower)}};
    // The roundels lie on the wing's top face, which climbs with the dihedral.
    const float dihedral = std::atan2(shape.wingRise, shape.wing.tipSpan) * 360.0f / kTau;
    const PlaneShape::Roundels& r = shape.roundels;
    const float y = shape.wingRise * r.x / shape.wing.tipSpan + r.lift;
    roundel(parts, l, r.x, y, r.z, r.radius, dihedral);
    roundel(parts, l, -r.x, y, r.z, r.radius, dihedral);
    m.wings = engine::meshes::merge(name + "Wings", parts);
  }
  m.tailplane =
      wingPair((name + "Tailplane").c_str(), shape.tailplane, shape.tailplaneRise, l.upper, l.lower);
  {
    MeshBuilder b(name + "Fin", l.upper);
    const auto vertical = [](float span, float chord, float t) { return Vec3{t, span, chord}; };
    panel(b, shape.fin, vertical, l.upper, l.upper);
    panel(b, shape.rudder, vertical, l.trim, l.trim);
    m.fin = b.finish();
  }
  m.canopy = canopy(shape.canopy);
  m.blades = propeller((name + "Propeller").c_str(), shape.propellerRadius, shape.blades, l.trim);
  m.disc = propellerDisc(shape.propellerRadius);
  if (const auto& n = shape.nacelles) m.nacelle = nacelle(n->length, n->radius, l);
  return m;
}

enum class Kind { kFighter, kBomber, kHeavy };

bool same(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool same(const Livery& a, const Livery& b) {
  return same(a.upper, b.upper) && same(a.lower, b.lower) && same(a.trim, b.trim) && same(a.accent, b.accent);
}

const PlaneMeshes& cached(Kind kind, const Livery& livery) {
  struct Entry {
    Kind kind;
    Livery livery;
    PlaneMeshes meshes;
  };
  static std::mutex guard;
  static std::deque<Entry> entries;  // a deque keeps the references it has handed out
  std::lock_guard lock(guard);
  for (const Entry& e : entries)
    if (e.kind == kind && same(e.livery, livery)) return e.meshes;
  PlaneMeshes made = build(kind == Kind::kFighter  ? fighterShape(livery)
                           : kind == Kind::kBomber ? bomberShape()
                                                   : heavyBomberShape(),
                           livery);
  return entries.emplace_back(Entry{kind, livery, std::move(made)}).meshes;
}

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

}  // namespace

Livery olive() {
  return {{0.33f, 0.4f, 0.22f, 1}, {0.56f, 0.6f, 0.55f, 1}, {0.86f, 0.74f, 0.16f, 1}, {0.7f, 0.1f, 0.1f, 1}};
}

Livery steel() {
  return {
      {0.45f, 0.47f, 0.52f, 1}, {0.7f, 0.72f, 0.76f, 1}, {0.12f, 0.2f, 0.48f, 1}, {0.95f, 0.95f, 0.95f, 1}};
}

Livery desert() {
  return {{0.55f, 0.42f, 0.26f, 1}, {0.72f, 0.66f, 0.52f, 1}, {0.22f, 0.2f, 0.18f, 1}, {0.9f, 0.8f, 0.2f, 1}};
}

Livery slate() {
  return {{0.3f, 0.34f, 0.4f, 1}, {0.2f, 0.22f, 0.26f, 1}, {0.62f, 0.12f, 0.1f, 1}, {0.95f, 0.95f, 0.95f, 1}};
}

Livery crimson() {
  return {{0.58f, 0.14f, 0.1f, 1}, {0.32f, 0.1f, 0.08f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.12f, 0.12f, 0.12f, 1}};
}

Livery target(Color body) {
  return {{body.r, body.g, body.b, 1},
          mix(body, Color::white(), 0.45f),
          {0.95f, 0.95f, 0.9f, 1},
          {0.8f, 0.1f, 0.1f, 1}};
}

const PlaneMeshes& fighter(const Livery& livery) {
  return cached(Kind::kFighter, livery);
}

const PlaneMeshes& bomber(const Livery& livery) {
  return cached(Kind::kBomber, livery);
}

const PlaneMeshes& heavyBomber(const Livery& livery) {
  return cached(Kind::kHeavy, livery);
}

namespace {

MeshRef makeWingPiece(Vec3 size, Color color) {
  MeshBuilder b("wingPiece", color);
  const float h = size.x * 0.5f, c = size.z * 0.5f;
  const Panel p{-h, h, c, size.z, c * 0.6f, size.z * 0.7f, size.y};
  panel(
      b, p,
      [](float span, float chord, float t) {
        return Vec3{span, t, chord};
      },
      color, color);
  // The torn end, burnt black.
  MeshRef torn = engine::meshes::box({0.06f, size.y * 1.05f, size.z * 0.8f}, kScorch);
  return engine::meshes::merge("wingPiece", {{b.finish()}, {torn, placement({-h, 0, 0})}});
}

MeshRef makeFuselagePiece(Vec3 size, Color color) {
  MeshBuilder b("fuselagePiece", color);
  const float w = size.x * 0.5f, h = size.y * 0.5f, l = size.z * 0.5f;
  loft(b,
       {{l, w * 0.7f, h * 0.7f, 0, kScorch},
        {l * 0.8f, w, h, 0},
        {-l * 0.6f, w * 0.9f, h * 0.9f, 0},
        {-l, w * 0.6f, h * 0.6f, 0, kScorch}},
       color, color, 10);
  return b.finish();
}

// Pieces are asked for by every copy of a template: each shape is made once.
MeshRef cachedPiece(bool wing, Vec3 size, Color color) {
  struct Entry {
    bool wing;
    Vec3 size;
    Color color;
    MeshRef mesh;
  };
  static std::mutex guard;
  static std::vector<Entry> entries;
  std::lock_guard lock(guard);
  for (const Entry& e : entries)
    if (e.wing == wing && e.size == size && same(e.color, color)) return e.mesh;
  MeshRef made = wing ? makeWingPiece(size, color) : makeFuselagePiece(size, color);
  entries.push_back({wing, size, color, made});
  return made;
}

}  // namespace

MeshRef wingPiece(Vec3 size, Color color) {
  return cachedPiece(true, size, color);
}

MeshRef fuselagePiece(Vec3 size, Color color) {
  return cachedPiece(false, size, color);
}

namespace {

constexpr float kBombRadius = 0.3f;

BombMeshes makeBomb(Color body, Color band) {
  BombMeshes m;
  {
    MeshBuilder b("bombBody", body);
    const float r = kBombRadius;
    loft(b,
         {{1.0f, 0.0f, 0.0f, 0},
          {0.96f, r * 0.38f, r * 0.38f, 0},
          {0.86f, r * 0.7f, r * 0.7f, 0},
          {0.7f, r * 0.92f, r * 0.92f, 0},
          {0.52f, r, r, 0},
          {0.5f, r, r, 0, band},
          {0.4f, r, r, 0, band},
          {0.38f, r, r, 0},
          {-0.35f, r, r, 0},
          {-0.62f, r * 0.72f, r * 0.72f, 0},
          {-0.85f, r * 0.3f, r * 0.3f, 0}},
         body, body, 16);
    m.body = b.finish();
  }
  {
    // The fins' roots run along the tail cone, their leading edges swept back.
    MeshBuilder b("bombTail", body);
    const Panel fin{kBombRadius * 0.4f, 0.45f, 0.2f, 0.45f, 0.02f, 0.3f, 0.035f};
    for (int i = 0; i < 4; ++i) {
      const float a = kTau * (0.125f + 0.25f * static_cast<float>(i));
      const Vec3 along{std::cos(a), std::sin(a), 0}, across{-std::sin(a), std::cos(a), 0};
      panel(
          b, fin,
          [&](float span, float chord, float t) {
            return along * span + across * t + Vec3{0, 0, chord};
          },
          body, body);
    }
    m.tail = b.finish();
  }
  return m;
}

}  // namespace

const BombMeshes& bomb(Color body, Color band) {
  struct Entry {
    Color body, band;
    BombMeshes meshes;
  };
  static std::mutex guard;
  static std::deque<Entry> entries;  // a deque keeps the references it has handed out
  std::lock_guard lock(guard);
  for (const Entry& e : entries)
    if (same(e.body, body) && same(e.band, band)) return e.meshes;
  return entries.emplace_back(Entry{body, band, makeBomb(body, band)}).meshes;
}

}  // namespace torreta::models
