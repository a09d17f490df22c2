#pragma once
// The plane that circles over the main menu: a fighter in one of the two liveries, flying a
// wide banked circle ahead of the camera with its engine droning, so the menu has a sky and a
// sound of its own. Its engine sounds at the players' plane-engine volume.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace torreta {

class MenuFlyby : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 9.0f;  // one circle in 40 s
  static constexpr float kPropellerSpeed = 1500.0f;

  engine::Ref<engine::SceneObject> elice;

  void onStart() override;
  void onUpdate() override;
};

// The pivot "VueloMenu" ahead of the camera of "inicio", with the plane on its rim; `livery` 0 or 1
// picks the olive or the steel plane.
void buildMenuFlyby(engine::Scene& scene, int livery);

}  // namespace torreta
