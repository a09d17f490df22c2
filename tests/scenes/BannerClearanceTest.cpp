// The house banner must never lie over anything the player presses (the joystick, the fire
// button, the menus' buttons), nor over the panels that cover the screen and the end-of-game
// glass.

#include <gtest/gtest.h>

#include <functional>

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

// Every image of a modal panel, and of the glass a lost game shows, that reaches the strip's
// rectangle is drawn after the strip: the banner never shows over them.
TEST(BannerClearance, ModalPanelsAndTheEndOfGameGlassLieOverTheBanner) {
  struct Case {
    const char* scene;
    const char* root;
  };
  const Case cases[] = {{torreta::kSceneGame, "FondoAudOpciones"},
                        {torreta::kSceneGame, "btnFinJuego"},
                        {torreta::kSceneMenu, "Privacidad"},
                        {torreta::kSceneMenu, "PanelSalonFama"},
                        {torreta::kSceneMenu, "PanelInvitacion"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.root);
    engine::Engine engine;
    torreta::registerScenes(engine);
    if (!engine.hasScene(c.scene)) continue;
    engine.loadSceneNow(c.scene);
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60);
    const engine::SceneObject* strip = engine.scene().find("FranjaBanner");
    engine::SceneObject* root = engine.scene().find(c.root);
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(root, nullptr);
    const engine::Image& banner = *strip->get<engine::Image>();
    int reaching = 0;
    const std::function<void(const engine::SceneObject&)> visit = [&](const engine::SceneObject& o) {
      const engine::Image* image = o.get<engine::Image>();
      if (image && image->canvas() && overlap(banner.canvasRect(), image->canvasRect())) {
        ++reaching;
        EXPECT_GT(image->canvas()->sortOrder, banner.canvas()->sortOrder) << o.name();
      }
      for (const engine::SceneObject* child : o.children()) visit(*child);
    };
    visit(*root);
    EXPECT_GT(reaching, 0) << "nothing of it reaches the strip";
  }
}

}  // namespace
