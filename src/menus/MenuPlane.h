#pragma once
// The plane that circles behind the main menu: its right wing, left wing and body made of
// pieces with kinematic rigid bodies (they fall apart when the menu blows the plane up; the
// propeller is one of the body's), the engine's sound and an inactive explosion. Every piece wears one
// material, whose texture is one of the two liveries.

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace torreta {

struct MenuPlane {
  engine::SceneObject* avion = nullptr;
  engine::SceneObject* elice = nullptr;
  engine::MaterialRef material;
  std::vector<engine::TextureRef> liveries;  // olive camouflage, red and white
};

// The plane "avion" as a child of `pivot`, `radius` out along its x axis and flying along its
// z axis, so that turning the pivot about the vertical sends it round.
MenuPlane buildMenuPlane(engine::SceneObject& pivot, float radius);

// The two liveries.
std::vector<engine::TextureRef> menuPlaneLiveries();

}  // namespace torreta
