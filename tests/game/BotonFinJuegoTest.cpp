// The end-of-game panel: set-up from the stored outcome, and the burst of shot marks that
// breaks glass images only after a game without a new record.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/SettingsKeys.h"
#include "game/BotonFinJuego.h"
#include "platform/core/Random.h"
#include "platform/store/SettingsStore.h"
#include "support/SceneFixture.h"

namespace {

using torreta::BotonFinJuego;

class BotonFinJuegoTest : public ::testing::Test {
 protected:
  // A hidden panel with 25 shot marks and 8 glass images, shown once the outcome is stored.
  void build(int outcome) {
    f.build([this](engine::Scene& scene) {
      engine::SceneObject& object = scene.create("panelFinJuego");
      panel = &object.add<BotonFinJuego>();
      animator = &object.add<engine::Animator>();
      panel->metralleta = &object.add<engine::AudioSource>();
      engine::SceneObject& marks = scene.create("disparos", &object);
      for (int i = 0; i < 25; ++i)
        scene.create("disparo" + std::to_string(i), &marks).add<engine::AudioSource>();
      panel->disparos = &marks;
      for (int i = 0; i < 8; ++i) {
        engine::SceneObject& pane = scene.create("cristal" + std::to_string(i), &object);
        panel->agujeros.push_back(&pane.add<engine::Image>());
        scene.create("rotura", &pane).add<engine::AudioSource>();
      }
      object.setActive(false);
    });
    f.engine().settings().setInt(torreta::keys::kSaveAnimNumero, outcome);
    panel->object().setActive(true);
    f.frames(1);
  }
  int brokenImages() const {
    int broken = 0;
    for (const auto& image : panel->agujeros) {
      const bool crack = image->object().child(0)->activeSelf();
      EXPECT_EQ(crack, !image->enabled());
      broken += crack ? 1 : 0;
    }
    return broken;
  }
  int marksShown() const {
    int shown = 0;
    for (engine::SceneObject* mark : panel->disparos->children()) shown += mark->activeSelf() ? 1 : 0;
    return shown;
  }

  testing_support::SceneFixture f;
  BotonFinJuego* panel = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(BotonFinJuegoTest, ShowingThePanelReadsAndClearsTheOutcome) {
  build(2);
  EXPECT_EQ(panel->animNumero(), 2);
  EXPECT_EQ(animator->getInt("finJuego"), 2);
  EXPECT_EQ(f.engine().settings().getInt(torreta::keys::kSaveAnimNumero), 0);
  EXPECT_EQ(marksShown(), 0);
  EXPECT_EQ(brokenImages(), 0);
}

TEST_F(BotonFinJuegoTest, BurstWithoutARecordBreaksGlassAndSettlesAfterItsTwentyFirstShot) {
  build(2);
  f.engine().random().force({0, 0, 3, 0, 0, 3});  // marks 0 and 1 both draw image 3
  panel->DisparoCristal();
  EXPECT_EQ(marksShown(), 1);
  EXPECT_EQ(brokenImages(), 1);
  f.seconds(0.07f);
  EXPECT_EQ(marksShown(), 2);
  EXPECT_EQ(brokenImages(), 1) << "an image already broken stays as it is";
  EXPECT_NE(animator->getInt("finJuego"), 3);
  f.seconds(2);
  EXPECT_EQ(marksShown(), 25);
  EXPECT_EQ(animator->getInt("finJuego"), 3);
  EXPECT_GE(brokenImages(), 3);
}

// The game scene's panel fires its burst from an animation event half a second after it shows
// and settles once "finJuego" reads 3. A second end of a game in the same scene shows the panel
// again with the parameter still at 3 from the first burst: it must burst all the same.
TEST_F(BotonFinJuegoTest, EveryShowingOfThePanelFiresItsBurst) {
  build(2);
  auto burst = std::make_shared<engine::AnimationClip>();
  burst->name = "finJuegoRafaga";
  burst->length = 1.0f;
  burst->events.push_back({0.5f, "DisparoCristal"});
  animator->addState({"rafaga", burst, 1.0f});
  animator->addState({"quieto", nullptr, 1.0f});
  animator->addTransition(
      {"rafaga", "quieto", [](const engine::Animator& a) { return a.getInt("finJuego") == 3; }});
  animator->play("rafaga");
  animator->bindEvent("DisparoCristal", [this] { panel->DisparoCristal(); });
  f.seconds(3);
  ASSERT_EQ(marksShown(), 25);
  ASSERT_EQ(animator->getInt("finJuego"), 3);

  panel->object().setActive(false);
  f.frames(1);
  panel->object().setActive(true);
  f.engine().settings().setInt(torreta::keys::kSaveAnimNumero, 2);
  f.frames(1);
  EXPECT_EQ(marksShown(), 0);
  EXPECT_EQ(brokenImages(), 0);
  f.seconds(3);
  EXPECT_EQ(marksShown(), 25) << "the second showing fired no burst";
  EXPECT_GE(brokenImages(), 3);
}

TEST_F(BotonFinJuegoTest, BurstAfterARecordLeavesTheGlassWhole) {
  build(1);
  panel->DisparoCristal();
  f.seconds(2);
  EXPECT_EQ(marksShown(), 25);
  EXPECT_EQ(brokenImages(), 0);
}

}  // namespace
