#include <gtest/gtest.h>

#include "platform/core/HookLog.h"
#include "platform/core/Log.h"
#include "support/SceneFixture.h"

namespace engine {
namespace {

using core_test::HookLog;
using core_test::Lines;
using core_test::only;

// Asks for a scene load from its update and notes whether the frame went on after it.
struct Loader : Component {
  std::string target;
  Lines* lines = nullptr;
  void onUpdate() override {
    engine().loadScene(target);
    lines->push_back("loader:asked");
  }
};

class SceneLoadTest : public testing::Test {
 protected:
  Lines lines;
  testing_support::SceneFixture fixture;
  Engine& engine() { return fixture.engine(); }

  void SetUp() override {
    engine().registerScene("inicio", [this](Scene& s) {
      SceneObject& o = s.create("menu");
      o.add<HookLog>(lines, "menu");
      auto& loader = o.add<Loader>();
      loader.target = "juego";
      loader.lines = &lines;
    });
    engine().registerScene("juego", [this](Scene& s) { s.create("game").add<HookLog>(lines, "game"); });
  }
};

TEST_F(SceneLoadTest, ALoadTakesEffectAtTheEndOfTheFrameAndReplacesEverything) {
  engine().loadSceneNow("inicio");
  EXPECT_EQ(engine().activeSceneName(), "inicio");
  Ref<SceneObject> menu(engine().scene().find("menu"));
  lines.clear();
  fixture.frames(1);
  // The whole frame runs first; then the old scene goes before the new one awakes.
  EXPECT_EQ(lines, (Lines{"menu:start", "menu:update", "loader:asked", "menu:disable", "menu:remove",
                          "game:awake", "game:enable"}));
  EXPECT_FALSE(menu);
  EXPECT_EQ(engine().activeSceneName(), "juego");
  EXPECT_EQ(engine().scene().find("menu"), nullptr);
  EXPECT_NE(engine().scene().find("game"), nullptr);
  EXPECT_EQ(engine().time().now(), 0.0);  // the game clock counts from the scene's start
  lines.clear();
  fixture.frames(1);
  EXPECT_EQ(only(lines, {"start", "update"}), (Lines{"game:start", "game:update"}));
}

TEST_F(SceneLoadTest, AnUnknownSceneIsLoggedAndTheCurrentOneStays) {
  engine().loadSceneNow("juego");
  LogCapture log;
  engine().loadScene("nope");
  fixture.frames(1);
  EXPECT_EQ(engine().activeSceneName(), "juego");
  EXPECT_TRUE(log.contains("no scene named \"nope\""));
  EXPECT_FALSE(engine().sceneLoadPending());
}

TEST_F(SceneLoadTest, LoadSceneNowSupersedesALoadTheOldSceneAskedFor) {
  engine().loadSceneNow("juego");
  engine().loadScene("inicio");  // asked by the old scene, e.g. a button just before a script's load
  engine().loadSceneNow("juego");
  EXPECT_FALSE(engine().sceneLoadPending());
  fixture.frames(1);
  EXPECT_EQ(engine().activeSceneName(), "juego");
}

// Calls loadSceneNow from inside a frame, which must wait for the frame's end.
struct EagerLoader : Component {
  void onUpdate() override { engine().loadSceneNow("juego"); }
};

TEST_F(SceneLoadTest, LoadSceneNowInsideAFrameWaitsForItsEnd) {
  engine().registerScene("eager", [](Scene& s) { s.create("eager").add<EagerLoader>(); });
  engine().loadSceneNow("eager");
  LogCapture log;
  fixture.frames(1);
  EXPECT_EQ(engine().activeSceneName(), "juego");
  EXPECT_TRUE(log.contains("inside a frame"));
}

// Asks for another scene at once from its awake, while its own scene is still being built.
struct AwakeLoader : Component {
  void onAwake() override { engine().loadSceneNow("juego"); }
};

TEST_F(SceneLoadTest, LoadSceneNowWhileASceneIsBuiltWaitsForTheNextFrame) {
  engine().registerScene("eager", [](Scene& s) {
    s.create("eager").add<AwakeLoader>();
    s.create("after");
  });
  LogCapture log;
  engine().loadSceneNow("eager");
  EXPECT_EQ(engine().activeSceneName(), "eager");
  EXPECT_NE(engine().scene().find("after"), nullptr);
  fixture.frames(1);
  EXPECT_EQ(engine().activeSceneName(), "juego");
}

// Runs a frame from inside a frame, which must be refused.
struct NestedFramer : Component {
  void onUpdate() override { engine().frame(0.1f); }
};

TEST_F(SceneLoadTest, AFrameInsideAFrameIsRefused) {
  engine().registerScene("nested", [](Scene& s) { s.create("n").add<NestedFramer>(); });
  engine().loadSceneNow("nested");
  LogCapture log;
  fixture.frames(2);
  EXPECT_EQ(engine().time().frameCount(), 2);
  EXPECT_TRUE(log.contains("called from inside a frame"));
}

}  // namespace
}  // namespace engine
