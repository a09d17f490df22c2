// The game in a real window under a private Xvfb with Mesa: draw 120 frames of the game scene,
// save the screenshot and check that it shows a game (a sky, several colours, HUD and text),
// not a blank or black window; the start scene, whichever it is, draws something; the audio
// options panel's sliders can be seen; and controls that cannot be pressed look disabled.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "app/ChildProcess.h"
#include "app/XvfbServer.h"

namespace app_tests {
namespace {

namespace fs = std::filesystem;

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
  static int luma(const unsigned char* p) { return (p[0] * 30 + p[1] * 59 + p[2] * 11) / 100; }
};

Picture load(const std::string& path) {
  Picture picture;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
  if (!data) return picture;
  picture.rgb.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 3);
  stbi_image_free(data);
  return picture;
}

int distinctColours(const Picture& p) {
  std::set<int> colours;
  for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3)
    colours.insert((p.rgb[i] >> 4) << 8 | (p.rgb[i + 1] >> 4) << 4 | (p.rgb[i + 2] >> 4));
  return static_cast<int>(colours.size());
}

// The share of the top fifth of the picture taken by its commonest colour, and that colour.
double skyShare(const Picture& p, int& colour) {
  std::map<int, int> counts;
  const int rows = p.height / 5;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < p.width; ++x) {
      const unsigned char* c = p.at(x, y);
      ++counts[(c[0] >> 4) << 8 | (c[1] >> 4) << 4 | (c[2] >> 4)];
    }
  const auto top =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
  colour = top->first;
  return static_cast<double>(top->second) / (static_cast<double>(rows) * p.width);
}

// Sharp light-dark steps between neighbours, as the edges of letters and HUD shapes make.
int sharpEdges(const Picture& p) {
  int edges = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 1; x < p.width; ++x)
      if (std::abs(Picture::luma(p.at(x, y)) - Picture::luma(p.at(x - 1, y))) > 90) ++edges;
  return edges;
}

// The mean brightness of a block of the picture.
double meanLuma(const Picture& p, int left, int top, int right, int bottom) {
  double sum = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) sum += Picture::luma(p.at(x, y));
  return sum / std::max(1, (right - left) * (bottom - top));
}

int brightPixels(const Picture& p) {
  int count = 0;
  for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3)
    if (std::min({p.rgb[i], p.rgb[i + 1], p.rgb[i + 2]}) > 215) ++count;
  return count;
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* binary = std::getenv("TORRETA_BINARY");
    if (!binary) GTEST_SKIP() << "TORRETA_BINARY is not set (ctest sets it)";
    binary_ = binary;
    if (!XvfbServer::available()) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    ASSERT_TRUE(xvfb_.start(error)) << error;
    char pattern[] = "/tmp/torreta-screenshot-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty() && !std::getenv("TORRETA_KEEP_TEST_FILES")) fs::remove_all(dir_);
  }

  // Runs the game under the test's display; returns its exit code.
  int runGame(const std::vector<std::string>& args) {
    ChildProcess game;
    const std::map<std::string, std::string> env = {
        {"DISPLAY", xvfb_.display()},
        {"SDL_VIDEODRIVER", "x11"},
        {"LIBGL_ALWAYS_SOFTWARE", "1"},
        {"SDL_AUDIODRIVER", "dummy"},
        {"XDG_DATA_HOME", dir_ + "/xdg"},
        // Mesa and the X libraries keep caches that a leak checker reports; ours are checked
        // by the headless tests.
        {"ASAN_OPTIONS", "detect_leaks=0"}};
    EXPECT_TRUE(game.start(binary_, args, env, dir_ + "/log.txt"));
    const int code = game.wait(std::chrono::seconds(120));
    log_ = readFile(dir_ + "/log.txt");
    return code;
  }

  // Plays `script` (English, seed 1, 1280x720, no sound) and loads the picture taken at its end.
  Picture shotAfter(const std::string& name, const std::string& script,
                    const std::string& size = "1280x720") {
    const std::string file = dir_ + "/" + name + ".txt";
    std::ofstream(file) << script;
    const std::string png = dir_ + "/" + name + ".png";
    EXPECT_EQ(runGame({"--script", file, "--screenshot", png, "--noaudio", "--data-dir", dir_, "--size", size,
                       "--seed", "1"}),
              0)
        << log_;
    return load(png);
  }

  std::string binary_;
  XvfbServer xvfb_;
  std::string dir_;
  std::string log_;
};

TEST_F(ScreenshotTest, GameSceneShowsSkyHudAndText) {
  const std::string png = dir_ + "/juego.png";
  ASSERT_EQ(runGame({"--scene", "juego", "--screenshot", png, "--frames", "120", "--noaudio", "--data-dir",
                     dir_, "--windowed", "--seed", "1"}),
            0)
      << log_;
  const Picture picture = load(png);
  ASSERT_EQ(picture.width, 1280) << log_;
  ASSERT_EQ(picture.height, 720);

  EXPECT_GE(distinctColours(picture), 40) << "too few colours for a game scene";
  int sky = 0;
  EXPECT_GE(skyShare(picture, sky), 0.12) << "no even sky colour at the top of the picture";
  // Every sky of the game, night included, is bluish at the top, never black.
  const int r = (sky >> 8) * 16, g = ((sky >> 4) & 15) * 16, b = (sky & 15) * 16;
  EXPECT_GE(b, 32) << "the sky is black";
  EXPECT_GE(b, std::max(r, g)) << "the commonest colour at the top is not a sky's";
  EXPECT_GE(sharpEdges(picture), 800) << "no HUD or text edges";
  EXPECT_GE(brightPixels(picture), 150) << "no light text or HUD pixels";
}

TEST_F(ScreenshotTest, StartSceneIsDrawn) {
  const std::string png = dir_ + "/start.png";
  ASSERT_EQ(
      runGame({"--screenshot", png, "--frames", "30", "--noaudio", "--data-dir", dir_, "--size", "640x360"}),
      0)
      << log_;
  const Picture picture = load(png);
  ASSERT_EQ(picture.width, 640) << log_;
  EXPECT_GE(distinctColours(picture), 8) << "a blank start screen";
  EXPECT_GE(sharpEdges(picture), 100) << "no text or buttons on the start screen";
}

// Relative luminance of a pixel (sRGB), and the contrast ratio of two, as for legible shapes.
double luminance(const unsigned char* p) {
  double sum = 0;
  const double weights[] = {0.2126, 0.7152, 0.0722};
  for (int i = 0; i < 3; ++i) {
    const double c = p[i] / 255.0;
    sum += weights[i] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
  }
  return sum;
}

double contrast(const unsigned char* a, const unsigned char* b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The audio options panel, opened from the pause menu: every slider's track, beyond its knob,
// stands out from the panel around it (3:1, the least a control's outline should have).
TEST_F(ScreenshotTest, AudioOptionsSliderTracksStandOutFromThePanel) {
  const Picture picture =
      shotAfter("audio",
                "lang English\nscene juego\nwait 6\nclick BtnPausa\nclick BtnOptions\nclick BtnAudioOptions\n"
                "wait 0.5\n");
  ASSERT_EQ(picture.width, 1280) << log_;
  ASSERT_EQ(picture.height, 720);
  // Two columns of five sliders, 380 wide, centred 250 left and right of the middle, the first
  // row 220 pixels down and one every 95; each is sampled at nine tenths of its length.
  for (int column : {-1, 1}) {
    for (int row = 0; row < 5; ++row) {
      const int x = 640 + column * 250 + 152, y = 220 + 95 * row;
      SCOPED_TRACE(testing::Message() << "slider at (" << x << ", " << y << ")");
      EXPECT_GE(contrast(picture.at(x, y), picture.at(x, y + 22)), 3.0);
    }
  }
}

// The controls page of the pause menu: the two speed sliders' tracks show on the dark page too.
TEST_F(ScreenshotTest, ControlSpeedSliderTracksStandOutFromThePage) {
  const Picture picture = shotAfter(
      "controls", "lang English\nscene juego\nwait 6\nclick BtnPausa\nclick BtnOptions\nwait 0.5\n");
  ASSERT_EQ(picture.width, 1280) << log_;
  // The sliders are 220 wide, centred 140 left and right of the middle, 570 down; each is
  // sampled at nine tenths of its length, beyond its knob at the first-run speed.
  for (int column : {-1, 1}) {
    const int x = 640 + column * 140 + 90, y = 570;
    SCOPED_TRACE(testing::Message() << "slider at (" << x << ", " << y << ")");
    EXPECT_GE(contrast(picture.at(x, y), picture.at(x, y + 22)), 3.0);
  }
}

// The brightest pixel of a box of the picture, as luma.
int brightest(const Picture& p, int x0, int y0, int x1, int y1) {
  int most = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) most = std::max(most, Picture::luma(p.at(x, y)));
  return most;
}

// The practice range's pause panel: its two restarts cannot be pressed there, and look it: their
// captions are dimmed well below the caption of RESUME, which can.
TEST_F(ScreenshotTest, PracticeRestartsLookDisabled) {
  const Picture picture =
      shotAfter("practice-pause", "lang English\nscene practicas\nwait 2\nclick BtnPausa\nwait 0.5\n");
  ASSERT_EQ(picture.width, 1280) << log_;
  // The panel's buttons are 420 by 70, centred on the middle column, 220, 310 and 400 down.
  const auto caption = [&](int y) { return brightest(picture, 640 - 180, y - 20, 640 + 180, y + 20); };
  const int resume = caption(220);
  EXPECT_GE(resume, 200) << "the RESUME caption is not drawn light";
  for (const int y : {310, 400}) {
    SCOPED_TRACE(testing::Message() << "restart at y " << y);
    EXPECT_LE(caption(y), resume * 6 / 10);
  }
}

TEST_F(ScreenshotTest, UnknownSceneIsRefusedWithoutAWindow) {
  EXPECT_EQ(runGame({"--scene", "noSuchScene", "--frames", "1", "--noaudio", "--data-dir", dir_}), 2);
  EXPECT_NE(log_.find("noSuchScene"), std::string::npos) << log_;
}

// A phone-shaped window (19.5:9): the level's banner dims the whole screen, the strips beside
// the 16:9 reference rectangle as much as what lies inside it.
TEST_F(ScreenshotTest, LevelBannerDimsTheWholeOfAWideWindow) {
  const Picture picture = shotAfter("wide", "lang English\nscene juego\nwait 1\n", "2340x1080");
  ASSERT_EQ(picture.width, 2340) << log_;
  ASSERT_EQ(picture.height, 1080);
  // The reference rectangle is 1920 wide here, from x 210; the rows hold ground and hills and
  // no HUD on the left.
  const int top = picture.height * 52 / 100, bottom = picture.height * 60 / 100;
  const double outside = meanLuma(picture, 20, top, 190, bottom);
  const double inside = meanLuma(picture, 240, top, 410, bottom);
  EXPECT_LT(outside, inside * 1.3) << "the strip left of the reference rectangle is not dimmed";
  EXPECT_GT(outside, inside * 0.7);
}

}  // namespace
}  // namespace app_tests
