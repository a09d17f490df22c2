#pragma once
// The combat fixture with the game's real plane template, copied at a chosen spot with forced
// set-up draws, and the plane's parts at hand.

#include "enemies/CombatFixture.h"
#include "enemies/Enemigo.h"
#include "enemies/EnemyPlane.h"
#include "enemies/Rayo.h"
#include "platform/animation/Animation.h"
#include "platform/core/Random.h"
#include "platform/physics/Collision.h"

namespace testing_support {

// The draws a plane makes as it starts, in the order it makes them.
struct PlaneDraws {
  int posiInicio = 0;  // 0..9; above 5 the plane starts in the opposite corner
  int posiZ = 100;
  int posiX = 100;
  int posiY = 30;
  int alaAoB = 0;  // 0..9: which wing falls off first
};

class PlaneFixture : public CombatFixture {
 public:
  // Spawns plane A (or B) and starts it with `draws` forced.
  torreta::Enemigo& spawn(PlaneDraws draws = {}, bool planeB = false) {
    static const torreta::PlaneSounds sounds{testClip("motor", 1), testClip("cae"), testClip("ataque"),
                                             testClip("explota"), testClip("bombaCae", 3)};
    const engine::Template t =
        torreta::makePlaneTemplate(planeB ? torreta::planeTemplateB() : torreta::planeTemplateA(), sounds);
    engine::SceneObject& root = scene().instantiate(t);
    engine().random().force({static_cast<double>(draws.posiInicio), static_cast<double>(draws.posiZ),
                             static_cast<double>(draws.posiX), static_cast<double>(draws.posiY),
                             static_cast<double>(draws.alaAoB)});
    frames(1);
    plane = root.get<torreta::Enemigo>();
    return *plane;
  }

  // Moves the started plane to `at`, facing along `heading` degrees of yaw.
  void place(engine::Vec3 at, float heading = 0) {
    plane->object().setPosition(at);
    plane->object().setEuler({0, heading, 0});
  }

  torreta::Rayo& sensor() {
    return *plane->object().findChild(torreta::planeParts::kRayo)->get<torreta::Rayo>();
  }
  engine::Animation& clips() { return *plane->animaAvion->get<engine::Animation>(); }
  // One collision with a player's shell, as the physics would report it.
  void shellHit() {
    engine::SceneObject& shell = scene().create("bala(Clone)");
    shell.setTag("bala");
    engine::Collision c;
    c.other = &shell;
    plane->onCollisionEnter(c);
  }

  engine::Ref<torreta::Enemigo> plane;
};

}  // namespace testing_support
