// The real game scene played headless with real physics: the planes' cycle, their gunfire at
// the cabin, lives and cracked glass, the end of a game, and levels won with real shots.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/SettingsKeys.h"
#include "game/BotonFinJuego.h"
#include "platform/animation/Animator.h"
#include "platform/store/SettingsStore.h"
#include "scenes/combat/CombatPlayFixture.h"

namespace {

using testing_support::CombatPlayFixture;
using torreta::Enemigo;

// Length in seconds of the level banner that comes before the first plane. The tests wait 0.1 s
// more, so they look just after the plane is out and not on the edge.
constexpr float kBanner = 5.0f;

// The three values of inteligencia that count as a way back. The flight test demands one of them
// as the first change after entry state 0; after break-away state 3 it also accepts a direct 2.
bool returning(int state) {
  return state == 1 || state == 4 || state == 5;
}

// A disabled pane counts as broken, so whole glass gives 0.
int brokenPanes(const torreta::BotonFinJuego& panel) {
  int broken = 0;
  for (const auto& pane : panel.agujeros) broken += pane->enabled() ? 0 : 1;
  return broken;
}

// SetUp loads the scene before the test body runs. A test that must store a setting for the load
// to find therefore builds its own CombatPlayFixture instead of using this class.
class CombatPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { f.load(); }
  int holesShown() {
    int shown = 0;
    for (engine::SceneObject* hole : f.scene().find("CristalBalas")->children()) shown += hole->activeSelf();
    return shown;
  }
  CombatPlayFixture f;
};

TEST_F(CombatPlayTest, PlanesFlyInReturnDiveFireInTheBandBreakAwayAndComeBack) {
  f.seconds(kBanner + 0.1f);
  ASSERT_EQ(f.planes().size(), 1u) << "the first plane comes after the banner";
  engine::Ref<Enemigo> plane = f.planes().front();
  // Holds the starting state and then one entry per change, so neighbours in the list always
  // differ.
  std::vector<int> states{plane->inteligencia};
  std::set<std::uint64_t> bullets;
  float lowest = 1e9f;
  float closestInEntry = 1e9f;
  engine::Vec3 firstTurn{0};
  for (int frame = 0; frame < 60 * 90 && plane; ++frame) {
    f.frames(1);
    // The plane may have gone during the frame just stepped, so the reference is tested again
    // before it is used.
    if (!plane) break;
    const engine::Vec3 at = plane->object().position();
    const float d = glm::distance(at, f.turret().position());
    lowest = std::min(lowest, at.y);
    if (plane->inteligencia == 0) closestInEntry = std::min(closestInEntry, d);
    if (plane->inteligencia != states.back()) {
      // A list of one entry means the plane was still in its first state, so this is the place
      // where its entry flight ended.
      if (states.size() == 1) firstTurn = at;
      states.push_back(plane->inteligencia);
    }
    // Both ends of the band are open: at d = 30 the muzzle object must be on, at exactly 10 or 50
    // it must be off.
    ASSERT_EQ(plane->balaSimulaDer->activeSelf(), d > 10 && d < 50)
        << "muzzle fire exactly in the band, d " << d;
    ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), 400.0f) << "the plane stays in the play area";
    // The same bullet is seen in many frames; kept by id, it counts once.
    for (engine::SceneObject* b : f.scene().findAllWithTag("balaEnemigo")) bullets.insert(b->id());
  }
  ASSERT_TRUE(plane) << "an idle turret never shoots the plane down";
  ASSERT_GE(states.size(), 6u);
  EXPECT_EQ(states[0], 0);
  EXPECT_TRUE(returning(states[1])) << "the boundary sends the plane back";
  EXPECT_GT(std::max(std::abs(firstTurn.x), std::abs(firstTurn.z)), 245.0f) << "it turns at the wall";
  // After the first return the plane cycles: return -> attack run -> break-away -> ...
  int attacks = 0;
  // Stops one short of the end, since the last state has no successor to check. An attack run
  // still under way when time is up is therefore not counted.
  for (std::size_t i = 1; i + 1 < states.size(); ++i) {
    if (states[i] == 2) {
      ++attacks;
      EXPECT_EQ(states[i + 1], 3) << "an attack run ends in a break-away";
    }
    if (states[i] == 3) {
      EXPECT_TRUE(returning(states[i + 1]) || states[i + 1] == 2);
    }
  }
  // The 90 s flown hold three gaps of 25 s, with 15 s over for the entry flight.
  EXPECT_GE(attacks, 3) << "an attack run every 20-25 s";
  EXPECT_GE(closestInEntry, 90.0f) << "the entry flight keeps away from the turret";
  EXPECT_GT(lowest, 2.0f);
  EXPECT_GE(bullets.size(), 20u) << "pairs of bullets in each attack run";
}

TEST_F(CombatPlayTest, BulletsCrackTheGlassAndTheSixthLifeEndsTheGameWithTheNameEntry) {
  std::vector<int> holesAfterLoss;
  int lives = f.comun().vida;
  const auto sixLossesOrTimeout = [&] {
    // terminaJuego is 1 while the game runs and 0 once it is lost. The limit of 72000 frames is
    // twenty minutes at 60 a second.
    for (int frame = 0; frame < 60 * 1200 && f.comun().terminaJuego == 1; ++frame) {
      f.frames(1);
      // Compares with the lives of the frame before, so the holes are read in the very frame a
      // life goes. The stored count may be updated only after this test.
      if (f.comun().vida < lives) holesAfterLoss.push_back(holesShown());
      lives = f.comun().vida;
    }
  };
  sixLossesOrTimeout();
  ASSERT_EQ(f.comun().terminaJuego, 0) << "an idle turret loses its six lives within twenty minutes";
  ASSERT_GE(holesAfterLoss.size(), 6u);
  // Holes shown after losses one to five, as running totals: the second loss adds 3 to the first
  // 3, the third adds 7. The sixth loss ends the game and is not compared.
  const std::vector<int> table{3, 6, 13, 20, 26};
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(holesAfterLoss[i], table[i]) << "loss " << i + 1;
  EXPECT_EQ(f.comun().vida, 0);
  EXPECT_TRUE(f.planes().empty());
  EXPECT_EQ(f.scene().find("PuntosRadarPadre")->childCount(), 0u);
  EXPECT_TRUE(f.comun().btnFinJuego->activeSelf());
  EXPECT_GE(f.engine().audio().playCount(f.comun().audFinJuego->name), 1);
  // Score 0 against a record of 0: a new record, so the name entry opens after 4 s.
  f.seconds(4.1f);
  EXPECT_FALSE(f.comun().btnFinJuego->activeSelf());
  const auto& panel = *f.scene().find("panelFinJuego")->get<torreta::BotonFinJuego>();
  EXPECT_EQ(panel.animNumero(), 1);
  EXPECT_EQ(brokenPanes(panel), 0) << "after a record the burst leaves the glass whole";
  ASSERT_TRUE(f.comun().tecladoOnOff);
  EXPECT_TRUE(f.comun().tecladoOnOff->activeSelf()) << "the in-world keyboard is up";
  EXPECT_EQ(f.comun().scrComun->btnFinOnOff, 1);
}

TEST_F(CombatPlayTest, EveryEnemyBulletEndsAtTheTurretOrTheBoundary) {
  std::map<std::uint64_t, double> firstSeen;
  double oldest = 0;
  for (int frame = 0; frame < 60 * 180; ++frame) {
    f.frames(1);
    const double now = f.engine().time().now();
    for (engine::SceneObject* b : f.scene().findAllWithTag("balaEnemigo")) {
      // emplace leaves an id that is already there untouched and returns its entry, so born stays
      // the time of the first sighting. A bullet first seen at 10 s and still there at 13 s gives
      // an age of 3.
      const double born = firstSeen.emplace(b->id(), now).first->second;
      oldest = std::max(oldest, now - born);
    }
  }
  EXPECT_GT(firstSeen.size(), 50u);
  EXPECT_LT(oldest, 20.0) << "at 50 units/s a bullet crosses the play area in well under 20 s";
}

TEST(CombatPlayRestartTest, BelowTheRecordTheCannonStopsAndTheButtonRestartsTheLevel) {
  CombatPlayFixture f;
  // Stored before load(), so the scene already starts with a record that the idle turret's score
  // has to beat.
  f.engine().settings().setInt(torreta::keys::kSaveRecor, 1000);
  f.load();
  for (int frame = 0; frame < 60 * 1200 && f.comun().terminaJuego == 1; ++frame) {
    // Fire is held from the last life on, so the game ends with the button down. The pressed()
    // test keeps it to a single press.
    if (f.comun().vida == 1 && !f.fireButton().pressed()) f.fireButton().press();
    f.frames(1);
  }
  ASSERT_EQ(f.comun().terminaJuego, 0);
  EXPECT_TRUE(f.fireButton().pressed());
  // The button is still down here, so it is the end of the game and not a release that stops the
  // cannon.
  EXPECT_FALSE(f.turret().get<engine::Animator>()->getBool("disparo")) << "the cannon stops firing";
  f.fireButton().release();
  // Goes past the 4 s after which a record would replace the button with the name entry.
  f.seconds(5);
  ASSERT_TRUE(f.comun().btnFinJuego->activeSelf()) << "no record: the button stays";
  const auto& panel = *f.scene().find("panelFinJuego")->get<torreta::BotonFinJuego>();
  EXPECT_EQ(panel.animNumero(), 2);
  EXPECT_GE(brokenPanes(panel), 1) << "the burst breaks glass after a game without a record";
  f.comun().btnFinJuego->get<engine::Button>()->click();
  f.frames(1);
  EXPECT_EQ(f.comun().terminaJuego, 1);
  EXPECT_EQ(f.comun().vida, 6);
  EXPECT_EQ(f.comun().nivel(), 1) << "the same level again";
  EXPECT_FALSE(f.comun().btnFinJuego->activeSelf());
  f.seconds(kBanner + 0.1f);
  EXPECT_EQ(f.planes().size(), 1u) << "planes come again";
}

// The panel is shown again at every lost game of the scene: its animation must fire the burst
// each time, not only the first.
TEST(CombatPlayRestartTest, EveryLostGameInTheSceneFiresTheBurstAcrossTheGlass) {
  CombatPlayFixture f;
  f.engine().settings().setInt(torreta::keys::kSaveRecor, 1000);
  f.load();
  const auto& panel = *f.scene().find("panelFinJuego")->get<torreta::BotonFinJuego>();
  // A failed ASSERT leaves only this lambda, not the test. The loop does nothing when the game is
  // already over, so the level has to be restarted between two calls.
  const auto loseAndWatchTheBurst = [&] {
    for (int frame = 0; frame < 60 * 1200 && f.comun().terminaJuego == 1; ++frame) f.frames(1);
    ASSERT_EQ(f.comun().terminaJuego, 0);
    f.seconds(3);
    EXPECT_EQ(panel.disparos->child(0)->activeSelf(), true) << "the burst's first shot mark shows";
    EXPECT_GE(brokenPanes(panel), 1) << "and glass breaks, below the record";
  };
  loseAndWatchTheBurst();
  f.comun().btnFinJuego->get<engine::Button>()->click();
  f.frames(1);
  // Without a running game the second call would skip its loop and look at the first burst again.
  ASSERT_EQ(f.comun().terminaJuego, 1);
  loseAndWatchTheBurst();
}

// Minutes of play leave nothing behind: once the shooting stops and the sky is quiet, every
// object outside the planes and the radar is one the scene was built with.
TEST_F(CombatPlayTest, ShellsHitEffectsFragmentsAndBulletsAllGoAway) {
  // Counts by name rather than in total, so a failed comparison shows which kind of object stayed
  // behind.
  const auto leftovers = [this] {
    std::map<std::string, int> count;
    for (const auto& object : f.scene().objects()) {
      const engine::SceneObject* root = object.get();
      bool radar = false;
      while (root->parent()) {
        // The walk tests the object and its ancestors below the root, so the parts of a radar
        // point are left out along with the point itself.
        radar = radar || root->hasTag("puntoRadar");
        root = root->parent();
      }
      // Planes and their bullets keep coming while the game goes on, so whatever hangs under them
      // is left out too.
      if (!radar && !root->hasTag("enemigo") && !root->hasTag("balaEnemigo")) ++count[object->name()];
    }
    return count;
  };
  const std::map<std::string, int> built = leftovers();
  int breakUps = 0;
  std::set<std::uint64_t> broken;
  for (int frame = 0; frame < 60 * 240; ++frame) {
    f.aimAndFire();
    breakUps += f.newlyDowned(broken);
  }
  // A button still held would keep sending shells through the quiet seconds that follow.
  if (f.fireButton().pressed()) f.fireButton().release();
  f.seconds(10);
  ASSERT_GE(breakUps, 6) << "the player must have fought for the check to mean anything";
  EXPECT_EQ(leftovers(), built);
}

TEST_F(CombatPlayTest, ShotsFromTheTurretBreakPlanesUpAndWinTheLevel) {
  f.seconds(kBanner + 0.1f);
  int breakUps = 0;
  std::set<std::uint64_t> broken;
  for (int frame = 0; frame < 60 * 400 && f.comun().nivel() < 2; ++frame) {
    f.aimAndFire();
    breakUps += f.newlyDowned(broken);
  }
  EXPECT_EQ(f.comun().nivel(), 2) << "level 1 won with " << breakUps << " planes brought down";
  EXPECT_GE(breakUps, 3);
  // Three planes of eight hits each: 3 * 8 * 100 = 2400 points.
  EXPECT_GE(f.comun().puntos, 3 * 8 * 100) << "100 points for every hit";
  EXPECT_EQ(f.comun().terminaJuego, 1);
}

}  // namespace
