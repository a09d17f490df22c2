/*
 * Runs the real main menu scene in a test engine and checks its labels, medals, random look, plane
 * motion and button presses. The presses turn on one stored number, kPublicidad: a press moves it
 * from 0 to 1, a frame to 2 with the advertisement shown, a further press to 3 while hiding the
 * menu, and a frame back to 0. The chosen scene loads about five seconds after the press that
 * acts. Stored values and forced draws have to be in place before the scene loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "menus/AdController.h"
#include "menus/Inicio.h"
#include "menus/MainMenu.h"
#include "platform/ads/HouseAds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "support/SceneFixture.h"

namespace {

using torreta::Inicio;
namespace keys = torreta::keys;
namespace names = torreta::menuNames;

// The real main menu, with the one-time panels answered so that nothing covers it.
struct Menu {
  // The settings go in before the load so that the menu starts on them. Use 0 or 2 for publicidad:
  // the two frames at the end would already have moved a stored 1 to 2 and a stored 3 to 0.
  explicit Menu(int publicidad = 0, int nivel = 0) {
    torreta::registerScenes(fixture.engine());
    // The practice range may not be in this build yet: the menu only asks for it by name.
    if (!fixture.engine().hasScene(torreta::kScenePractice))
      fixture.engine().registerScene(torreta::kScenePractice, [](engine::Scene&) {});
    store().setInt(keys::kPrivacidad, 1);
    store().setInt(keys::kSaveURL, 1);
    store().setInt(keys::kPublicidad, publicidad);
    store().setInt(keys::kSaveNivel, nivel);
    fixture.engine().loadSceneNow(torreta::kSceneMenu);
    fixture.frames(2);  // started, and the first interstitial loaded
  }
  engine::SettingsStore& store() { return fixture.engine().settings(); }
  // Inicio::instancia is static, so two Menu objects alive together share it; go through object()
  // when each must look at its own scene.
  Inicio& menu() { return *Inicio::instancia; }
  engine::SceneObject& object(const char* name) {
    engine::SceneObject* o = fixture.scene().find(name);
    if (!o) throw std::runtime_error(std::string("no object named ") + name);
    return *o;
  }
  void click(const char* name) { object(name).get<engine::Button>()->click(); }
  bool frameShown(int i) { return object(names::kMarcos[i]).get<engine::Image>()->enabled(); }
  int key() { return store().getInt(keys::kPublicidad); }
  std::string scene() { return fixture.engine().activeSceneName(); }

  testing_support::SceneFixture fixture;
};

TEST(Inicio, TheContinueButtonAndLevelLabelFollowTheLevelReached) {
  Menu fresh;
  EXPECT_FALSE(fresh.object(names::kBtnContinua).get<engine::Button>()->interactable);
  EXPECT_EQ(fresh.object(names::kTextNivel).get<engine::Text>()->text, "");
  EXPECT_EQ(fresh.store().getInt(keys::kSaveContinua), 0);

  // The label counts from one: a stored level of 1 reads "LEVEL : 2", while 0 leaves it empty and
  // the continue button off.
  Menu reached(0, 1);
  EXPECT_TRUE(reached.object(names::kBtnContinua).get<engine::Button>()->interactable);
  EXPECT_EQ(reached.object(names::kTextNivel).get<engine::Text>()->text, "LEVEL : 2");
}

TEST(Inicio, TheMenuShowsTheMedalOfTheLevelReached) {
  struct Case {
    int nivel, medal;  // -1: none
  };
  for (const Case c : {Case{3, -1}, Case{4, 2}, Case{11, 1}, Case{16, 0}}) {
    SCOPED_TRACE(c.nivel);
    Menu m(0, c.nivel);
    // All three images are looked at, so a second medal left on fails too; with -1 no index
    // matches and each must be off.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(m.object(names::kMedallas[i]).get<engine::Image>()->enabled(), i == c.medal) << i;
  }
}

TEST(Inicio, TheDrawPicksTheLiveryAndTheSky) {
  for (int r = 0; r <= 4; ++r) {
    SCOPED_TRACE(r);
    testing_support::SceneFixture fixture;
    torreta::registerScenes(fixture.engine());
    // One forced value decides both choices: 0 to 2 take the first livery, 3 and 4 the second, and
    // each value has its own sky. Menu loads the scene in its constructor, too early to force a
    // draw.
    fixture.engine().random().force({static_cast<double>(r)});
    fixture.engine().loadSceneNow(torreta::kSceneMenu);
    fixture.frames(1);
    Inicio& menu = *Inicio::instancia;
    EXPECT_EQ(menu.matAvion->mainTexture, menu.textureAvion[r <= 2 ? 0 : 1]);
    EXPECT_EQ(menu.imgEntorno->material, menu.matEntorno[r]);
  }
}

TEST(Inicio, ThePlaneCirclesAndItsPropellerTurns) {
  Menu m;
  const float pivot = m.menu().object().localEuler().y;
  const float propeller = m.menu().elice->localEuler().z;
  // Wrapping the difference drops the starting angle: -10 reads as 350, and 1000 less two full
  // turns of 360 as 280.
  m.fixture.seconds(1.0f);
  // -10 degrees a second about the vertical; 1000 a second about the propeller's own axis.
  EXPECT_NEAR(engine::wrap360(m.menu().object().localEuler().y - pivot), 350, 0.2f);
  EXPECT_NEAR(engine::wrap360(m.menu().elice->localEuler().z - propeller), 280, 0.5f);
}

TEST(Inicio, AFirstPressAsksForAnAdvertisementAndAnyButtonActsOnceShown) {
  Menu m;
  m.click(names::kBtnNuevoJuego);
  EXPECT_EQ(m.key(), 1);
  EXPECT_TRUE(m.frameShown(0));
  m.click(names::kBtnPracticas);  // the request is still being handled: nothing happens
  EXPECT_FALSE(m.frameShown(1));
  m.fixture.frames(1);
  EXPECT_EQ(m.key(), 2);
  m.object(engine::ads::kCardCloseButton).get<engine::Button>()->click();

  m.click(names::kBtnPracticas);  // another button acts as well
  EXPECT_EQ(m.key(), 3);
  EXPECT_FALSE(m.menu().canvasMenu->enabled()) << "the menu is hidden";
  EXPECT_EQ(m.menu().speed, 0);
  EXPECT_TRUE(m.frameShown(0)) << "the first press's frame stays until the menu goes";
  engine::SceneObject& avion = *m.menu().avion;
  EXPECT_FALSE(avion.get<engine::AudioSource>()->isPlaying());
  EXPECT_TRUE(avion.findChild("Explosion")->activeSelf());
  EXPECT_FLOAT_EQ(avion.findChild("Explosion")->get<engine::AudioSource>()->volume(),
                  m.store().getFloat(keys::kAudioTorreExplota));
  for (const char* group : {"alaDer", "alaIzq", "centro"}) {
    engine::SceneObject& g = *avion.findChild(group);
    for (std::size_t i = 0; i < g.childCount(); ++i)
      EXPECT_FALSE(g.child(i)->get<engine::RigidBody>()->isKinematic()) << group << " " << i;
  }
  const float propellerHeight = m.menu().elice->position().y;
  // A press acts when the key is 2, so finding it still 2 afterwards shows the press was ignored;
  // 3 is then put back for the next frame to clear.
  m.store().setInt(keys::kPublicidad, 2);
  m.click(names::kBtnNuevoJuego);  // the menu is hidden: no second action, whatever the key
  EXPECT_EQ(m.key(), 2);
  m.store().setInt(keys::kPublicidad, 3);

  m.fixture.frames(1);
  EXPECT_EQ(m.key(), 0);
  // With the single frame above, this stops just short of five seconds and the 0.2 below goes past
  // them, so the two checks bracket the delay.
  m.fixture.seconds(4.9f);
  EXPECT_EQ(m.scene(), torreta::kSceneMenu);
  EXPECT_LT(m.menu().elice->position().y, propellerHeight - 50) << "the propeller falls with the pieces";
  m.fixture.seconds(0.2f);
  EXPECT_EQ(m.scene(), torreta::kScenePractice);
  EXPECT_EQ(m.store().getInt(keys::kSaveContinua), 0);
}

TEST(Inicio, ContinueWritesItsFlagWhenItActsAndLoadsTheGame) {
  Menu m(2, 3);  // an advertisement already shown by an earlier run: the first press acts
  m.click(names::kBtnContinua);
  // The frame marks a press that had to ask for an advertisement; with the key at 2 it acts
  // directly and the frame stays off.
  EXPECT_FALSE(m.frameShown(2));
  EXPECT_EQ(m.key(), 3);
  EXPECT_EQ(m.store().getInt(keys::kSaveContinua), 1);
  m.fixture.seconds(5.1f);
  EXPECT_EQ(m.scene(), torreta::kSceneGame);
}

TEST(Inicio, PressesWaitWhileAnEarlierRunLeftTheHandshakeMidway) {
  // 1 and 3 are the values that wait for a frame. Menu runs two frames while being built and would
  // lose them, hence the bare fixture.
  for (int stored : {1, 3}) {
    SCOPED_TRACE(stored);
    testing_support::SceneFixture fixture;
    torreta::registerScenes(fixture.engine());
    fixture.engine().settings().setInt(keys::kPublicidad, stored);
    fixture.engine().loadSceneNow(torreta::kSceneMenu);
    // Before the controller's first check the buttons are inert...
    fixture.engine().scene().find(names::kBtnNuevoJuego)->get<engine::Button>()->click();
    EXPECT_EQ(fixture.engine().settings().getInt(keys::kPublicidad), stored);
    // ... and after it, the key has moved on (1 to 2, 3 to 0).
    fixture.frames(1);
    EXPECT_EQ(fixture.engine().settings().getInt(keys::kPublicidad), stored == 1 ? 2 : 0);
  }
}

}  // namespace
