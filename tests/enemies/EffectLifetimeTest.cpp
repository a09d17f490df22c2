/*
 * Checks how long two self-removing effects live: DestruirExplosion stays three seconds whatever
 * its sound, while ParticulaAutoDestruir stays for the unpitched length of its clip. The effects
 * mostly start switched off under a carrier, and are then detached and switched on, which starts
 * both the sound and the lifetime. Tests let time pass before that moment, so a lifetime counted
 * from the scene's start would show. They then step to one frame before the expected end, find the
 * effect alive, and step once more to see it gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/DestruirExplosion.h"
#include "base/SettingsKeys.h"
#include "enemies/ParticulaAutoDestruir.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/store/SettingsStore.h"
#include "support/SceneFixture.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using testing_support::SceneFixture;
namespace keys = torreta::keys;

constexpr float kFrame = SceneFixture::kFrame;

// The sample count is seconds times the sample rate, so the clip's length is exactly the time the
// tests reckon with.
engine::AudioClipRef clip(float seconds) {
  auto c = std::make_shared<engine::AudioClip>();
  c->name = "boom";
  c->samples.assign(static_cast<std::size_t>(seconds * c->sampleRate), 0.1f);
  return c;
}

// An effect as the templates have it: a sound that plays when the object is switched on.
template <class Efecto>
void buildEffect(SceneObject& root, float clipSeconds) {
  auto& sonido = root.add<engine::AudioSource>();
  sonido.clip = clip(clipSeconds);
  sonido.playOnActivation = true;
  root.add<Efecto>();
}

// A scene with one switched-off effect parented to a carrier (a shell or a bomb), which moves it
// to the root before switching it on, as the carriers do.
template <class Efecto>
struct EffectScene : SceneFixture {
  // The volume setting is stored before the build. The effect is switched off within the build,
  // before a frame is stepped, so neither its sound nor its lifetime starts early.
  explicit EffectScene(float clipSeconds) {
    settings().setFloat(keys::kAudioTorreExplota, 0.3f);
    build([this, clipSeconds](engine::Scene& s) {
      SceneObject& carrier = s.create("bala");
      SceneObject& bang = s.create("explosion", &carrier);
      buildEffect<Efecto>(bang, clipSeconds);
      bang.setActive(false);
      efecto = &bang;
      portador = &carrier;
    });
  }
  engine::SettingsStore& settings() { return engine().settings(); }
  double now() { return engine().time().now(); }
  void switchOn() {
    // Detaching comes first: an effect still under its carrier would be removed along with it.
    efecto->setParentKeepWorld(nullptr);
    efecto->setActive(true);
  }
  engine::AudioSource& sonido() { return *efecto->get<engine::AudioSource>(); }

  Ref<SceneObject> efecto;
  Ref<SceneObject> portador;
};

TEST(DestruirExplosion, LivesThreeSecondsFromSwitchOnWhateverItsSound) {
  // One clip is shorter than the lifetime, one equal to it and one longer.
  for (const float clipSeconds : {0.5f, 3.0f, 10.0f}) {
    SCOPED_TRACE(clipSeconds);
    EffectScene<torreta::DestruirExplosion> f(clipSeconds);
    f.seconds(1.0f);
    f.switchOn();
    f.portador->remove();  // the carrier goes at once, the effect stays
    const double encendido = f.now();

    f.seconds(torreta::DestruirExplosion::kVida - kFrame);
    ASSERT_TRUE(f.efecto);
    EXPECT_FLOAT_EQ(f.sonido().volume(), 0.3f);
    // One frame before the end the half-second clip is long over, while the 3 s clip still has
    // that frame to play.
    EXPECT_EQ(f.sonido().isPlaying(), clipSeconds >= 3.0f);
    f.frames(1);
    EXPECT_FALSE(f.efecto);
    EXPECT_NEAR(f.now() - encendido, 3.0, 1e-4);
  }
}

TEST(DestruirExplosion, CopyMadeSwitchedOnCountsFromTheCopy) {
  SceneFixture f;
  f.build([](engine::Scene&) {});
  // Sets the scene's clock apart from the copy's: counted from the scene's start, the copy would
  // vanish after 2.5 s.
  f.seconds(0.5f);
  const engine::Template bang{"explosion",
                              [](SceneObject& root) { buildEffect<torreta::DestruirExplosion>(root, 1.0f); }};
  Ref<SceneObject> copia = &f.scene().instantiate(bang);
  EXPECT_EQ(copia->name(), "explosion(Clone)");
  f.seconds(3.0f - kFrame);
  EXPECT_TRUE(copia);
  f.frames(1);
  EXPECT_FALSE(copia);
}

TEST(DestruirExplosion, EffectNeverSwitchedOnStaysInItsTemplate) {
  EffectScene<torreta::DestruirExplosion> f(1.0f);
  // More than three lifetimes pass, yet the countdown does not run while the object is off.
  f.seconds(10.0f);
  EXPECT_TRUE(f.efecto);
  EXPECT_FALSE(f.efecto->activeSelf());
}

TEST(ParticulaAutoDestruir, WaitsTheClipsFullLengthWhateverThePitch) {
  for (const double tono : {1.0, 1.5}) {
    SCOPED_TRACE(tono);
    EffectScene<torreta::ParticulaAutoDestruir> f(2.0f);
    f.seconds(0.5f);
    // Queued before the switch-on, since the effect draws its pitch as it starts; the empty queue
    // checked below shows that it did.
    f.engine().random().force({tono});
    f.switchOn();
    const double encendido = f.now();

    f.frames(1);
    EXPECT_FLOAT_EQ(f.sonido().pitch(), static_cast<float>(tono));
    EXPECT_FLOAT_EQ(f.sonido().volume(), 0.3f);
    EXPECT_EQ(f.engine().random().forcedLeft(), 0u);
    // With the frame already stepped this makes 1.4 s. The next wait reaches one frame short of
    // 2.0 s, and the last frame completes it.
    f.seconds(1.4f - kFrame);  // a pitch of 1.5 has played the clip out by 1.33 s
    EXPECT_EQ(f.sonido().isPlaying(), tono == 1.0);
    f.seconds(0.6f - kFrame);
    ASSERT_TRUE(f.efecto);
    f.frames(1);
    EXPECT_FALSE(f.efecto);
    EXPECT_NEAR(f.now() - encendido, 2.0, 1e-4);
  }
}

TEST(ParticulaAutoDestruir, PitchStaysWithinOneToOneAndAHalf) {
  std::vector<float> tonos;
  for (int i = 0; i < 20; ++i) {
    EffectScene<torreta::ParticulaAutoDestruir> f(1.0f);
    // Fixed seeds, 7 to 26, give the same twenty pitches on each run.
    f.engine().random().reseed(static_cast<std::uint64_t>(i) + 7);
    f.switchOn();
    f.frames(1);
    tonos.push_back(f.sonido().pitch());
  }
  for (const float t : tonos) {
    EXPECT_GE(t, 1.0f);
    EXPECT_LE(t, 1.5f);
  }
  // A constant pitch would also pass the range check, so the draws must differ somewhere.
  EXPECT_NE(*std::min_element(tonos.begin(), tonos.end()), *std::max_element(tonos.begin(), tonos.end()));
}

TEST(ParticulaAutoDestruir, WithoutASoundGoesAtOnce) {
  SceneFixture f;
  Ref<SceneObject> efecto;
  f.build([&efecto](engine::Scene& s) {
    SceneObject& bang = s.create("chispas");
    // With no AudioSource there is no clip length to wait for, so the first frame removes it.
    bang.add<torreta::ParticulaAutoDestruir>();
    efecto = &bang;
  });
  f.frames(1);
  EXPECT_FALSE(efecto);
}

}  // namespace
