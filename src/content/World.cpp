/*
 * Fills sky materials from a fixed table of colour pairs and adds the ground and sun objects to a
 * scene. makeSkies touches no scene and allocates new materials on each call, so changing one set
 * leaves another set unaltered.
 */
#include "content/World.h"

#include <memory>

#include "platform/render/Renderables.h"

namespace torreta {

using engine::Color;

namespace {

struct SkyColours {
  const char* name;
  Color zenith;
  Color horizon;
};

// Row order becomes the order of the vector makeSkies returns, so moving a row changes which sky
// an index picks.
constexpr SkyColours kSkies[] = {
    {"cieloDia", {0.22f, 0.45f, 0.85f, 1}, {0.7f, 0.82f, 0.95f, 1}},
    {"cieloTarde", {0.3f, 0.3f, 0.6f, 1}, {0.98f, 0.6f, 0.35f, 1}},
    {"cieloNublado", {0.45f, 0.5f, 0.55f, 1}, {0.75f, 0.77f, 0.8f, 1}},
    {"cieloAlba", {0.35f, 0.4f, 0.7f, 1}, {0.95f, 0.75f, 0.75f, 1}},
    {"cieloNoche", {0.04f, 0.06f, 0.18f, 1}, {0.2f, 0.25f, 0.4f, 1}},
};

}  // namespace

std::vector<engine::MaterialRef> makeSkies() {
  std::vector<engine::MaterialRef> skies;
  for (const SkyColours& s : kSkies) {
    auto material = std::make_shared<engine::Material>();
    material->name = s.name;
    material->color = s.zenith;
    material->secondary = s.horizon;
    skies.push_back(material);
  }
  return skies;
}

void buildGround(engine::Scene& scene) {
  // The ground's place; the land itself (relief, mountains, scenery) is drawn by the front end.
  scene.create("suelo");
  engine::SceneObject& sun = scene.create("sol");
  sun.setEuler({50, -30, 0});
  sun.add<engine::Light>().intensity = 1.0f;
}

}  // namespace torreta
