/*
 * Starts the game's start scene on a bare engine and checks what the menu makes of the stored
 * settings: default volumes, the continue button and the scene a button leads to. Each test writes
 * its settings first, then calls start(), because the menu acts on them as it starts.
 */
#include <gtest/gtest.h>

#include "menus/SettingsKeys.h"
#include "platform/core/Engine.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "support/SceneFixture.h"

namespace {

namespace keys = torreta::keys;

// Each test gets a new engine, so settings written in one test never reach another.
class ProvisionalMenuTest : public testing::Test {
 protected:
  engine::Engine engine;

  void start() {
    torreta::registerScenes(engine);
    engine.loadSceneNow(torreta::startScene());
    engine.frame(testing_support::SceneFixture::kFrame);
  }
  engine::SceneObject& object(const char* name) { return *engine.scene().find(name); }
};

TEST_F(ProvisionalMenuTest, AFreshInstallGetsItsVolumesAndANewGameOnly) {
  // Set beforehand, so that the 0 expected below shows the menu clearing a leftover flag and not
  // just an unset key.
  engine.settings().setInt(keys::kSaveContinua, 1);
  start();
  EXPECT_EQ(engine.activeSceneName(), "inicio");
  EXPECT_FLOAT_EQ(engine.settings().getFloat(keys::kAudioTotal), 0.5f);
  EXPECT_FLOAT_EQ(engine.settings().getFloat(keys::kAudioTorreta), 0.1f);
  EXPECT_FLOAT_EQ(engine.settings().getFloat(keys::kAudioBalaCanon), 0.05f);
  EXPECT_FLOAT_EQ(engine.audio().masterVolume(), 0.5f);
  EXPECT_EQ(engine.settings().getInt(keys::kSaveContinua), 0);
  EXPECT_FALSE(object("BtnContinua").activeInHierarchy());
  object("BtnNuevoJuego").get<engine::Button>()->click();
  engine.frame(testing_support::SceneFixture::kFrame);
  EXPECT_EQ(engine.activeSceneName(), "juego");
  EXPECT_EQ(engine.settings().getInt(keys::kSaveContinua), 0);
}

TEST_F(ProvisionalMenuTest, VolumesChosenInTheOptionsAreKept) {
  engine.settings().setInt(keys::kAudOptionInicio, 1);
  engine.settings().setFloat(keys::kAudioTotal, 0.8f);
  start();
  EXPECT_FLOAT_EQ(engine.settings().getFloat(keys::kAudioTotal), 0.8f);
  // With the options flag at 1 no defaults are written, so a volume that was never stored reads 0
  // and not the 0.1 of a fresh install.
  EXPECT_FLOAT_EQ(engine.settings().getFloat(keys::kAudioTorreta), 0.0f);
}

TEST_F(ProvisionalMenuTest, AReachedLevelOffersToContinueFromTheNextOne) {
  // A stored 4 is shown as level 5, and only the click on continue raises the flag.
  engine.settings().setInt(keys::kSaveNivel, 4);
  start();
  ASSERT_TRUE(object("BtnContinua").activeInHierarchy());
  EXPECT_EQ(object("TextNivel").get<engine::Text>()->text, "LEVEL : 5");
  object("BtnContinua").get<engine::Button>()->click();
  engine.frame(testing_support::SceneFixture::kFrame);
  EXPECT_EQ(engine.activeSceneName(), "juego");
  EXPECT_EQ(engine.settings().getInt(keys::kSaveContinua), 1);
}

}  // namespace
