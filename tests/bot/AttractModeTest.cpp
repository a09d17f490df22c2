// The main menu's demo: it starts after 30 s left alone, stops on any input and leaves the
// player's store as it was, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "bot/AttractMode.h"
#include "game/HallOfFame.h"
#include "menus/Inicio.h"
#include "menus/SalonFama.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/HallOfFameStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace {

using torreta::bot::AttractMode;
namespace demoNames = torreta::bot::demoNames;

constexpr float kFrame = 1.0f / 60.0f;

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Attract : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>(
        engine::EngineConfig{.settingsPath = store(), .seed = 3, .language = "English"});
    // A player who has answered the one-time panels: the menu asks nothing.
    engine_->settings().setInt(torreta::keys::kPrivacidad, 1);
    engine_->settings().setInt(torreta::keys::kSaveURL, 1);
    torreta::registerScenes(*engine_);
    engine_->loadSceneNow(torreta::kSceneMenu);
  }
  std::string store() const { return dir_.file("settings.db"); }
  // The store's file and its write-ahead log, as they lie on the disk.
  std::string storeBytes() const { return bytesOf(store()) + "|" + bytesOf(store() + "-wal"); }
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine_->frame(kFrame);
  }
  const std::string& scene() const { return engine_->activeSceneName(); }
  bool demoShowing() const { return engine_->scene().find(demoNames::kCaption) != nullptr; }
  static std::string skyName() {
    const torreta::Inicio* menu = torreta::Inicio::instancia.get();
    return menu && menu->imgEntorno && menu->imgEntorno->material ? menu->imgEntorno->material->name : "";
  }
  void tap() {
    engine_->queuePointer({engine::PointerEvent::Kind::Down, 1, {100, -50}});
    engine_->queuePointer({engine::PointerEvent::Kind::Up, 1, {100, -50}});
  }

  testing_support::TempDir dir_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(Attract, StartsAfterThirtySecondsLeftAlone) {
  run(20);
  engine_->noteInput();  // a key: the count starts again
  run(AttractMode::kIdleSeconds - 1);
  EXPECT_EQ(scene(), torreta::kSceneMenu);
  run(1.5f);
  EXPECT_EQ(scene(), torreta::kSceneGame);
  EXPECT_TRUE(demoShowing());
  EXPECT_NE(engine_->scene().find("Bot"), nullptr);
  EXPECT_EQ(engine_->settings().path(), "") << "the demo plays on a copy in memory";
}

TEST_F(Attract, WaitsWhileTheMenuShowsSomething) {
  // The privacy notice asks.
  engine_->settings().setInt(torreta::keys::kPrivacidad, 0);
  engine_->loadSceneNow(torreta::kSceneMenu);
  run(AttractMode::kIdleSeconds * 2);
  EXPECT_EQ(scene(), torreta::kSceneMenu);

  // The hall of fame is being read.
  engine_->settings().setInt(torreta::keys::kPrivacidad, 1);
  engine_->loadSceneNow(torreta::kSceneMenu);
  engine_->frame(kFrame);
  engine_->scene().find(torreta::salonNames::kBtnSalonFama)->get<engine::Button>()->click();
  run(AttractMode::kIdleSeconds * 2);
  EXPECT_EQ(scene(), torreta::kSceneMenu);
}

TEST_F(Attract, AnyInputEndsTheDemoAndTheStoreIsUntouched) {
  run(2);
  const std::string sky = skyName();
  const auto hallBefore = engine_->hallOfFame().rows();  // the player's hall, open on the file
  const std::string before = storeBytes();
  const auto entriesBefore = engine_->settings().entries();
  run(AttractMode::kIdleSeconds + 1);
  ASSERT_TRUE(demoShowing());
  run(60);  // the bot plays: points, levels, a name entry maybe, all on the copy
  ASSERT_EQ(scene(), torreta::kSceneGame);
  EXPECT_GT(engine_->settings().entries().size(), entriesBefore.size())
      << "the game wrote its keys to the copy";
  tap();
  run(2.0f / 60);
  EXPECT_EQ(scene(), torreta::kSceneMenu);
  EXPECT_EQ(engine_->settings().path(), store());
  run(3);
  EXPECT_EQ(skyName(), sky) << "the menu as it was, under the same sky";
  EXPECT_EQ(engine_->hallOfFame().rows(), hallBefore);
  EXPECT_EQ(engine_->hallOfFame().path(), store());
  EXPECT_EQ(storeBytes(), before);
  const auto entriesAfter = engine_->settings().entries();
  ASSERT_EQ(entriesAfter.size(), entriesBefore.size());
  for (std::size_t i = 0; i < entriesAfter.size(); ++i) EXPECT_EQ(entriesAfter[i].key, entriesBefore[i].key);

  // A key press or a pad ends it the same way.
  run(AttractMode::kIdleSeconds + 1);
  ASSERT_TRUE(demoShowing());
  engine_->noteInput();
  run(2.0f / 60);
  EXPECT_EQ(scene(), torreta::kSceneMenu);
  EXPECT_EQ(storeBytes(), before);
}

}  // namespace
