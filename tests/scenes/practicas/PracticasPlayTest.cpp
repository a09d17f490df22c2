// The real practice range played headless: the turret steered with the joystick to lead a
// circling target, the fire button held while the barrels are on it, real shells bringing the
// targets down until the range sends the player back to the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "base/SettingsKeys.h"
#include "practice/AvionPruebasN.h"
#include "scenes/juego/JuegoPlay.h"
#include "support/Marksman.h"

namespace {

using engine::Vec3;
using juego_play::Play;
using torreta::AvionPruebasN;

class Range : public Play {
 public:
  Range() : Play({}, torreta::kScenePractice) {}

  // Collected afresh for each frame, since a target may be gone after the next one: use the
  // pointers before stepping the scene again. Planes whose morirOn is no longer 1 are left out, so
  // the player does not aim at them.
  std::vector<AvionPruebasN*> flying() {
    std::vector<AvionPruebasN*> out;
    for (const auto& o : scene().objects())
      if (!o->removed())
        if (auto* plane = o->get<AvionPruebasN>(); plane && plane->started() && plane->morirOn == 1)
          out.push_back(plane);
    return out;
  }
  // One frame of a player chasing `plane`.
  void chase(const AvionPruebasN& plane) {
    // speed times direccion gives the signed turning rate that decide() expects, positive toward
    // +x.
    const testing_support::Aim aim =
        marksman_.decide(plane.object().position(), static_cast<float>(plane.speed * plane.direccion),
                         heading(), elevation(), disparo().municionCount);
    joystickTo(aim.x, aim.y);
    // Button events are sent only when the wish to fire changes, so each press is matched by one
    // release.
    if (aim.fire && !firing_) press("BtnDisparo");
    if (!aim.fire && firing_) release("BtnDisparo");
    firing_ = aim.fire;
    frames(1);
  }
  // With no target in the air chase() is not called, so a held button has to be let go here.
  void ceaseFire() {
    if (firing_) release("BtnDisparo");
    firing_ = false;
  }

 private:
  testing_support::Marksman marksman_;
  bool firing_ = false;
};

TEST(PracticasPlay, RealShellsBringTwentyTargetsDownAndTheRangeReturnsToTheMenu) {
  Range range;
  ASSERT_EQ(range.text("TexEnemigo"), "20");
  range.joystickDown();
  std::set<std::uint64_t> seen;
  int mostInTheAir = 0;
  // The cap is 14400 frames, 240 seconds at sixty a second, so a range that never ends fails the
  // scene check below instead of hanging.
  for (int frame = 0; frame < 60 * 240 && range.engine().activeSceneName() == torreta::kScenePractice;
       ++frame) {
    std::vector<AvionPruebasN*> targets = range.flying();
    // Ids are kept rather than pointers, as a later target could be given the address of a removed
    // one.
    for (AvionPruebasN* t : targets) seen.insert(t->object().id());
    mostInTheAir = std::max(mostInTheAir, static_cast<int>(targets.size()));
    if (targets.empty()) {
      range.ceaseFire();
      range.frames(1);
      continue;
    }
    // The nearest in bearing to where the barrels point.
    const auto bearingOff = [&](const AvionPruebasN* t) {
      // Bearing 0 is +z and 90 is +x. Wrapping keeps the difference short: bearing 175 against
      // heading -175 gives 350, then -10, so 10 degrees off.
      const Vec3 p = t->object().position();
      return std::abs(testing_support::wrap180(glm::degrees(std::atan2(p.x, p.z)) - range.heading()));
    };
    range.chase(**std::min_element(targets.begin(), targets.end(),
                                   [&](auto* a, auto* b) { return bearingOff(a) < bearingOff(b); }));
  }
  EXPECT_EQ(range.engine().activeSceneName(), torreta::kSceneMenu) << range.text("TexEnemigo") << " left";
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_EQ(mostInTheAir, 4);
}

TEST(PracticasPlay, ThePauseMenusRestartsDoNothingInTheRange) {
  Range range;
  range.tap("BtnPausa");
  ASSERT_EQ(range.torre().btnPausaOnOff, 1);
  range.tap("BtnReinicioMenu");
  range.tap("BtnReinicio");
  range.tap("BtnReinicioMenu");
  range.tap("BtnReinicio");
  // Leaves time for a delayed scene load to show itself before the checks.
  range.seconds(7);
  EXPECT_EQ(range.engine().activeSceneName(), torreta::kScenePractice) << "no game scene is loaded";
  EXPECT_EQ(range.comun().nivel(), 0) << "no level is started";
  EXPECT_TRUE(range.scene().findAllWithTag("enemigo").empty());
  EXPECT_EQ(range.text("TexEnemigo"), "20");
  EXPECT_EQ(range.engine().settings().getInt(torreta::keys::kPublicidad), 0)
      << "no advertisement is asked for";
}

}  // namespace
