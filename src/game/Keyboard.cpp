/*
 * Lays out the name entry's keys, builds each as a solid box with a caption on its face, and draws
 * the texture for the marks left on them. The layout is computed apart from the scene objects, so
 * key positions can be had without building anything. buildKeyboard turns each spot into a key and
 * gives the controller the keyboard object and the mark template. Layout, keys and marks share the
 * measures in the header, so a change there moves them together.
 */
#include "game/Keyboard.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/SceneContract.h"
#include "game/ComunJuego.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderables.h"
#include "platform/ui/Widgets.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

namespace {

constexpr float kKeyDepth = 0.4f;
constexpr float kTopRow = 5.8f;
constexpr float kMarkSize = 0.45f;
constexpr Color kKeyColor{0.85f, 0.82f, 0.7f, 1};
constexpr Color kCommandColor{0.9f, 0.55f, 0.2f, 1};

const char* const kRows[][10] = {
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
    {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"},
    {"A", "S", "D", "F", "G", "H", "J", "K", "L", "Ñ"},
    {"Z", "X", "C", "V", "B", "N", "M", "atras", nullptr, nullptr},
};

// Centres the ten columns on x = 0: column 0 is at -4.5 * 1.2 = -5.4 and column 9 at 5.4.
float columnX(float column) {
  return (column - 4.5f) * keyboard::kPitch;
}

// Which look a texture row belongs to (0..2), or -1 between the bands. Texture v runs up from
// the bottom row; a look at offset o shows v in o .. o + band, wrapped into 0..1.
int lookAt(float v) {
  for (int look = 0; look < 3; ++look) {
    float from = keyboard::kMarkLooks[look];
    // A negative offset wraps by one: -0.135 starts at 0.865 and covers up to 1, and -0.275 covers
    // 0.725 to 0.86. The thin gap between those two bands stays transparent.
    if (from < 0) from += 1;
    if (v >= from && v < from + keyboard::kMarkLookBand) return look;
  }
  return -1;
}

// A dark hole with cracks; each look turns its cracks a different way.
engine::TextureRef markTexture() {
  constexpr int kWidth = 64;
  constexpr int kHeight = 480;
  return engine::makeTexture("prefAgujero", kWidth, kHeight, [](int x, int y) {
    // Image rows count down from the top while v runs up, hence the flip; the half samples the
    // pixel's centre.
    const float v = 1.0f - (static_cast<float>(y) + 0.5f) / kHeight;
    const int look = lookAt(v);
    if (look < 0) return Color{0, 0, 0, 0};
    float from = keyboard::kMarkLooks[look];
    if (from < 0) from += 1;
    const float u = (static_cast<float>(x) + 0.5f) / kWidth - 0.5f;
    // Like u, this runs from -0.5 to 0.5 across the band, so r is the distance from the middle of
    // the look. A band is 480 * 0.135 = 64.8 rows, close to the 64 columns, which keeps the hole
    // round.
    const float w = (v - from) / keyboard::kMarkLookBand - 0.5f;
    const float r = std::sqrt(u * u + w * w);
    if (r < 0.14f) return Color{0.05f, 0.05f, 0.05f, 1};
    const float angle = std::atan2(w, u) + 0.7f * static_cast<float>(look);
    // Cracks lie where the sine is near 1 or -1, twice per cycle: look 0 has six, look 1 eight and
    // look 2 ten.
    const float spoke = std::abs(std::sin(angle * (3.0f + static_cast<float>(look))));
    if (r < 0.48f && spoke > 0.93f) return Color{0.15f, 0.15f, 0.15f, 0.9f};
    return Color{0, 0, 0, 0};
  });
}

void addLabel(engine::Scene& scene, SceneObject& key, const std::string& caption, float width) {
  SceneObject& face = scene.create("etiqueta", &key);
  // Just in front of the key's near face, so the box does not cover the letter.
  face.setLocalPosition({0, 0, -kKeyDepth / 2 - 0.01f});
  // One world unit is 100 canvas units at this scale, which is why the text's width is the key's
  // times 100.
  face.setLocalScale({0.01f, 0.01f, 0.01f});
  face.add<engine::Canvas>().worldSpace = true;
  auto& text = face.add<engine::Text>();
  text.size = {width * 100, 100};
  // The size is in bytes: "Ñ" takes two in UTF-8 and keeps the large font, as "OK" does, while
  // "DEL" gets the small one.
  text.fontSize = caption.size() > 2 ? 34 : 70;
  text.color = Color::black();
  text.text = caption;
}

void buildKey(engine::Scene& scene, SceneObject& parent, const KeySpot& spot) {
  SceneObject& key = scene.create(spot.name, &parent);
  key.setTag(tags::kTeclado);
  key.setLocalPosition(spot.centre);
  const Vec3 size{spot.width, keyboard::kKeySize, kKeyDepth};
  key.add<engine::BoxCollider>().size = size;
  auto& look = key.add<engine::MeshRenderer>();
  // Names longer than two bytes are the commands, so "Ñ" still counts as a letter.
  const bool command = std::string(spot.name).size() > 2;
  look.mesh = engine::meshes::box(size, command ? kCommandColor : kKeyColor);
  look.sharedMaterial = std::make_shared<engine::Material>();
  // Lit from within: the dark letters read on their keys under every sky, night and low sun
  // behind the keyboard included.
  look.sharedMaterial->unlit = true;
  const std::string caption = std::string(spot.name) == "atras"     ? "DEL"
                              : std::string(spot.name) == "empezar" ? "OK"
                                                                    : spot.name;
  addLabel(scene, key, caption, spot.width);
}

}  // namespace

std::vector<KeySpot> keyboardLayout() {
  std::vector<KeySpot> spots;
  for (int row = 0; row < 4; ++row) {
    const float y = kTopRow - keyboard::kPitch * static_cast<float>(row);
    for (int column = 0; column < 10; ++column) {
      const char* name = kRows[row][column];
      if (name)
        spots.push_back(
            {name, {columnX(static_cast<float>(column)), y, keyboard::kDistance}, keyboard::kKeySize});
    }
  }
  // "empezar" takes the last two places of the bottom row.
  const float y = kTopRow - keyboard::kPitch * 3;
  // Centred at column 8.5, x = 4.8, and 2.2 wide, it spans 3.7 to 5.9, the outer edges of the keys
  // in columns 8 and 9 above.
  spots.push_back(
      {"empezar", {columnX(8.5f), y, keyboard::kDistance}, keyboard::kPitch + keyboard::kKeySize});
  return spots;
}

void buildKeyboard(engine::Scene& scene, ComunJuego& comun) {
  SceneObject& keyboardObject = scene.create("Teclado");
  for (const KeySpot& spot : keyboardLayout()) buildKey(scene, keyboardObject, spot);
  comun.tecladoOnOff = &keyboardObject;
  comun.agujero = markTemplate();
}

engine::Template markTemplate() {
  auto material = std::make_shared<engine::Material>();
  material->name = "prefAgujero";
  material->mainTexture = markTexture();
  // Shows one band's height of the texture at a time; the vertical offset picks the look.
  material->textureScale = {1, keyboard::kMarkLookBand};
  material->transparent = true;
  auto mesh = engine::meshes::quad({kMarkSize, kMarkSize}, Color::white());
  // The lambda's shared pointers keep one mesh and one material alive for all marks made from this
  // template.
  return {"prefAgujero", [material, mesh](SceneObject& root) {
            auto& r = root.add<engine::MeshRenderer>();
            r.mesh = mesh;
            r.sharedMaterial = material;
          }};
}

}  // namespace torreta
