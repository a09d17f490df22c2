// What the front end draws a particle as, and the view's kick when the cannon fires: both come
// only from what the scene holds, so they are checked here without a window.

#include <gtest/gtest.h>

#include <vector>

#include "app/view/CameraKick.h"
#include "app/view/ParticleSprites.h"
#include "support/SceneFixture.h"

namespace app_tests {
namespace {

using engine::Color;
using engine::Vec3;
using torreta::frontend::Sprite;
using torreta::frontend::SpriteInstance;

// Smoke and light are kept in separate lists because particleSprites fills one of each, so a test
// can check that a particle gives one without the other.
struct Drawn {
  std::vector<SpriteInstance> smoke, light;
};

// The default index 1 gives an ordinary particle of a burst; the spark check passes 4 to get one
// that also streaks.
Drawn spritesOf(const engine::ParticleEffect& effect, const engine::Particle& p, int index = 1) {
  Drawn d;
  torreta::frontend::particleSprites(effect, p, index, effect.object().localToWorld(), d.smoke, d.light);
  return d;
}

// The position is fixed at (1, 2, 3), so a test that moves the effect's object can tell from the
// sprite's centre whether the move was applied.
engine::Particle particle(float age, float lifetime, float size, Vec3 velocity = {0, 0, 0}) {
  return {{1, 2, 3}, velocity, age, lifetime, size, Color{1, 0.6f, 0.1f, 1}};
}

TEST(ParticleSprites, FireballsCoolFromWhiteToRedAndLeaveSmokeSmokeStaysSmokeSparksStreak) {
  testing_support::SceneFixture fx;
  auto& bang = fx.scene().create("explosion").add<engine::ParticleEffect>();
  bang.burst = 60;
  bang.lifetime = 1.2f;
  bang.color = {1, 0.6f, 0.1f, 1};

  // Age 0.02 of 1.2 s is under 2% of the life. The effect's own blue is 0.1, so blue above 0.5 can
  // only come from the whitening of a young flame.
  const Drawn young = spritesOf(bang, particle(0.02f, 1.2f, 1.6f));
  ASSERT_EQ(young.light.size(), 1u);
  EXPECT_EQ(young.light[0].kind, Sprite::Fire);
  EXPECT_GT(young.light[0].color.b, 0.5f) << "a young fireball is not white-hot";
  EXPECT_TRUE(young.smoke.empty()) << "smoke before the flame has burnt";

  // Two thirds of the life has gone. The base colour has red at about 1.7 times green, so the
  // factor of two below needs a real shift towards red.
  const Drawn old = spritesOf(bang, particle(0.8f, 1.2f, 1.6f));
  ASSERT_EQ(old.light.size(), 1u);
  EXPECT_GT(old.light[0].color.r, 2 * old.light[0].color.g) << "a dying flame is not red";
  EXPECT_LT(old.light[0].color.a, young.light[0].color.a);
  ASSERT_EQ(old.smoke.size(), 1u);
  EXPECT_LT(old.smoke[0].color.r, 0.35f) << "the smoke is not dark";
  EXPECT_GT(old.smoke[0].size, old.light[0].size);

  // Every fourth particle of a burst is a spark too: a streak along its flight, then its flame.
  const Drawn spark = spritesOf(bang, particle(0.1f, 1.2f, 1.6f, {0, 20, 0}), 4);
  ASSERT_EQ(spark.light.size(), 2u);
  EXPECT_EQ(spark.light[0].kind, Sprite::Streak);
  EXPECT_GT(spark.light[0].stretch.y, 0.5f);

  auto& trail = fx.scene().create("humo").add<engine::ParticleEffect>();
  trail.color = {0.25f, 0.25f, 0.25f, 0.8f};
  engine::Particle puff = particle(0.5f, 2, 1.2f);
  // The puff's colour differs from the trail's, which shows that smoke is drawn in the particle's
  // own colour and not the effect's.
  puff.color = {0.3f, 0.3f, 0.3f, 0.5f};
  const Drawn smoke = spritesOf(trail, puff);
  ASSERT_EQ(smoke.smoke.size(), 1u);
  EXPECT_TRUE(smoke.light.empty());
  EXPECT_EQ(smoke.smoke[0].color, puff.color);
}

TEST(ParticleSprites, LocalEffectsAreDrawnWhereTheirObjectIs) {
  testing_support::SceneFixture fx;
  engine::SceneObject& muzzle = fx.scene().create("muzzle");
  muzzle.setPosition({10, 0, 0});
  auto& sparks = muzzle.add<engine::ParticleEffect>();
  // The particle's position now counts from the object: 10 + 1 puts the sprite at x = 11.
  sparks.worldSpace = false;
  sparks.lifetime = 0.12f;
  sparks.color = {1, 0.85f, 0.4f, 1};
  const Drawn d = spritesOf(sparks, particle(0.02f, 0.12f, 0.12f, {0, 0, 6}));
  ASSERT_EQ(d.light.size(), 1u);
  EXPECT_EQ(d.light[0].kind, Sprite::Streak);
  EXPECT_NEAR(d.light[0].centre.x, 11, 1e-4f);
  EXPECT_GT(d.light[0].stretch.z, 0.1f);
}

TEST(CameraKick, KicksWhenAGlareLightsBesideTheCameraAndSettles) {
  torreta::frontend::SceneView view;
  // Camera and lights are rebuilt for each frame because apply changes the view it is given; an
  // offset seen afterwards is that one call's, not a sum over frames.
  auto frame = [&](bool glare) {
    view.camera.position = {0, 2, 0};
    view.camera.rotation = engine::Quat(1, 0, 0, 0);
    view.pointLights.clear();
    if (glare) view.pointLights.push_back({{0.4f, 1.8f, 1.5f}, {2, 1.7f, 0.8f}, 7});
    return view;
  };
  torreta::frontend::CameraKick kick;
  torreta::frontend::SceneView v = frame(false);
  kick.apply(v, 1.0f / 60);
  EXPECT_EQ(v.camera.position, Vec3(0, 2, 0)) << "a kick without firing";

  v = frame(true);
  kick.apply(v, 1.0f / 60);
  EXPECT_LT(v.camera.position.z, 0.0f) << "no push back when the cannon fires";
  const Vec3 forward = v.camera.rotation * engine::kForward;
  EXPECT_GT(forward.y, 0.005f) << "the view does not jolt up";
  const float first = kick.strength();
  v = frame(true);  // the same flash still showing: no new kick
  kick.apply(v, 1.0f / 60);
  EXPECT_LT(kick.strength(), first);
  // Thirty steps of 1/60 s give the kick half a second to die away.
  for (int i = 0; i < 30; ++i) {
    v = frame(false);
    kick.apply(v, 1.0f / 60);
  }
  EXPECT_NEAR(v.camera.position.z, 0.0f, 1e-4f) << "the kick does not settle";

  // A glare far off (a bomb's flash out in the field) does not kick the view.
  torreta::frontend::CameraKick other;
  v = frame(false);
  v.pointLights.push_back({{0, 20, 80}, {2, 2, 2}, 7});
  other.apply(v, 1.0f / 60);
  EXPECT_EQ(other.strength(), 0.0f);
}

}  // namespace
}  // namespace app_tests
