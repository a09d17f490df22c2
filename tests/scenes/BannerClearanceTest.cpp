// The house banner must never lie over anything the player presses: the joystick, the fire
// button, the menus' buttons.

#include <gtest/gtest.h>

#include "platform/ads/HouseAds.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"

namespace {

// Two rectangles overlap only if they do so on both axes. The comparisons are strict, so a button
// that just touches the banner's edge is allowed.
bool overlap(const engine::UiElement::Rect& a, const engine::UiElement::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(BannerClearance, TheBannerCoversNoButtonOrJoystickOfAnyScene) {
  for (const char* name : {torreta::kSceneMenu, torreta::kSceneGame, torreta::kScenePractice}) {
    SCOPED_TRACE(name);
    // Each scene gets an engine of its own, so nothing carries over from the one before.
    engine::Engine engine;
    torreta::registerScenes(engine);
    if (!engine.hasScene(name)) continue;
    engine.loadSceneNow(name);
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60);
    const engine::SceneObject* strip = engine.scene().find("FranjaBanner");
    if (!strip) continue;  // a scene without handshake buttons shows no banner
    const engine::UiElement::Rect banner = strip->get<engine::Image>()->canvasRect();
    int checked = 0;
    for (const auto& object : engine.scene().objects()) {
      for (const engine::UiElement* element :
           {static_cast<const engine::UiElement*>(object->get<engine::Button>()),
            static_cast<const engine::UiElement*>(object->get<engine::DragArea>())}) {
        // An object may have neither component, which gives null here. Elements without a canvas
        // or on a world-space one are left out.
        if (!element || !element->canvas() || element->canvas()->worldSpace) continue;
        ++checked;
        EXPECT_FALSE(overlap(banner, element->canvasRect())) << object->name();
      }
    }
    // Without this the test would pass for a scene in which no control was compared at all.
    EXPECT_GT(checked, 0);
  }
}

}  // namespace
