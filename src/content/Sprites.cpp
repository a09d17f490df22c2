/*
 * Draws named flat icons as coloured convex pieces handed to a PieceSink, in a unit square centred
 * on the origin. A name is looked up in one shared catalogue, whose builder composes the sprite
 * from the small shape helpers above it. Concave shapes are split into convex pieces, and layered
 * sprites emit their pieces from back to front, so the order of calls in a builder is part of the
 * picture. A separate routine cuts a polygon's points along a straight line.
 */
#include "content/Sprites.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

namespace torreta::sprites {
namespace {

using engine::Color;
using engine::Vec2;
constexpr float kPi = 3.14159265f;

Color shade(Color c, float factor, float alpha = 1.0f) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a * alpha};
}
// Mixes red, green and blue only: the target's own alpha is ignored, and the result keeps the
// alpha of `c` times `alpha`.
Color toward(Color c, Color target, float t, float alpha = 1.0f) {
  return {c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t, c.b + (target.b - c.b) * t, c.a * alpha};
}

void rect(PieceSink& s, Vec2 lo, Vec2 hi, Color c) {
  const Vec2 p[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  s.piece(p, 4, c);
}

// A circle in the unit square, which becomes an ellipse once the image is not square. `segments`
// must not exceed kMaxPiecePoints, since the points go into a fixed array without a check.
void ellipse(PieceSink& s, Vec2 centre, float radius, Color c, int segments = 40) {
  std::array<Vec2, kMaxPiecePoints> p;
  for (int i = 0; i < segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    p[static_cast<std::size_t>(i)] = centre + radius * Vec2(std::cos(a), std::sin(a));
  }
  s.piece(p.data(), segments, c);
}

// An annulus from angle a0 to a1 (radians, counter-clockwise from +x), as quads.
void arc(PieceSink& s, float inner, float outer, float a0, float a1, Color c, int segments = 40) {
  for (int i = 0; i < segments; ++i) {
    const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
    const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec2 d0(std::cos(t0), std::sin(t0)), d1(std::cos(t1), std::sin(t1));
    // One quad per step, because a whole ring has a hole and could not be sent as a single convex
    // piece.
    const Vec2 p[4] = {d0 * inner, d0 * outer, d1 * outer, d1 * inner};
    s.piece(p, 4, c);
  }
}

// A sector of a circle from the centre, as thin triangles.
void sector(PieceSink& s, float radius, float a0, float a1, Color c, int segments = 12) {
  for (int i = 0; i < segments; ++i) {
    const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
    const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec2 p[3] = {
        {0, 0}, radius * Vec2(std::cos(t0), std::sin(t0)), radius * Vec2(std::cos(t1), std::sin(t1))};
    s.piece(p, 3, c);
  }
}

// A straight stroke from a to b, `width` wide, tapering to `endWidth`.
void stroke(PieceSink& s, Vec2 a, Vec2 b, float width, Color c, float endWidth = -1) {
  const Vec2 d = b - a;
  const float length = glm::length(d);
  // Coinciding ends have no direction, and the division below would give NaN corners.
  if (length < 1e-6f) return;
  const Vec2 n = Vec2(-d.y, d.x) / length;
  // A negative `endWidth` means no taper; zero is a real value and ends the stroke in a point.
  const float w1 = endWidth < 0 ? width : endWidth;
  const Vec2 p[4] = {a - n * (width / 2), b - n * (w1 / 2), b + n * (w1 / 2), a + n * (width / 2)};
  s.piece(p, 4, c);
}

// Corners of `radius` times the shorter side, round whatever the aspect.
void roundedRect(PieceSink& s, float radius, float aspect, Color c) {
  // The radius is shrunk along the longer side to undo the stretch of the image. With radius 0.25
  // and aspect 2 it is (0.125, 0.25), which on a 200 by 100 image is 25 units both ways.
  const Vec2 r = aspect >= 1 ? Vec2(radius / aspect, radius) : Vec2(radius, radius * aspect);
  std::array<Vec2, kMaxPiecePoints> p;
  int n = 0;
  const Vec2 corners[4] = {{0.5f - r.x, -0.5f + r.y},
                           {0.5f - r.x, 0.5f - r.y},
                           {-0.5f + r.x, 0.5f - r.y},
                           {-0.5f + r.x, -0.5f + r.y}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= 6; ++i) {
      // Corner k sweeps the quarter turn from (k - 1) * 90 degrees, so the bottom right one runs
      // from -90 to 0. Seven points for each of four corners make 28, joined by the straight sides
      // into one outline.
      const float a = (static_cast<float>(k) - 1 + static_cast<float>(i) / 6) * kPi / 2;
      p[static_cast<std::size_t>(n++)] = corners[k] + r * Vec2(std::cos(a), std::sin(a));
    }
  s.piece(p.data(), n, c);
}

// Lines that break from the centre outward, the same each time for one seed.
void cracks(PieceSink& s, int count, float inner, float outer, float width, Color c, unsigned seed) {
  unsigned state = seed;
  // A small generator of its own, relying on unsigned wrap-around. The top 24 bits fit a float
  // exactly, so the result is at least 0 and stays below 1. Each crack draws four numbers in a
  // fixed order; adding or moving a draw changes every crack after it.
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < count; ++i) {
    // Each crack moves by at most 0.6 of its own slot, so the roots stay apart and in order. With
    // 12 cracks a slot is 30 degrees and the shift stays under 18.
    const float a = 2 * kPi * (static_cast<float>(i) + 0.6f * next()) / static_cast<float>(count);
    const float mid = inner + (outer - inner) * (0.45f + 0.2f * next());
    const float bend = (next() - 0.5f) * 0.5f;
    const Vec2 p0 = inner * Vec2(std::cos(a), std::sin(a));
    const Vec2 p1 = mid * Vec2(std::cos(a + bend * 0.3f), std::sin(a + bend * 0.3f));
    const float end = outer * (0.8f + 0.2f * next());
    const Vec2 p2 = end * Vec2(std::cos(a + bend * 0.5f), std::sin(a + bend * 0.5f));
    // The second stroke starts at the width the first ends with, so the crack narrows without a
    // step at the bend.
    stroke(s, p0, p1, width, c, width * 0.7f);
    stroke(s, p1, p2, width * 0.7f, c, width * 0.15f);
  }
}

void star(PieceSink& s, Color c) {
  Vec2 outer[5], inner[5];
  for (int i = 0; i < 5; ++i) {
    const float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
    outer[i] = 0.5f * Vec2(std::cos(a), std::sin(a));
    inner[i] = 0.2f * Vec2(std::cos(a + kPi / 5), std::sin(a + kPi / 5));
  }
  // A star is concave, so it goes out as the inner pentagon and five triangular points standing on
  // its sides.
  s.piece(inner, 5, c);
  for (int i = 0; i < 5; ++i) {
    // (i + 4) % 5 is the inner corner before i, wrapping from 0 to 4; the outer tip i lies halfway
    // between the two.
    const Vec2 tri[3] = {inner[(i + 4) % 5], inner[i], outer[i]};
    const Vec2 fixed[3] = {tri[0], tri[1], tri[2]};
    s.piece(fixed, 3, c);
  }
}

// A round indicator lamp in a dark bezel, lit in `glass` (tinted by the image's colour).
void lamp(PieceSink& s, Color tint, Color glass, bool lit) {
  const Color g{glass.r * tint.r, glass.g * tint.g, glass.b * tint.b, tint.a};
  ellipse(s, {0, 0}, 0.5f, shade(tint, 0.18f), 32);
  // The halo must come after the bezel and before the glass: it shows only as a faint rim between
  // radius 0.36 and 0.46.
  if (lit) ellipse(s, {0, 0}, 0.46f, shade(g, 1.0f, 0.35f), 32);
  ellipse(s, {0, 0}, 0.36f, lit ? g : shade(g, 0.35f), 32);
  ellipse(s, {-0.1f, 0.12f}, 0.12f, toward(g, Color::white(), lit ? 0.7f : 0.2f, lit ? 0.9f : 0.4f), 16);
}

using Builder = std::function<void(PieceSink&, Color, float aspect)>;

// Made on the first call and kept for the program's life, so references to it stay valid. Only the
// rounded shapes use the aspect; the others let the image stretch them.
const std::unordered_map<std::string, Builder>& catalogue() {
  static const std::unordered_map<std::string, Builder> sprites = {
      {"square",
       [](PieceSink& s, Color c, float) {
         rect(s, {-0.5f, -0.5f}, {0.5f, 0.5f}, c);
       }},
      {"roundedSquare", [](PieceSink& s, Color c, float aspect) { roundedRect(s, 0.25f, aspect, c); }},
      {"panel", [](PieceSink& s, Color c, float aspect) { roundedRect(s, 0.06f, aspect, c); }},
      {"circle",
       [](PieceSink& s, Color c, float) {
         ellipse(s, {0, 0}, 0.5f, c);
       }},
      {"ring", [](PieceSink& s, Color c, float) { arc(s, 0.42f, 0.5f, 0, 2 * kPi, c); }},
      {"knob",
       [](PieceSink& s, Color c, float) {
         ellipse(s, {0, 0}, 0.5f, shade(c, 0.55f));
         ellipse(s, {0, 0}, 0.44f, c);
         ellipse(s, {-0.08f, 0.1f}, 0.22f, toward(c, Color::white(), 0.45f));
       }},
      {"radarSweep",
       [](PieceSink& s, Color c, float) {
         // The leading edge points up; the trail fades behind a clockwise sweep.
         for (int i = 0; i < 6; ++i) {
           const float a0 = kPi / 2 + static_cast<float>(i) * 0.09f;
           // Opacity falls in equal steps from 0.55 for the wedge at the leading edge to about
           // 0.09 for the last, over a trail of 0.54 radians.
           sector(s, 0.5f, a0, a0 + 0.09f, shade(c, 1.0f, 0.55f * (1.0f - static_cast<float>(i) / 6)), 2);
         }
         stroke(s, {0, 0}, {0, 0.5f}, 0.025f, c);
       }},
      {"bulletHole",
       [](PieceSink& s, Color c, float) {
         // A hole through the glass, the world seen through it: radial cracks, broken rings of
         // cracks around them, a frosted band of crushed glass and a dark torn edge.
         cracks(s, 11, 0.09f, 0.5f, 0.022f, toward(c, Color::white(), 0.6f, 0.85f), 7u);
         for (int ring = 0; ring < 2; ++ring) {
           const float r = 0.2f + 0.12f * static_cast<float>(ring);
           for (int i = 0; i < 7; ++i) {
             // Seven arcs of 0.55 radians stand about 0.9 apart, which leaves the gaps; the second
             // ring is turned by 0.4 so that its gaps do not line up with the first's.
             const float a = 2 * kPi * static_cast<float>(i) / 7 + 0.4f * static_cast<float>(ring);
             arc(s, r, r + 0.012f, a, a + 0.55f, toward(c, Color::white(), 0.7f, 0.6f), 5);
           }
         }
         // Drawn after the cracks to cover their roots at 0.09. Nothing is drawn inside radius
         // 0.065, which keeps the hole open.
         arc(s, 0.075f, 0.15f, 0, 2 * kPi, toward(c, Color::white(), 0.8f, 0.45f), 24);
         arc(s, 0.065f, 0.08f, 0, 2 * kPi, shade(c, 0.25f, 0.75f), 24);
       }},
      {"crack",
       [](PieceSink& s, Color c, float) {
         cracks(s, 12, 0.0f, 0.5f, 0.02f, c, 11u);
         for (int ring = 1; ring <= 2; ++ring)
           for (int i = 0; i < 12; i += 2) {
             const float r = 0.15f * static_cast<float>(ring);
             const float a = 2 * kPi * static_cast<float>(i) / 12 + 0.2f * static_cast<float>(ring);
             stroke(s, r * Vec2(std::cos(a), std::sin(a)), r * Vec2(std::cos(a + 0.45f), std::sin(a + 0.45f)),
                    0.012f, c);
           }
       }},
      {"glass",
       [](PieceSink& s, Color c, float) {
         rect(s, {-0.5f, -0.5f}, {0.5f, 0.5f}, shade(c, 1.0f, 0.35f));
         stroke(s, {-0.45f, 0.05f}, {-0.05f, 0.45f}, 0.06f, toward(c, Color::white(), 0.8f, 0.5f));
         stroke(s, {-0.3f, -0.05f}, {0.1f, 0.35f}, 0.025f, toward(c, Color::white(), 0.8f, 0.4f));
       }},
      {"triangle",
       [](PieceSink& s, Color c, float) {
         const Vec2 p[3] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
         s.piece(p, 3, c);
       }},
      {"arrow",
       [](PieceSink& s, Color c, float) {
         const Vec2 head[3] = {{-0.5f, 0.0f}, {0.5f, 0.0f}, {0, 0.5f}};
         s.piece(head, 3, c);
         rect(s, {-0.18f, -0.5f}, {0.18f, 0.0f}, c);
       }},
      {"cross",
       [](PieceSink& s, Color c, float) {
         // The bars' corners stay inside the square.
         stroke(s, {-0.38f, -0.38f}, {0.38f, 0.38f}, 0.16f, c);
         stroke(s, {-0.38f, 0.38f}, {0.38f, -0.38f}, 0.16f, c);
       }},
      {"plus",
       [](PieceSink& s, Color c, float) {
         rect(s, {-0.5f, -0.1f}, {0.5f, 0.1f}, c);
         // The upright is split around the crossbar so that no area is covered twice, which would
         // show as a denser centre in a see-through colour.
         rect(s, {-0.1f, -0.5f}, {0.1f, -0.1f}, c);
         rect(s, {-0.1f, 0.1f}, {0.1f, 0.5f}, c);
       }},
      {"star", [](PieceSink& s, Color c, float) { star(s, c); }},
      {"diamond",
       [](PieceSink& s, Color c, float) {
         const Vec2 p[4] = {{0, -0.5f}, {0.5f, 0}, {0, 0.5f}, {-0.5f, 0}};
         s.piece(p, 4, c);
       }},
      {"heart",
       [](PieceSink& s, Color c, float) {
         ellipse(s, {-0.22f, 0.2f}, 0.25f, c, 24);
         ellipse(s, {0.22f, 0.2f}, 0.25f, c, 24);
         const Vec2 p[4] = {{-0.45f, 0.1f}, {0, -0.5f}, {0.45f, 0.1f}, {0, 0.3f}};
         s.piece(p, 4, c);
       }},
      {"lampOn",
       [](PieceSink& s, Color c, float) {
         lamp(s, c, {0.25f, 1.0f, 0.35f, 1}, true);
       }},
      {"lampRed",
       [](PieceSink& s, Color c, float) {
         lamp(s, c, {1.0f, 0.22f, 0.15f, 1}, true);
       }},
      {"lampOff",
       [](PieceSink& s, Color c, float) {
         lamp(s, c, {0.55f, 0.6f, 0.65f, 1}, false);
       }},
      {"bar",
       [](PieceSink& s, Color c, float) {
         rect(s, {-0.5f, -0.5f}, {0.5f, 0.5f}, shade(c, 0.35f, 0.8f));
         rect(s, {-0.46f, -0.3f}, {0.46f, 0.3f}, c);
       }},
  };
  return sprites;
}

}  // namespace

bool isKnownSprite(std::string_view name) {
  return catalogue().count(std::string(name)) > 0;
}

void buildSprite(std::string_view name, Color color, PieceSink& sink, float aspect) {
  const auto& sprites = catalogue();
  auto it = sprites.find(std::string(name));
  // An unknown name draws a plain square, so "square" must stay in the catalogue. Callers that
  // need to tell the difference ask isKnownSprite.
  if (it == sprites.end()) it = sprites.find("square");
  // A zero, negative or NaN aspect becomes 1, which keeps roundedRect from dividing by zero.
  it->second(sink, color, aspect > 0 ? aspect : 1.0f);
}

// Keeps the part of a convex polygon where dot(normal, p) <= limit and returns its point count, 0
// if nothing is left. `out` needs room for count + 1 points and must not be `in`, which is still
// being read while points are written.
int clipHalfPlane(const Vec2* in, int count, Vec2 normal, float limit, Vec2* out) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 a = in[i], b = in[(i + 1) % count];
    const float da = glm::dot(normal, a) - limit, db = glm::dot(normal, b) - limit;
    if (da <= 0) out[n++] = a;
    // Only an edge with ends strictly on opposite sides adds a crossing, so a corner on the line
    // is not written twice. For an edge from x = -0.5 to 0.5 cut at x <= 0, da is -0.5 and db 0.5,
    // giving the fraction 0.5 and the point x = 0.
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) out[n++] = a + (b - a) * (da / (da - db));
  }
  return n;
}

}  // namespace torreta::sprites
