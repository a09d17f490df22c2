#pragma once
// Small helpers the builders share to lay out screen and world canvases: a placed child, an
// image, a label and a captioned button, in canvas units.

#include <string>

#include "platform/ads/HouseAdViews.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace torreta::ui {

// The sort order of screen canvases drawn over the house banner strip at the bottom: panels
// that cover the screen until closed or answered, and the end-of-game glass. The house card
// still lies over them.
inline constexpr int kOverBannerOrder = engine::ads::kBannerSortOrder + 10;

// The sort order of the demo's caption, which covers the whole screen while the bot plays: over
// every panel of the game, level with the house card (equal orders draw in build order).
inline constexpr int kDemoCaptionOrder = engine::ads::kCardSortOrder;

// The size every screen canvas of the game is laid out in, in canvas units (the engine's default
// reference resolution): a backdrop this size covers the whole screen.
inline constexpr engine::Vec2 kReferenceCanvas{1280, 720};

// A new child of `parent` at local canvas position `at`.
engine::SceneObject& place(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                           engine::Vec2 at);
engine::Image& addImage(engine::SceneObject& object, engine::Vec2 size, engine::Color color,
                        const char* sprite = "square");
engine::Text& addText(engine::SceneObject& object, engine::Vec2 size, float fontSize, std::string text = "");
// A rounded button named `name` with, when `caption` is not empty, a label child "texto".
engine::Button& addButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                          engine::Vec2 at, engine::Vec2 size, const std::string& caption);

}  // namespace torreta::ui
