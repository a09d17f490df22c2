/*
 * Plays clips of silence through audio sources and checks the source's own state against the
 * voices held by the headless back end. Time moves by frames of 1/60 s, so lengths appear as frame
 * counts: a 1 s clip at pitch 1 takes 60. Volume, pitch and loop changes, and stops, are checked
 * with no frame in between, so they have to reach the back end at once. The later tests build
 * their own scenes, and the last uses an audio system with no scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/core/Log.h"
#include "support/SceneFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioSource;
using testing_support::SceneFixture;

AudioClipRef silentClip(const char* name, float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  // The clip's length follows from its sample count, seconds times the default sample rate; a
  // fraction of a sample is cut off.
  c->samples.assign(static_cast<std::size_t>(seconds * c->sampleRate), 0.0f);
  return c;
}

// One object "altavoz" with a source holding a 1 s clip, started and one frame old.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // History is off unless asked for, and the one-shot test reads the latest record from it.
    fx.engine().audio().keepHistory(16);
    fx.build([this](engine::Scene& s) {
      engine::SceneObject& o = s.create("altavoz");
      source = &o.add<AudioSource>();
      source->clip = oneSecond;
    });
    fx.frames(1);
  }
  engine::HeadlessAudioBackend& backend() { return *fx.engine().audio().headless(); }
  // Frames until the source stops, at most `limit`.
  int framesUntilSilent(int limit = 1000) {
    // The frame runs before the check, so the result is the number of the frame in which the
    // source stopped, at least 1.
    for (int n = 1; n <= limit; ++n) {
      fx.frames(1);
      if (!source->isPlaying()) return n;
    }
    // No expected count is negative, so a source that plays on fails the comparison instead of
    // hanging the test.
    return -1;
  }

  SceneFixture fx;
  AudioClipRef oneSecond = silentClip("uno", 1.0f);
  AudioClipRef quarter = silentClip("cuarto", 0.25f);
  // The scene owns the source. Each SetUp points this at a new one, and it must not be used after
  // its object is removed.
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterLengthOverPitch) {
  struct Case {
    float pitch;
    int frames;
  };
  // The frame count is 60 divided by the pitch: at 1.5 the 1 s clip lasts 40 frames.
  for (const Case c : {Case{1.0f, 60}, Case{2.0f, 30}, Case{0.5f, 120}, Case{1.5f, 40}}) {
    source->setPitch(c.pitch);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(framesUntilSilent(), c.frames) << "pitch " << c.pitch;
    // The model tells the back end, which forgets the voice.
    EXPECT_EQ(backend().voice(source->voiceId()), nullptr) << "pitch " << c.pitch;
  }
}

TEST_F(AudioSourceTest, PitchChangeWhilePlayingAffectsOnlyWhatIsLeft) {
  source->play();
  fx.frames(30);  // half the clip at pitch 1
  source->setPitch(2.0f);
  EXPECT_FLOAT_EQ(backend().voice(source->voiceId())->pitch, 2.0f);
  // Half a second of clip is left, and at pitch 2 it lasts a quarter of a second, 15 frames.
  EXPECT_EQ(framesUntilSilent(), 15);
}

TEST_F(AudioSourceTest, LoopingPlaysOnAndTurningLoopOffFinishesThePass) {
  source->setLoop(true);
  source->play();
  fx.frames(75);  // a quarter into the second pass
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->playbackTime(), 0.25f, 1e-3f);
  source->setLoop(false);
  EXPECT_FALSE(backend().voice(source->voiceId())->loop);
  // 0.75 s of the second pass remain, which is 45 frames.
  EXPECT_EQ(framesUntilSilent(), 45);
}

TEST_F(AudioSourceTest, LoopOnAfterThePassEndedDoesNotRevive) {
  source->play();
  fx.frames(61);
  source->setLoop(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  source->play();
  fx.frames(40);
  source->play();
  // Without the restart the clip would have stopped after 20 more frames.
  EXPECT_EQ(framesUntilSilent(), 60);
  EXPECT_EQ(fx.engine().audio().playCount("uno"), 2);
}

TEST_F(AudioSourceTest, OneShotPlaysOnItsOwnVoiceWithoutChangingTheClip) {
  source->setVolume(0.5f);
  source->playOneShot(quarter, 0.6f);
  EXPECT_EQ(source->clip, oneSecond);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->oneShotsPlaying(), 1);
  ASSERT_EQ(backend().voicesPlaying("cuarto"), 1);
  const auto& [voice, state] = *backend().voices().begin();
  EXPECT_NE(voice, source->voiceId());
  // The source volume 0.5 times the shot's own 0.6. The shot's factor is kept, so at volume 1 the
  // same voice goes to 0.6 below.
  EXPECT_FLOAT_EQ(state.gain, 0.3f);
  const engine::PlayRecord& r = fx.engine().audio().history().back();
  EXPECT_TRUE(r.oneShot);
  EXPECT_EQ(r.source, "altavoz");

  // The source's own clip can play beside it; volume changes reach both voices.
  source->play();
  source->setVolume(1.0f);
  EXPECT_FLOAT_EQ(backend().voice(voice)->gain, 0.6f);
  EXPECT_FLOAT_EQ(backend().voice(source->voiceId())->gain, 1.0f);
  // 15 frames are the whole of the 0.25 s one-shot, while the 1 s clip runs on.
  fx.frames(15);
  EXPECT_EQ(source->oneShotsPlaying(), 0);
  EXPECT_EQ(backend().voicesPlaying("cuarto"), 0);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivatingDisablingOrRemovingStopsEveryVoice) {
  const std::vector<std::pair<const char*, void (*)(AudioSource&)>> stops = {
      {"deactivate", [](AudioSource& s) { s.object().setActive(false); }},
      {"disable", [](AudioSource& s) { s.setEnabled(false); }},
      {"remove", [](AudioSource& s) { s.object().remove(); }},
  };
  for (const auto& [what, stop] : stops) {
    // Called by hand because each way of stopping needs a fresh source. The two voices asserted
    // below also show that the rebuild left none from the round before.
    SetUp();
    source->setLoop(true);
    source->play();
    source->playOneShot(quarter);
    ASSERT_EQ(backend().voices().size(), 2u) << what;
    stop(*source);
    EXPECT_TRUE(backend().voices().empty()) << what;
    if (std::string(what) != "remove") {
      EXPECT_FALSE(source->isPlaying()) << what;
      EXPECT_EQ(source->oneShotsPlaying(), 0) << what;
    }
  }
}

TEST_F(AudioSourceTest, ParameterChangesArePushedToThePlayingVoice) {
  source->play();
  source->setVolume(0.25f);
  source->setPitch(1.25f);
  source->setLoop(true);
  const engine::HeadlessVoice* v = backend().voice(source->voiceId());
  ASSERT_NE(v, nullptr);
  EXPECT_FLOAT_EQ(v->gain, 0.25f);
  EXPECT_FLOAT_EQ(v->pitch, 1.25f);
  EXPECT_TRUE(v->loop);
  // The voice looked up above is read again after this call, so the change has to reach it in
  // place, clamped from 3 to 1.
  source->setVolume(3.0f);
  EXPECT_FLOAT_EQ(v->gain, 1.0f);
}

TEST_F(AudioSourceTest, PlayWithoutAClipOrWhileDisabledWarnsAndStaysSilent) {
  engine::LogCapture log;
  source->clip = nullptr;
  source->play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.contains("\"altavoz\""));
  source->clip = oneSecond;
  source->setEnabled(false);
  source->play();
  source->playOneShot(quarter);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend().voices().empty());
  // SetUp turned the history on, so an empty one means that the refused plays were not recorded.
  EXPECT_TRUE(fx.engine().audio().history().empty());
  EXPECT_EQ(fx.engine().audio().plays(), 0u);
}

TEST(AudioSourcePlayOnActivation, PlaysWheneverTheSourceBecomesActiveAndEnabled) {
  SceneFixture fx;
  AudioSource* source = nullptr;
  engine::SceneObject* holder = nullptr;
  fx.build([&](engine::Scene& s) {
    holder = &s.create("boton");
    source = &holder->add<AudioSource>();
    source->clip = silentClip("clic", 0.1f);
    source->playOnActivation = true;
    holder->setActive(false);
  });
  fx.frames(1);
  EXPECT_FALSE(source->isPlaying());
  holder->setActive(true);
  EXPECT_TRUE(source->isPlaying());
  holder->setActive(false);
  EXPECT_FALSE(source->isPlaying());
  holder->setActive(true);
  source->setEnabled(false);
  source->setEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  // Two activations and one re-enable each start the clip, hence 3.
  EXPECT_EQ(fx.engine().audio().playCount("clic"), 3);
}

// Hours of play keep nothing per play: the records are kept only when asked for, and then only
// the latest ones, while the counts stay exact.
TEST(AudioHistory, IsKeptOnlyWhenAskedAndOnlyTheLatestPlays) {
  SceneFixture fx;
  AudioSource* source = nullptr;
  fx.build([&](engine::Scene& s) { source = &s.create("altavoz").add<AudioSource>(); });
  fx.frames(1);
  const AudioClipRef shot = silentClip("disparo", 0.01f);
  const auto playMany = [&](int count) {
    for (int i = 0; i < count; ++i) {
      source->playOneShot(shot, 0.5f + static_cast<float>(i % 2) * 0.25f);
      // A frame after every hundredth play lets the finished 0.01 s shots end, so their voices do
      // not pile up.
      if (i % 100 == 0) fx.frames(1);
    }
  };
  playMany(5000);
  engine::AudioSystem& audio = fx.engine().audio();
  EXPECT_TRUE(audio.history().empty());
  EXPECT_EQ(audio.plays(), 5000u);
  EXPECT_EQ(audio.playCount("disparo"), 5000);

  audio.keepHistory(8);
  playMany(5001);
  ASSERT_EQ(audio.history().size(), 8u);
  EXPECT_EQ(audio.history().back().gain, 0.5f);  // the very last play, i = 5000
  // The eight records are those of i = 4993 to 5000; the oldest has an odd i and so the gain 0.5 +
  // 0.25.
  EXPECT_EQ(audio.history().front().gain, 0.75f);
  EXPECT_EQ(audio.playCount("disparo"), 10001);
  audio.keepHistory(2);
  EXPECT_EQ(audio.history().size(), 2u);
  EXPECT_EQ(audio.history().back().gain, 0.5f);
}

TEST(AudioSourceSceneLoad, LoadingAnotherSceneSilencesTheOldOne) {
  SceneFixture fx;
  fx.build([](engine::Scene& s) {
    auto& motor = s.create("avion").add<AudioSource>();
    motor.clip = silentClip("motor", 1.0f);
    motor.setLoop(true);
    motor.playOnActivation = true;
  });
  fx.frames(2);
  // The back end belongs to the engine's audio system and not to the scene, so this reference
  // still holds after the next build.
  engine::HeadlessAudioBackend& backend = *fx.engine().audio().headless();
  EXPECT_EQ(backend.voicesPlaying("motor"), 1);
  fx.build([](engine::Scene& s) { s.create("vacio"); }, "otra");
  EXPECT_TRUE(backend.voices().empty());
  EXPECT_EQ(fx.engine().audio().playCount("motor"), 1);  // the history outlives the scene
}

TEST(AudioSystemTest, MasterVolumeIsClampedAndGivenToEveryBackEnd) {
  engine::AudioSystem audio;
  audio.setMasterVolume(0.4f);
  EXPECT_FLOAT_EQ(audio.headless()->masterVolume(), 0.4f);
  audio.setMasterVolume(1.7f);
  EXPECT_FLOAT_EQ(audio.masterVolume(), 1.0f);
  audio.setMasterVolume(-1.0f);
  EXPECT_FLOAT_EQ(audio.masterVolume(), 0.0f);

  audio.setMasterVolume(0.7f);
  auto fresh = std::make_unique<engine::HeadlessAudioBackend>();
  // setBackend takes ownership, so a raw pointer is kept to recognise the back end afterwards.
  engine::HeadlessAudioBackend* installed = fresh.get();
  audio.setBackend(std::move(fresh));
  EXPECT_EQ(audio.headless(), installed);
  // The new back end is given the current volume on being installed, with no further
  // setMasterVolume call.
  EXPECT_FLOAT_EQ(installed->masterVolume(), 0.7f);
}

}  // namespace
