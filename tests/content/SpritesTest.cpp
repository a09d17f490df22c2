// The code-made sprites: clipping keeps the right part of a piece, every named sprite stays in
// its unit square, and unknown names draw the whole square.

#include <gtest/gtest.h>

#include <vector>

#include "content/Sprites.h"

namespace app_tests {
namespace {

using engine::Vec2;
using torreta::sprites::buildSprite;
using torreta::sprites::clipHalfPlane;
using torreta::sprites::kMaxPiecePoints;

// Shoelace sum over consecutive corners, where the modulo joins the last point back to the first.
// The absolute value makes the winding direction irrelevant, so clipped pieces may run either way
// round.
float area(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
    a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  return std::abs(a) / 2;
}

// Copies the points of each piece into a vector of its own, so they can be checked after
// buildSprite has returned. The colour is ignored.
struct Collect : torreta::sprites::PieceSink {
  std::vector<std::vector<Vec2>> pieces;
  void piece(const Vec2* points, int count, engine::Color) override {
    pieces.emplace_back(points, points + count);
  }
};

TEST(Sprites, ClippingKeepsTheInnerSide) {
  const Vec2 square[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  Vec2 out[kMaxPiecePoints];
  struct Case {
    Vec2 normal;
    float limit;
    float area;
  };
  // The kept side is where the dot product with the normal is at most the limit. With normal (1,
  // 0) and limit -0.3, x runs from -0.5 to -0.3 and leaves an area of 0.2; limit 1.0 cuts nothing
  // and -0.6 leaves nothing.
  for (const Case& c : {Case{{1, 0}, 0.0f, 0.5f}, Case{{1, 0}, -0.3f, 0.2f}, Case{{0, 1}, 0.25f, 0.75f},
                        Case{{1, 0}, 1.0f, 1.0f}, Case{{1, 0}, -0.6f, 0.0f}}) {
    const int n = clipHalfPlane(square, 4, c.normal, c.limit, out);
    // Fewer than three points enclose no area, so such a result counts as 0.
    EXPECT_NEAR(n >= 3 ? area(std::vector<Vec2>(out, out + n)) : 0.0f, c.area, 1e-5f)
        << "normal " << c.normal.x << "," << c.normal.y << " limit " << c.limit;
  }
}

TEST(Sprites, NamedSpritesStayInTheirSquareAndUnknownNamesFillIt) {
  for (const char* name :
       {"square", "roundedSquare", "panel", "circle", "ring", "knob", "radarSweep", "bulletHole", "crack",
        "glass", "triangle", "arrow", "cross", "plus", "star", "diamond", "heart", "bar"}) {
    EXPECT_TRUE(torreta::sprites::isKnownSprite(name)) << name;
    Collect sink;
    buildSprite(name, engine::Color::white(), sink);
    EXPECT_FALSE(sink.pieces.empty()) << name;
    for (const auto& piece : sink.pieces) {
      EXPECT_LE(piece.size(), static_cast<std::size_t>(kMaxPiecePoints - 8)) << name;
      for (const Vec2& p : piece) {
        EXPECT_LE(std::abs(p.x), 0.5001f) << name;
        EXPECT_LE(std::abs(p.y), 0.5001f) << name;
      }
    }
  }
  Collect unknown;
  buildSprite("no such sprite", engine::Color::white(), unknown);
  // An assertion that stops the test, because the next line indexes the first piece.
  ASSERT_EQ(unknown.pieces.size(), 1u);
  EXPECT_NEAR(area(unknown.pieces[0]), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace app_tests
