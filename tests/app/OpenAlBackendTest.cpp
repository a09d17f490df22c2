// The OpenAL Soft back end, heard through OpenAL Soft's wave-file output: a played clip makes
// samples, the master volume and stopping silence it, voices give their sources back, and a
// missing device leaves the game silent with one line in the log. Then the real game scene:
// holding the fire button makes the cannon heard.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>
#include <utility>

#include "app/WaveCapture.h"
#include "app/audio/OpenAlBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"

namespace app_tests {
namespace {

using torreta::frontend::OpenAlBackend;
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

void sleepFor(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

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

// A placed voice fades with its distance from the listener; one never placed sounds at it.
TEST_F(OpenAlBackendTest, PlacedVoicesFadeWithDistance) {
  {
    OpenAlBackend backend;
    ASSERT_TRUE(backend.hasDevice());
    backend.setListener({10, 0, 0}, engine::Quat(1, 0, 0, 0));
    sleepFor(0.3);
    backend.play(1, tone(0.3f), 0.02f, 1.0f, false);
    backend.place(1, {10, 0, 5});
    sleepFor(0.5);
    backend.play(2, tone(0.3f), 0.02f, 1.0f, false);
    backend.place(2, {10, 0, 250});
    sleepFor(0.5);
    backend.play(3, tone(0.3f), 0.02f, 1.0f, false);
    sleepFor(0.5);
  }
  const std::vector<float> samples = captured();
  ASSERT_FALSE(samples.empty());
  const float near = peakOf(samples, 0.3, 0.75), far = peakOf(samples, 0.8, 1.25);
  const float unplaced = peakOf(samples, 1.3, 1.75);
  EXPECT_GT(near, 0.1f);
  EXPECT_LT(far, near * 0.1f) << "a voice 250 away sounds as loud as one beside the listener";
  EXPECT_GT(far, 0.0005f) << "a far voice is cut off instead of faint";
  EXPECT_NEAR(unplaced, near, near * 0.25f) << "a voice never placed is not heard at the listener";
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

float meanSquare(const std::vector<float>& samples, int rate, int channels, double from, double to) {
  const auto begin = std::min(samples.size(), static_cast<std::size_t>(from * rate) * channels);
  const auto end = std::min(samples.size(), static_cast<std::size_t>(to * rate) * channels);
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return end > begin ? static_cast<float>(sum / static_cast<double>(end - begin)) : 0.0f;
}

// The game scene in real time with the OpenAL back end, holding the fire button (or not) for
// one second after the first; returns what was heard in that second.
struct GameRun {
  std::vector<float> samples;
  double from = 0, to = 0;
  int playsWhileFiring = 0;
};

GameRun runGame(bool fire) {
  GameRun run;
  engine::Engine engine;
  torreta::registerScenes(engine);
  auto backend = std::make_unique<OpenAlBackend>();
  EXPECT_TRUE(backend->hasDevice());
  const Clock::time_point opened = Clock::now();
  engine.audio().setBackend(std::move(backend));
  // The volumes a first start of the main menu writes; the game scene alone leaves them at 0.
  for (const auto& [key, volume] : {std::pair{"AudioTorreta", 0.1f},
                                    {"AudioCanon", 0.1f},
                                    {"AudioBalaCanon", 0.05f},
                                    {"AudioBalaEnemigo", 0.05f},
                                    {"AudioTorreImpacto", 0.05f},
                                    {"AudioTorreExplota", 0.05f},
                                    {"AudioBombaCae", 0.05f},
                                    {"AudioAvionMotor", 0.05f},
                                    {"AudioTotal", 0.5f},
                                    {"AudioRadar", 0.05f}})
    engine.settings().setFloat(key, volume);
  engine.loadSceneNow(torreta::kSceneGame);
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      engine.frame(1.0f / 60);
      sleepFor(1.0 / 60);
    }
  };
  auto now = [&] { return std::chrono::duration<double>(Clock::now() - opened).count(); };
  frames(60);
  engine::Button* button = engine.scene().controls.fire.get();
  const std::uint64_t playsBefore = engine.audio().plays();
  run.from = now();
  if (fire) button->press();
  frames(60);
  if (fire) button->release();
  run.to = now();
  run.playsWhileFiring = static_cast<int>(engine.audio().plays() - playsBefore);
  engine.audio().setBackend(nullptr);  // closes the device and the file
  run.samples = WaveCapture::instance().samples();
  return run;
}

TEST_F(OpenAlBackendTest, FiringTheCannonInTheGameIsHeard) {
  // The same second of the game with and without the fire button held: what firing adds is
  // the cannon, whatever else the scene plays meanwhile.
  const GameRun quiet = runGame(false);
  const GameRun firing = runGame(true);
  ASSERT_FALSE(firing.samples.empty());
  EXPECT_GT(firing.playsWhileFiring, quiet.playsWhileFiring) << "firing played nothing";
  const int rate = capture_->sampleRate(), channels = capture_->channels();
  const float with = meanSquare(firing.samples, rate, channels, firing.from, firing.to + 0.2);
  const float without = meanSquare(quiet.samples, rate, channels, quiet.from, quiet.to + 0.2);
  EXPECT_GT(peak(firing.samples, rate, channels, firing.from, firing.to + 0.2), 0.005f)
      << "the cannon was not heard";
  EXPECT_GT(with, 2 * without + 1e-7f) << "firing is no louder than the same second without it";
  // At the volumes of a first game the mix is loud enough for a game and still has headroom.
  // The whole capture from the press on: the loudest thing in it is the cannon (the same run
  // without firing is silent), wherever a loaded machine let the device's clock drift.
  const float loudest = peak(firing.samples, rate, channels, firing.from - 0.1, firing.to + 2.0);
  EXPECT_GT(loudest, 0.5f) << "firing peaks below -6 dBFS at the first-run volumes";
  EXPECT_LT(loudest, 0.97f) << "firing clips at the first-run volumes";
}

}  // namespace
}  // namespace app_tests
