// The OpenAL Soft back end, heard through OpenAL Soft's wave-file output: a played clip makes
// samples, the master volume and stopping silence it, voices give their sources back, and a
// missing device leaves the game silent with one line in the log. Then the real game scene:
// holding the fire button makes the cannon heard.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <utility>

#include "app/WaveCapture.h"
#include "app/desktop/OpenAlBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"

namespace app_tests {
namespace {

using torreta::desktop::OpenAlBackend;
using Clock = std::chrono::steady_clock;

engine::AudioClipRef tone(float seconds, float frequency = 440) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "tone";
  clip->sampleRate = 22050;
  clip->samples.resize(static_cast<std::size_t>(seconds * 22050));
  for (std::size_t i = 0; i < clip->samples.size(); ++i)
    clip->samples[i] = 0.8f * std::sin(2 * 3.14159265f * frequency * static_cast<float>(i) / 22050.0f);
  return clip;
}

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class OpenAlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override { capture_ = &WaveCapture::instance(); }
  std::vector<float> captured() const { return capture_->samples(); }
  float peakOf(const std::vector<float>& s, double from, double to) const {
    return peak(s, capture_->sampleRate(), capture_->channels(), from, to);
  }
  const WaveCapture* capture_ = nullptr;
};

TEST_F(OpenAlBackendTest, PlayedClipIsHeardAfterSilence) {
  {
    OpenAlBackend backend;
    ASSERT_TRUE(backend.hasDevice()) << "the wave-file device did not open";
    sleepFor(0.3);
    backend.play(1, tone(0.4f), 1.0f, 1.0f, false);
    sleepFor(0.6);
  }
  const std::vector<float> samples = captured();
  ASSERT_FALSE(samples.empty()) << "no wave file at " << capture_->file();
  EXPECT_LT(peakOf(samples, 0.0, 0.2), 0.01) << "sound before anything played";
  EXPECT_GT(peakOf(samples, 0.3, 0.9), 0.2) << "the clip was not heard";
}

TEST_F(OpenAlBackendTest, MasterVolumeZeroAndStopSilence) {
  {
    OpenAlBackend backend;
    ASSERT_TRUE(backend.hasDevice());
    backend.setMasterVolume(0);
    backend.play(1, tone(0.3f), 1.0f, 1.0f, false);
    sleepFor(0.4);
    backend.setMasterVolume(1);
    backend.play(2, tone(5.0f), 1.0f, 1.0f, true);
    sleepFor(0.3);
    backend.stop(2);
    EXPECT_EQ(backend.voiceCount(), 0u) << "a stopped voice and a finished one keep their sources";
    sleepFor(0.5);
  }
  const std::vector<float> samples = captured();
  ASSERT_FALSE(samples.empty());
  EXPECT_LT(peakOf(samples, 0.0, 0.35), 0.01) << "heard at master volume 0";
  EXPECT_GT(peakOf(samples, 0.45, 0.65), 0.2) << "the looping clip was not heard";
  EXPECT_LT(peakOf(samples, 0.85, 1.2), 0.01) << "still heard after stop";
}

TEST_F(OpenAlBackendTest, FinishedOneShotsGiveTheirSourcesBack) {
  OpenAlBackend backend;
  ASSERT_TRUE(backend.hasDevice());
  const engine::AudioClipRef click = tone(0.05f, 1000);
  for (std::uint64_t voice = 1; voice <= 300; ++voice) backend.play(voice, click, 0.2f, 1.0f, false);
  sleepFor(0.3);
  backend.update();
  EXPECT_EQ(backend.voiceCount(), 0u);
  // Parameters and stops for voices that are gone are ignored.
  backend.setParams(5, 1, 1, true);
  backend.stop(5);
}

TEST_F(OpenAlBackendTest, NoDeviceRunsSilentAndSaysSoOnce) {
  engine::LogCapture log;
  OpenAlBackend backend("no such audio device");
  EXPECT_FALSE(backend.hasDevice());
  backend.play(1, tone(0.1f), 1, 1, false);
  backend.setMasterVolume(0.5f);
  for (int i = 0; i < 200; ++i) backend.update();
  int lines = 0;
  for (const std::string& line : log.lines()) lines += line.find("silent") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(OpenAlBackendTest, FiringTheCannonInTheGameIsHeard) {
  engine::Engine engine;
  torreta::registerScenes(engine);
  if (!engine.hasScene(torreta::kSceneGame)) GTEST_SKIP() << "the game scene is not registered yet";
  auto backend = std::make_unique<OpenAlBackend>();
  ASSERT_TRUE(backend->hasDevice());
  const Clock::time_point opened = Clock::now();
  engine.audio().setBackend(std::move(backend));
  // The volumes a first start of the main menu writes (the game scene alone leaves them 0).
  for (const auto& [key, volume] : {std::pair{"AudioTorreta", 0.1f}, {"AudioCanon", 0.1f}, {"AudioBalaCanon", 0.05f},
                                    {"AudioBalaEnemigo", 0.05f}, {"AudioTorreImpacto", 0.05f},
                                    {"AudioTorreExplota", 0.05f}, {"AudioBombaCae", 0.05f},
                                    {"AudioAvionMotor", 0.05f}, {"AudioTotal", 0.5f}, {"AudioRadar", 0.05f}})
    engine.settings().setFloat(key, volume);
  engine.loadSceneNow(torreta::kSceneGame);
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      engine.frame(1.0f / 60);
      sleepFor(1.0 / 60);
    }
  };
  run(60);
  engine::SceneObject* fire = engine.scene().find("BtnDisparo");
  ASSERT_NE(fire, nullptr);
  const int playsBefore = static_cast<int>(engine.audio().history().size());
  const double pressedAt = std::chrono::duration<double>(Clock::now() - opened).count();
  fire->get<engine::Button>()->press();
  run(60);
  fire->get<engine::Button>()->release();
  const double releasedAt = std::chrono::duration<double>(Clock::now() - opened).count();
  EXPECT_GT(static_cast<int>(engine.audio().history().size()), playsBefore) << "firing played nothing";
  engine.audio().setBackend(nullptr);  // closes the device and the file
  const std::vector<float> samples = captured();
  ASSERT_FALSE(samples.empty());
  const float before = peakOf(samples, 0.1, pressedAt);
  const float firing = peakOf(samples, pressedAt, releasedAt);
  EXPECT_GT(firing, 0.004f) << "the cannon was not heard";
  EXPECT_GT(firing, before * 1.2f) << "firing is no louder than the scene before it (" << before << ")";
}

}  // namespace
}  // namespace app_tests
