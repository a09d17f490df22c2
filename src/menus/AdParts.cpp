/*
 * Puts the controller on a canvas object, with its two labels as children of that canvas and wired
 * into its references.
 */
#include "menus/AdParts.h"

#include "content/UiParts.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {
namespace {

engine::Text& cornerLabel(engine::Scene& scene, engine::SceneObject& canvas, const char* name, float y) {
  engine::SceneObject& o = scene.create(name, &canvas);
  o.setLocalPosition({-470, y, 0});
  auto& label = o.add<engine::Text>();
  label.size = {320, 30};
  label.fontSize = 20;
  label.align = engine::TextAlign::Left;
  label.color = {1, 1, 1, 0.7f};
  return label;
}

}  // namespace

AdController& buildAdController(engine::Scene& scene) {
  engine::SceneObject& canvas = scene.create(kAdControllerObject);
  canvas.add<engine::Canvas>().referenceResolution = ui::kReferenceCanvas;
  auto& controller = canvas.add<AdController>();
  controller.fpsMeter = &cornerLabel(scene, canvas, kFpsMeterObject, 200);
  controller.statusText = &cornerLabel(scene, canvas, kAdStatusObject, 170);
  // The meter goes off through its flag because showFrameRate sets the label's active state each
  // frame; the status label has no flag, so its object is hidden directly.
  controller.showFpsMeter = false;
  controller.statusText->object().setActive(false);
  return controller;
}

}  // namespace torreta
