#pragma once
// The real game scene "juego", headless, with real physics, played as a player would: the
// turret is aimed by setting its rotation and the barrels' elevation, and fired by holding the
// "BtnDisparo" button.

#include <cmath>
#include <map>
#include <vector>

#include "enemies/Enemigo.h"
#include "game/ComunJuego.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"
#include "scenes/JuegoScene.h"
#include "support/SceneFixture.h"
#include "turret/torretaN.h"

namespace testing_support {

class CombatPlayFixture : public SceneFixture {
 public:
  static constexpr float kShellSpeed = 100.0f;

  void load() { build(torreta::buildJuego, "juego"); }

  torreta::ComunJuego& comun() { return *scene().find("comunJuego")->get<torreta::ComunJuego>(); }
  engine::SceneObject& turret() { return *scene().find("torreta"); }
  engine::SceneObject& cannon() { return *scene().find("cañones"); }
  engine::Button& fireButton() { return *scene().find("BtnDisparo")->get<engine::Button>(); }

  std::vector<torreta::Enemigo*> planes() {
    std::vector<torreta::Enemigo*> out;
    for (engine::SceneObject* o : scene().findAllWithTag("enemigo"))
      if (auto* e = o->get<torreta::Enemigo>()) out.push_back(e);
    return out;
  }

  // One frame of a player who aims ahead of the nearest flying plane and holds the fire button
  // while the shot is a fair one (close enough, within the barrels' elevation).
  void aimAndFire(float range = 110) {
    torreta::Enemigo* target = nearestFlyingPlane();
    bool fire = false;
    if (target) {
      const engine::Vec3 muzzle = cannon().position();
      const engine::Vec3 now = target->object().position();
      auto& last = lastSeen_[target->object().id()];
      const engine::Vec3 velocity =
          seen_.count(target->object().id()) ? (now - last) / kFrame : engine::Vec3{0};
      seen_[target->object().id()] = true;
      last = now;
      engine::Vec3 aim = now;
      for (int i = 0; i < 4; ++i) aim = now + velocity * (glm::distance(aim, muzzle) / kShellSpeed + kFrame);
      const engine::Vec3 d = aim - muzzle;
      const float flat = std::sqrt(d.x * d.x + d.z * d.z);
      const float elevation = glm::degrees(std::atan2(d.y, flat));
      turret().setEuler({0, glm::degrees(std::atan2(d.x, d.z)), 0});
      cannon().setLocalEuler({-elevation, 0, 0});
      fire = glm::length(d) < range && elevation > 0 && elevation < 27;
    }
    if (fire && !fireButton().pressed()) fireButton().press();
    if (!fire && fireButton().pressed()) fireButton().release();
    frames(1);
  }

  torreta::Enemigo* nearestFlyingPlane() {
    torreta::Enemigo* best = nullptr;
    float bestDistance = 1e9f;
    for (torreta::Enemigo* e : planes()) {
      const float d = glm::length(e->object().position());
      if (e->para == 0 && d < bestDistance) {
        best = e;
        bestDistance = d;
      }
    }
    return best;
  }

 private:
  std::map<std::uint64_t, engine::Vec3> lastSeen_;
  std::map<std::uint64_t, bool> seen_;
};

}  // namespace testing_support
