/*
 * Builds a scene with one hidden object carrying a particle effect, shows or hides that object,
 * and reads the live particle list straight away or after a counted number of frames. The settings
 * go in while the scene is being built, so they are in place before the first activation. Frames
 * serve as the clock: 60 of them make one second of particle age, and the expected counts,
 * positions and colours are worked out from that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/ParticleEffect.h"
#include "support/SceneFixture.h"

namespace {

using engine::ParticleEffect;
using engine::Vec3;
using testing_support::SceneFixture;

// An effect "explosion" at (5, 2, 0), inactive until a test shows it.
struct EffectScene {
  // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
  explicit EffectScene(void (*setup)(ParticleEffect&)) {
    fx.build([&](engine::Scene& s) {
      holder = &s.create("explosion");
      holder->setPosition({5, 2, 0});
      effect = &holder->add<ParticleEffect>();
      setup(*effect);
      // Hidden while still inside the build, so the frame below runs without a burst and the first
      // one comes from the test's own setActive(true).
      holder->setActive(false);
    });
    fx.frames(1);
  }
  // Must live as long as the two pointers below are used, since they point into the scene it
  // built.
  SceneFixture fx;
  engine::SceneObject* holder = nullptr;
  ParticleEffect* effect = nullptr;
};

TEST(ParticleEffectTest, BurstsEachTimeItBecomesActiveAndClearsWhenHidden) {
  EffectScene s([](ParticleEffect& e) {
    e.burst = 20;
    e.lifetime = 5;
  });
  EXPECT_TRUE(s.effect->particles().empty());
  s.holder->setActive(true);
  // No frame has run since the activation: the burst happens inside setActive itself.
  ASSERT_EQ(s.effect->particles().size(), 20u);
  for (const engine::Particle& p : s.effect->particles()) EXPECT_EQ(p.position, Vec3(5, 2, 0));
  s.fx.frames(10);
  EXPECT_EQ(s.effect->particles().size(), 20u);  // no rate: no more
  s.holder->setActive(false);
  EXPECT_TRUE(s.effect->particles().empty());
  s.holder->setActive(true);
  EXPECT_EQ(s.effect->particles().size(), 20u);
  s.effect->setEnabled(false);
  EXPECT_TRUE(s.effect->particles().empty());
}

TEST(ParticleEffectTest, ParticlesDieAtTheEndOfTheirLifetime) {
  EffectScene s([](ParticleEffect& e) {
    e.burst = 8;
    // Lies between 30 frames (0.5 s) and 31 frames (about 0.517 s), so rounding in the summed
    // frame times cannot move the death to another frame.
    e.lifetime = 0.51f;
  });
  s.holder->setActive(true);
  s.fx.frames(30);
  EXPECT_EQ(s.effect->particles().size(), 8u);
  s.fx.frames(1);
  EXPECT_TRUE(s.effect->particles().empty());
}

TEST(ParticleEffectTest, RateEmitsSteadilyWhileEmittingAndUpToTheCap) {
  EffectScene s([](ParticleEffect& e) {
    e.rate = 30;
    // Far longer than the two seconds simulated, so no particle dies and the count equals the
    // number emitted.
    e.lifetime = 100;
  });
  s.holder->setActive(true);
  s.fx.frames(60);
  EXPECT_NEAR(static_cast<int>(s.effect->particles().size()), 30, 1);
  s.effect->emitting = false;
  s.fx.frames(60);
  EXPECT_NEAR(static_cast<int>(s.effect->particles().size()), 30, 1);
  s.effect->maxParticles = 40;
  // About 30 are alive and the cap is 40, so only some 10 of these 100 fit. A direct emit works
  // even with emitting off.
  s.effect->emit(100);
  EXPECT_EQ(s.effect->particles().size(), 40u);
}

TEST(ParticleEffectTest, MovesGrowsFallsAndFadesOverItsLife) {
  EffectScene s([](ParticleEffect& e) {
    e.burst = 1;
    e.spread = 0;  // straight along the object's forward
    e.speed = 10;
    e.lifetime = 2;
    e.size = 1;
    e.sizeGrowth = 2;
    e.gravity = {0, -10, 0};
    e.color = {1, 0.5f, 0, 1};
    e.endColor = {0, 0, 0, 0};
  });
  // Turned before it is shown, because the burst takes its direction at the moment of activation.
  s.holder->setEuler({0, 90, 0});  // forward is +x
  s.holder->setActive(true);
  s.fx.frames(60);
  const engine::Particle& p = s.effect->particles().at(0);
  EXPECT_NEAR(p.age, 1.0f, 1e-4f);
  EXPECT_NEAR(p.position.x, 5 + 10, 1e-3f);
  // Sixty steps of 1/60 s add up to a fall of about 4.92 or 5.08 rather than exactly 5, depending
  // on whether position or velocity is stepped first; hence the wide tolerance.
  EXPECT_NEAR(p.position.y, 2 - 5, 0.1f);  // half g t^2, stepped per frame
  EXPECT_NEAR(p.velocity.y, -10, 1e-3f);
  EXPECT_NEAR(p.size, 3, 1e-3f);
  // At age 1 of 2 the colour is half way to endColor: red from 1 to 0 gives 0.5, and so does
  // alpha.
  EXPECT_NEAR(p.color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
}

TEST(ParticleEffectTest, DirectionsStayWithinTheSpread) {
  EffectScene s([](ParticleEffect& e) {
    e.burst = 200;
    e.spread = 30;
    e.speed = 2;
  });
  s.holder->setActive(true);
  for (const engine::Particle& p : s.effect->particles()) {
    EXPECT_NEAR(glm::length(p.velocity), 2, 1e-4f);
    // The object is not turned, so the cone lies around kForward; the extra 0.01 degree absorbs
    // rounding in acos.
    EXPECT_LE(glm::degrees(std::acos(glm::dot(glm::normalize(p.velocity), engine::kForward))), 30.01f);
  }
}

TEST(ParticleEffectTest, IsTheSameEveryRunAndLeavesTheGameRandomAlone) {
  auto burst = [](ParticleEffect& e) {
    e.burst = 5;
    e.speed = 3;
  };
  EffectScene a(burst);
  EffectScene b(burst);
  // Queues one forced value in the game's random source. It must still be there at the end, which
  // shows that the effect drew nothing from it.
  b.fx.engine().random().force({7});
  a.holder->setActive(true);
  b.holder->setActive(true);
  a.fx.frames(3);
  b.fx.frames(3);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(a.effect->particles()[i].velocity, b.effect->particles()[i].velocity);
  EXPECT_EQ(b.fx.engine().random().forcedLeft(), 1u);
  // Without this, a burst that sent every particle the same way would pass the comparison above.
  EXPECT_NE(a.effect->particles()[0].velocity, a.effect->particles()[1].velocity);
}

}  // namespace
