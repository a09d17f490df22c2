/*
 * Builds the advertisement views as trees of scene objects. Both builders start from
 * `screenCanvas`, hang images, texts and buttons below it with `place`, and return the root, which
 * the caller keeps to take the view down. Positions are offsets from the parent's centre, with y
 * upwards, in the units of a 1280 by 720 canvas.
 */
#include "platform/ads/HouseAdViews.h"

#include <string>
#include <utility>

#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace engine::ads {
namespace {

SceneObject& place(Scene& scene, SceneObject& parent, const char* name, Vec2 at) {
  SceneObject& o = scene.create(name, &parent);
  o.setLocalPosition({at.x, at.y, 0});
  return o;
}

Image& addImage(SceneObject& o, Vec2 size, Color color, const char* sprite) {
  auto& image = o.add<Image>();
  image.size = size;
  image.color = color;
  image.sprite = sprite;
  return image;
}

Text& addText(Scene& scene, SceneObject& parent, const char* name, Vec2 at, Vec2 size, float fontSize,
              std::string text, Color color = Color::white()) {
  auto& label = place(scene, parent, name, at).add<Text>();
  label.size = size;
  label.fontSize = fontSize;
  label.text = std::move(text);
  label.color = color;
  return label;
}

// The image and the button share one size, so the area that reacts is the area drawn. The caption
// is a child object, inset by 8 units at each side and 4 above and below.
void addButton(Scene& scene, SceneObject& parent, const char* name, Vec2 at, Vec2 size, Color color,
               const std::string& caption, std::function<void()> onClick) {
  SceneObject& o = place(scene, parent, name, at);
  addImage(o, size, color, "roundedSquare");
  auto& button = o.add<Button>();
  button.size = size;
  button.onClick = std::move(onClick);
  addText(scene, o, "Texto", {0, 0}, {size.x - 16, size.y - 8}, 32, caption);
}

SceneObject& screenCanvas(Scene& scene, const char* name, int sortOrder) {
  SceneObject& root = scene.create(name);
  auto& canvas = root.add<Canvas>();
  canvas.referenceResolution = {1280, 720};
  canvas.sortOrder = sortOrder;
  return root;
}

}  // namespace

// `onVisit` also chooses the layout: when it is empty, as for a card without an address or visit
// label, the close button stands alone in the middle.
SceneObject& buildHouseCard(Scene& scene, const HouseCard& card, bool spanish, std::function<void()> onClose,
                            std::function<void()> onVisit) {
  SceneObject& root = screenCanvas(scene, kCardObject, kCardSortOrder);
  // Far larger than any window's spare width or height, so that the scene never shows.
  auto& backdrop = addImage(place(scene, root, "FondoAnuncio", {0, 0}), {8000, 8000},
                            {0.03f, 0.04f, 0.08f, 0.96f}, "square");
  backdrop.raycastTarget = true;

  SceneObject& panel = place(scene, root, "TarjetaAnuncio", {0, 0});
  addImage(panel, {900, 560}, {0.12f, 0.15f, 0.22f, 1}, "panel");
  addImage(place(scene, panel, "FranjaAnuncio", {0, 230}), {900, 12}, card.accent, "square");
  // The rows are stacked by hand within the panel's -280 to 280: the title spans 120 to 210, the
  // body -100 to 120 and the buttons -240 to -160. Making one taller means moving its neighbours.
  addText(scene, panel, "TituloAnuncio", {0, 165}, {840, 90}, 64, card.title, card.accent);
  addText(scene, panel, "TextoAnuncio", {0, 10}, {800, 220}, 34, card.body);
  // A child of the root rather than the panel; the offsets agree only because the panel sits at 0,
  // 0.
  addText(scene, root, "EtiquetaAnuncio", {-390, 257}, {140, 30}, 20, spanish ? "ANUNCIO" : "AD",
          {1, 1, 1, 0.6f});

  const Color closeColor{0.25f, 0.3f, 0.4f, 1};
  if (onVisit) {
    addButton(scene, panel, kCardVisitButton, {-150, -200}, {260, 80}, card.accent, card.visitLabel,
              std::move(onVisit));
    addButton(scene, panel, kCardCloseButton, {150, -200}, {260, 80}, closeColor,
              spanish ? "CERRAR" : "CLOSE", std::move(onClose));
  } else {
    addButton(scene, panel, kCardCloseButton, {0, -200}, {300, 80}, closeColor, spanish ? "CERRAR" : "CLOSE",
              std::move(onClose));
  }
  return root;
}

SceneObject& buildHouseBanner(Scene& scene, const HouseCard& card) {
  SceneObject& root = screenCanvas(scene, kBannerObject, kBannerSortOrder);
  // Half the height is added so that the lower edge meets the canvas bottom at -360: a strip 60
  // high would be centred at -330.
  SceneObject& strip = place(scene, root, "FranjaBanner", {0, -360 + kBannerHeight / 2});
  addImage(strip, {kBannerWidth, kBannerHeight}, {0.1f, 0.12f, 0.18f, 0.92f}, "panel");
  addImage(place(scene, strip, "MarcaBanner", {-kBannerWidth / 2 + 8, 0}), {8, kBannerHeight - 12},
           card.accent, "square");
  // The text box starts 26 units from the strip's left edge, clear of the accent mark, which ends
  // at 12. A card without a banner line shows its title instead.
  addText(scene, strip, "TextoBanner", {6, 0}, {kBannerWidth - 40, kBannerHeight - 8}, 26,
          card.bannerLine.empty() ? card.title : card.bannerLine);
  return root;
}

}  // namespace engine::ads
