// The main menu played headless: its plane circles ahead of the camera with its engine sounding
// at the players' plane-engine volume, heard from where the plane is.

#include <gtest/gtest.h>

#include <cmath>

#include "base/SettingsKeys.h"
#include "platform/audio/AudioSource.h"
#include "scenes/juego/JuegoPlay.h"

namespace {

using engine::Vec3;

TEST(InicioPlay, TheMenuPlaneCirclesWithItsEngineAtThePlaneEngineVolume) {
  juego_play::Play menu({}, torreta::kSceneMenu);
  engine::SceneObject& plane = menu.object("avion");
  const Vec3 centre = menu.object("Inicio").position();
  auto* engineSound = plane.get<engine::AudioSource>();
  ASSERT_NE(engineSound, nullptr);
  EXPECT_TRUE(engineSound->isPlaying());
  EXPECT_TRUE(engineSound->spatial);
  EXPECT_FLOAT_EQ(engineSound->volume(), menu.engine().settings().getFloat(torreta::keys::kAudioAvionMotor));
  EXPECT_GT(engineSound->volume(), 0.0f) << "the first-run volumes give the menu's plane no sound";

  const Vec3 before = plane.position() - centre;
  menu.seconds(5);
  const Vec3 after = plane.position() - centre;
  // 10 degrees a second about the pivot, on a circle of its own height.
  const float turned = glm::degrees(std::acos(glm::dot(glm::normalize(before), glm::normalize(after))));
  EXPECT_NEAR(turned, 50, 1) << "the menu's plane does not fly its circle";
  EXPECT_NEAR(glm::length(after), glm::length(before), 0.01f) << "it leaves its circle";
  EXPECT_NEAR(after.y, before.y, 0.01f);
}

}  // namespace
