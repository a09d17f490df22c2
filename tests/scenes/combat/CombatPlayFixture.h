#pragma once
// The real game scene "juego", headless, with real physics, played as a player would: the
// turret is aimed by setting its rotation and the barrels' elevation, and fired by holding the
// "BtnDisparo" button.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "enemies/AvionEnemigosDerIzqN.h"
#include "enemies/Bomba.h"
#include "enemies/Enemigo.h"
#include "enemies/Enemigo10.h"
#include "game/ComunJuego.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"
#include "scenes/JuegoScene.h"
#include "support/SceneFixture.h"
#include "turret/Disparo.h"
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

  // One frame of a player who aims ahead of the most pressing target (the nearest falling bomb,
  // else the nearest aircraft still flying) and holds the fire button while the shot is a fair
  // one (close enough, within the barrels' elevation).
  void aimAndFire(float range = 110) {
    engine::SceneObject* target = mostPressingTarget();
    bool fire = false;
    if (target) {
      const engine::Vec3 muzzle = cannon().position();
      const engine::Vec3 now = target->position();
      auto& last = lastSeen_[target->id()];
      const engine::Vec3 velocity = seen_.count(target->id()) ? (now - last) / kFrame : engine::Vec3{0};
      seen_[target->id()] = true;
      last = now;
      engine::Vec3 aim = now;
      for (int i = 0; i < 4; ++i) aim = now + velocity * (glm::distance(aim, muzzle) / kShellSpeed + kFrame);
      const engine::Vec3 d = aim - muzzle;
      const float flat = std::sqrt(d.x * d.x + d.z * d.z);
      const float elevation = glm::degrees(std::atan2(d.y, flat));
      turret().setEuler({0, glm::degrees(std::atan2(d.x, d.z)), 0});
      cannon().setLocalEuler({-elevation, 0, 0});
      // Side bombers circle up to 129 out, steadily: worth a longer shot.
      const float reach = target->get<torreta::AvionEnemigosDerIzqN>() ? std::max(range, 140.0f) : range;
      fire = glm::length(d) < reach && elevation > 0 && elevation < 27;
    }
    // An empty magazine refills, a round every 0.2 s, only while the button is up: let go
    // until it holds a good burst again, unless a bomb is about to reach the cabin.
    torreta::Disparo& cannonFire = *cannon().getInChildren<torreta::Disparo>();
    if (cannonFire.municionCount == 0) reloading_ = true;
    const bool bombClose = target && isBomb(*target) && glm::length(target->position()) < 30;
    if (cannonFire.municionCount >= std::min(cannonFire.sumaBalas, 40) || bombClose) reloading_ = false;
    fire = fire && !reloading_;
    if (fire && !fireButton().pressed()) fireButton().press();
    if (!fire && fireButton().pressed()) fireButton().release();
    frames(1);
  }

  // Planes broken up and side bombers brought down since the last call, each counted once.
  int newlyDowned(std::set<std::uint64_t>& seen) {
    int downed = 0;
    for (engine::SceneObject* o : scene().findAllWithTag("enemigo")) {
      const auto* e = o->get<torreta::Enemigo>();
      const auto* s = o->get<torreta::AvionEnemigosDerIzqN>();
      if (((e && e->para == 1) || (s && s->morirOn == 0)) && seen.insert(o->id()).second) ++downed;
    }
    return downed;
  }

  // Bombs on their way to the cabin come first; then planes, side bombers and the boss.
  engine::SceneObject* mostPressingTarget() {
    std::vector<engine::SceneObject*> bombs;
    for (engine::SceneObject* o : scene().findAllWithTag("bomba"))
      if (auto* b = o->get<torreta::Bomba>(); b && b->solTarBomba == 1) bombs.push_back(o);
    for (const char* tag : {"bomba10", "bombaIzqDer"})
      for (engine::SceneObject* o : scene().findAllWithTag(tag)) bombs.push_back(o);
    if (engine::SceneObject* bomb = nearest(bombs)) return bomb;
    std::vector<engine::SceneObject*> aircraft;
    for (engine::SceneObject* o : scene().findAllWithTag("enemigo")) {
      if (auto* e = o->get<torreta::Enemigo>(); e && e->para == 0) aircraft.push_back(o);
      if (auto* s = o->get<torreta::AvionEnemigosDerIzqN>(); s && s->morirOn == 1) aircraft.push_back(o);
    }
    for (engine::SceneObject* o : scene().findAllWithTag("enemigo10"))
      if (auto* boss = o->get<torreta::Enemigo10>(); boss && boss->energiaCoun >= 1) aircraft.push_back(o);
    return nearest(aircraft);
  }

  static bool isBomb(const engine::SceneObject& o) {
    return o.hasTag("bomba") || o.hasTag("bomba10") || o.hasTag("bombaIzqDer");
  }

  static engine::SceneObject* nearest(const std::vector<engine::SceneObject*>& candidates) {
    engine::SceneObject* best = nullptr;
    float bestDistance = 1e9f;
    for (engine::SceneObject* o : candidates) {
      const float d = glm::length(o->position());
      if (d < bestDistance) {
        best = o;
        bestDistance = d;
      }
    }
    return best;
  }

 private:
  bool reloading_ = false;
  std::map<std::uint64_t, engine::Vec3> lastSeen_;
  std::map<std::uint64_t, bool> seen_;
};

}  // namespace testing_support
