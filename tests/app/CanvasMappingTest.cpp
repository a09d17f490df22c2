// Screen canvases fitted into the window's safe area: the reference rectangle whole, centred in
// what the notches leave, while a screen-covering overlay still reaches the window's real edges.

#include <gtest/gtest.h>

#include <string>

#include "app/view/CanvasMapping.h"

namespace app_tests {
namespace {

using engine::Vec2;
using torreta::frontend::CanvasMapping;
using torreta::frontend::Insets;
using torreta::frontend::Viewport;

constexpr Vec2 kReference{1280, 720};
constexpr float kNear = 1e-3f;

struct Case {
  std::string name;
  Viewport window;
  // Where the reference rectangle is drawn: left, top, right, bottom in pixels.
  float left, top, right, bottom;
};

TEST(CanvasMapping, TheReferenceFitsWholeAndCentredInTheSafeAreaAndOverlaysReachTheWindowEdges) {
  const float phoneScale = 390.0f / 720;  // the phone's height decides
  const float phoneWidth = 1280 * phoneScale;
  const Case cases[] = {
      {"a 16:9 desktop window", {1280, 720, {}}, 0, 0, 1280, 720},
      {"a wide screen, no notch", {2340, 1080, {}}, (2340 - 1920) / 2.0f, 0, (2340 + 1920) / 2.0f, 1080},
      {"a 4:3 tablet", {1024, 768, {}}, 0, (768 - 576) / 2.0f, 1024, (768 + 576) / 2.0f},
      {"a phone notched on the left",
       {844, 390, {47, 0, 0, 0}},
       47 + (797 - phoneWidth) / 2,
       0,
       47 + (797 + phoneWidth) / 2,
       390},
      // 16:9 less the notches on both sides: the width decides, centred between top and bottom.
      {"a 16:9 phone notched on both sides",
       {640, 360, {47, 0, 47, 20}},
       47,
       (340 - 546 * 720 / 1280.0f) / 2,
       593,
       (340 + 546 * 720 / 1280.0f) / 2},
      {"insets that leave nothing: the whole window", {400, 300, {250, 0, 250, 0}}, 0, 37.5f, 400, 262.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CanvasMapping m = CanvasMapping::fit(kReference, c.window);
    const Vec2 topLeft = m.toPixels({-640, 360}), bottomRight = m.toPixels({640, -360});
    EXPECT_NEAR(topLeft.x, c.left, kNear);
    EXPECT_NEAR(topLeft.y, c.top, kNear);
    EXPECT_NEAR(bottomRight.x, c.right, kNear);
    EXPECT_NEAR(bottomRight.y, c.bottom, kNear);
    // A pointer maps back where it was drawn.
    const Vec2 back = m.toCanvas(m.toPixels({-600, 300}));
    EXPECT_NEAR(back.x, -600, kNear);
    EXPECT_NEAR(back.y, 300, kNear);

    // The level's dimming covers the whole window, notches included; a panel inside does not grow.
    Vec2 min = kReference * -0.5f, max = kReference * 0.5f;
    m.reachWindowEdges(kReference, min, max);
    const Vec2 coverTopLeft = m.toPixels({min.x, max.y}), coverBottomRight = m.toPixels({max.x, min.y});
    EXPECT_NEAR(coverTopLeft.x, 0, kNear);
    EXPECT_NEAR(coverTopLeft.y, 0, kNear);
    EXPECT_NEAR(coverBottomRight.x, c.window.width, kNear);
    EXPECT_NEAR(coverBottomRight.y, c.window.height, kNear);
    Vec2 panelMin{-300, -200}, panelMax{300, 200};
    m.reachWindowEdges(kReference, panelMin, panelMax);
    EXPECT_EQ(panelMin, Vec2(-300, -200));
    EXPECT_EQ(panelMax, Vec2(300, 200));
  }
}

}  // namespace
}  // namespace app_tests
