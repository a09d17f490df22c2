// The bot sees what is on the screen and on the radar, and nothing else.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/SceneContract.h"
#include "bot/Bot.h"
#include "bot/BotEyes.h"
#include "enemies/CombatFixture.h"
#include "platform/core/SceneObject.h"

namespace {

using engine::Vec3;
using torreta::bot::look;
using torreta::bot::SeenKind;
using torreta::bot::View;

class BotEyes : public ::testing::Test, public testing_support::CombatFixture {
 protected:
  BotEyes() { buildCombat(); }

  // A real plane of the game, put where the test wants it.
  engine::SceneObject& planeAt(Vec3 at) {
    engine::SceneObject& plane = scene().instantiate(comun->instanAvion, at, engine::Quat(1, 0, 0, 0));
    frames(1);
    plane.setPosition(at);
    return plane;
  }
  static bool sees(const View& view, const engine::SceneObject& object) {
    return std::any_of(view.seen.begin(), view.seen.end(),
                       [&](const auto& s) { return s.id == object.id(); });
  }
  void clearRadar() {
    const std::vector<engine::SceneObject*> points = radar->children();
    for (engine::SceneObject* point : points) point->remove();
  }
};

TEST_F(BotEyes, SeesAPlaneOnTheScreenOnly) {
  struct Case {
    const char* where;
    Vec3 at;
    bool seen;
  };
  // The turret faces +z; the view is 60 degrees high and 16:9 wide.
  const Case cases[] = {
      {"ahead", {0, 20, 100}, true},
      {"ahead to the right", {60, 10, 100}, true},
      {"behind", {0, 20, -100}, false},
      {"overhead", {0, 150, 20}, false},
      {"beside, beyond the view", {120, 10, 20}, false},
  };
  for (const Case& c : cases) {
    engine::SceneObject& plane = planeAt(c.at);
    const View view = look(scene());
    EXPECT_EQ(sees(view, plane), c.seen) << c.where;
    if (c.seen) {
      const auto& s = *std::find_if(view.seen.begin(), view.seen.end(),
                                    [&](const auto& x) { return x.id == plane.id(); });
      EXPECT_EQ(s.kind, SeenKind::Plane);
    }
    plane.remove();
    frames(1);
  }
}

TEST_F(BotEyes, APlaneBehindIsOnlyABlipAndWithoutItNothing) {
  planeAt({0, 20, -100});
  frames(2);
  View view = look(scene());
  EXPECT_TRUE(view.seen.empty());
  ASSERT_FALSE(view.blips.empty()) << "the plane's radar point";
  EXPECT_NEAR(std::abs(view.blips.front().bearingDegrees), 180, 5);

  // Off the screen and off the radar: the bot has nothing to go on, and takes no aim at it.
  clearRadar();
  view = look(scene());
  EXPECT_TRUE(view.seen.empty());
  EXPECT_TRUE(view.blips.empty());
  auto& bot = torreta::bot::attachBot(scene(), {}, 1);
  for (int i = 0; i < 60; ++i) {
    frames(1);
    EXPECT_EQ(bot.targetId(), 0u) << "frame " << i;
  }
}

TEST_F(BotEyes, TheCabinFrameHidesWhatIsBehindAPost) {
  const engine::Camera* camera = engine::Camera::main(scene());
  ASSERT_NE(camera, nullptr);
  const Vec3 eye = camera->object().position();
  // The front right post stands at (1.5, 1.5), from floor to roof.
  const Vec3 post{1.5f, eye.y, 1.5f};
  const Vec3 behindPost = eye + glm::normalize(post - eye) * 60.0f;
  EXPECT_TRUE(torreta::bot::onScreen(scene(), behindPost));
  EXPECT_TRUE(torreta::bot::hiddenByCabinFrame(scene(), behindPost));
  const Vec3 beside = eye + glm::normalize(post + Vec3{-0.3f, 0, 0} - eye) * 60.0f;
  EXPECT_FALSE(torreta::bot::hiddenByCabinFrame(scene(), beside));

  engine::SceneObject& plane = planeAt(behindPost);
  EXPECT_FALSE(sees(look(scene()), plane));
}

}  // namespace
