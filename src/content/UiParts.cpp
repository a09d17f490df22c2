/*
 * Builds canvas objects by hanging widgets on scene objects: place creates the child, while
 * addImage and addText each attach one component and hand it back for further changes. addButton
 * chains the three, so its image, button and caption share one size.
 */
#include "content/UiParts.h"

#include <utility>

namespace torreta::ui {

using engine::SceneObject;

SceneObject& place(engine::Scene& scene, SceneObject& parent, const std::string& name, engine::Vec2 at) {
  SceneObject& o = scene.create(name, &parent);
  o.setLocalPosition({at.x, at.y, 0});
  return o;
}

engine::Image& addImage(SceneObject& o, engine::Vec2 size, engine::Color color, const char* sprite) {
  auto& image = o.add<engine::Image>();
  image.size = size;
  image.color = color;
  image.sprite = sprite;
  return image;
}

engine::Text& addText(SceneObject& o, engine::Vec2 size, float fontSize, std::string text) {
  auto& label = o.add<engine::Text>();
  label.size = size;
  label.fontSize = fontSize;
  label.text = std::move(text);
  return label;
}

engine::Button& addButton(engine::Scene& scene, SceneObject& parent, const std::string& name, engine::Vec2 at,
                          engine::Vec2 size, const std::string& caption) {
  SceneObject& o = place(scene, parent, name, at);
  addImage(o, size, {0.15f, 0.2f, 0.28f, 0.9f}, "roundedSquare");
  auto& button = o.add<engine::Button>();
  button.size = size;
  // The caption sits at the button's own origin with the button's full size; an empty one creates
  // no child at all.
  if (!caption.empty()) addText(place(scene, o, "texto", {0, 0}), size, 30, caption);
  return button;
}

}  // namespace torreta::ui
