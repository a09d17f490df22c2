// The renderer and the HUD painter drawing a small fixture scene into a real window under a
// private Xvfb: the sky, a lit mesh, a textured mesh with its offset, particles, a world-space
// canvas and screen-canvas images and text all land where the camera puts them; the name-entry
// keyboard can be read under every sky.

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ChildProcess.h"
#include "app/XvfbServer.h"
#include "app/desktop/FrameDrawer.h"
#include "app/gl/Gl.h"
#include "app/sdl/Window.h"
#include "content/World.h"
#include "game/ComunJuego.h"
#include "game/Keyboard.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderables.h"
#include "platform/render/Texture.h"
#include "platform/ui/Widgets.h"
#include "support/SceneFixture.h"

namespace app_tests {
namespace {

using engine::Color;
using engine::Vec3;
constexpr int kWidth = 640, kHeight = 360;

struct Rgb {
  int r, g, b;
};

// The drawing runs in a child process of this test binary: Mesa, LLVM and the X libraries keep
// allocations until exit (some in JIT code a leak checker cannot name), and they are not ours.
constexpr const char* kChildFlag = "TORRETA_RENDERER_TEST_CHILD";

bool inChild() {
  return std::getenv(kChildFlag) != nullptr;
}

// Runs the current test again in a child process; true when it passed there.
void runInChild() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  char pattern[] = "/tmp/torreta-renderer-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string log = std::string(pattern) + "/log.txt";
  ChildProcess child;
  ASSERT_TRUE(
      child.start("/proc/self/exe", {filter}, {{kChildFlag, "1"}, {"ASAN_OPTIONS", "detect_leaks=0"}}, log));
  const int code = child.wait(std::chrono::seconds(120));
  const std::string output = readFile(log);
  std::filesystem::remove_all(pattern);
  if (output.find("[  SKIPPED ]") != std::string::npos && code == 0) GTEST_SKIP() << output;
  EXPECT_EQ(code, 0) << output;
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!inChild()) return;
    if (!XvfbServer::available()) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    ASSERT_TRUE(xvfb_.start(error)) << error;
    setenv("DISPLAY", xvfb_.display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = std::make_unique<torreta::frontend::Window>();
    ASSERT_TRUE(window_->open({.width = kWidth, .height = kHeight, .vsync = false}));
  }
  void TearDown() override {
    if (!inChild()) return;
    window_.reset();
    SDL_Quit();
  }

  // Draws the scene as the game's loop does and reads the picture back (row 0 at the top).
  void draw() {
    int w = 0, h = 0;
    window_->drawableSize(w, h);
    ASSERT_EQ(w, kWidth);
    torreta::frontend::FrameDrawer frame;
    torreta::frontend::SceneView view;
    view.gather(fixture_.scene());
    frame.draw(view, {static_cast<float>(w), static_cast<float>(h), {}}, 1.0f / 60);
    pixels_.resize(static_cast<std::size_t>(w) * h * 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    window_->swap();
  }
  Rgb at(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

  XvfbServer xvfb_;
  std::unique_ptr<torreta::frontend::Window> window_;
  testing_support::SceneFixture fixture_;
  std::vector<unsigned char> pixels_;
};

engine::MaterialRef material(Color color) {
  auto m = std::make_shared<engine::Material>();
  m->color = color;
  m->unlit = true;
  return m;
}

void buildScene(engine::Scene& scene) {
  engine::SceneObject& camera = scene.create("Main Camera");
  camera.setPosition({0, 5, 0});
  camera.add<engine::Camera>().fieldOfView = 60;
  auto skyMaterial = std::make_shared<engine::Material>();
  skyMaterial->color = {0.1f, 0.2f, 0.9f, 1};
  skyMaterial->secondary = {0.1f, 0.2f, 0.9f, 1};
  camera.add<engine::Sky>().material = skyMaterial;

  // A red box ahead, a little left; unlit, so its colour is exact.
  engine::SceneObject& box = scene.create("box");
  box.setPosition({-3, 5, 20});
  auto& boxRenderer = box.add<engine::MeshRenderer>();
  boxRenderer.mesh = engine::meshes::box({4, 4, 4}, Color::white());
  boxRenderer.sharedMaterial = material({1, 0, 0, 1});

  // A quad with a two-colour texture (left half black, right half yellow) moved half a turn:
  // the offset swaps the halves.
  engine::SceneObject& quad = scene.create("quad");
  quad.setPosition({3, 5, 20});
  auto& quadRenderer = quad.add<engine::MeshRenderer>();
  quadRenderer.mesh = engine::meshes::quad({4, 4}, Color::white());
  auto texture = std::make_shared<engine::Texture>();
  texture->width = 2;
  texture->height = 1;
  texture->smooth = false;
  texture->pixels = {engine::packRgba({0, 0, 0, 1}), engine::packRgba({1, 1, 0, 1})};
  auto textured = material({1, 1, 1, 1});
  textured->mainTexture = texture;
  textured->textureOffset = {0.5f, 0};
  quadRenderer.sharedMaterial = textured;

  // A burst of big green particles above the box.
  engine::SceneObject& sparks = scene.create("sparks");
  sparks.setPosition({-3, 9, 20});
  auto& effect = sparks.add<engine::ParticleEffect>();
  effect.burst = 40;
  effect.speed = 0;
  effect.size = 2;
  effect.lifetime = 10;
  effect.color = effect.endColor = {0, 1, 0, 1};

  // A world-space canvas with a white bar above the quad.
  engine::SceneObject& barCanvas = scene.create("CanvasAvion");
  barCanvas.setPosition({3, 9, 20});
  barCanvas.setLocalScale({0.01f, 0.01f, 0.01f});
  barCanvas.add<engine::Canvas>().worldSpace = true;
  engine::SceneObject& bar = scene.create("bar", &barCanvas);
  auto& barImage = bar.add<engine::Image>();
  barImage.size = {300, 60};
  barImage.color = Color::white();

  // Another bar, hidden behind a grey box on the same line of sight.
  engine::SceneObject& wall = scene.create("wall");
  wall.setPosition({0, 3, 10});
  auto& wallRenderer = wall.add<engine::MeshRenderer>();
  wallRenderer.mesh = engine::meshes::box({3, 3, 0.5f}, Color::white());
  wallRenderer.sharedMaterial = material({0.5f, 0.5f, 0.5f, 1});
  engine::SceneObject& hiddenCanvas = scene.create("CanvasAvion");
  hiddenCanvas.setPosition({0, 1, 20});
  hiddenCanvas.setLocalScale({0.01f, 0.01f, 0.01f});
  hiddenCanvas.add<engine::Canvas>().worldSpace = true;
  engine::SceneObject& hiddenBar = scene.create("bar", &hiddenCanvas);
  auto& hiddenImage = hiddenBar.add<engine::Image>();
  hiddenImage.size = {300, 60};
  hiddenImage.color = Color::white();

  // The HUD: a magenta square at the bottom left, half filled from the left, and a label.
  engine::SceneObject& hud = scene.create("Canvas");
  hud.add<engine::Canvas>();
  engine::SceneObject& square = scene.create("square", &hud);
  square.setLocalPosition({-500, -250, 0});
  auto& image = square.add<engine::Image>();
  image.size = {100, 100};
  image.color = {1, 0, 1, 1};
  image.fillMethod = engine::FillMethod::Horizontal;
  image.fillAmount = 0.5f;
  engine::SceneObject& label = scene.create("label", &hud);
  label.setLocalPosition({0, 300, 0});
  auto& text = label.add<engine::Text>();
  text.size = {600, 80};
  text.text = "¡Señal: ñ á é í ó ú ¿!";
  text.fontSize = 60;
  text.color = Color::white();

  // Three words in a narrow box wrap to three lines.
  engine::SceneObject& narrow = scene.create("narrow", &hud);
  narrow.setLocalPosition({400, 0, 0});
  auto& words = narrow.add<engine::Text>();
  words.size = {200, 300};
  words.text = "AAAA BBBB CCCC";
  words.fontSize = 50;
}

bool near(Rgb c, Rgb want, int tolerance = 40) {
  return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
         std::abs(c.b - want.b) <= tolerance;
}

// Where a world point lands for the fixture's camera (at height 5 looking along +z, 60 degrees).
std::array<int, 2> project(Vec3 p) {
  const float f = 1.0f / std::tan(glm::radians(30.0f));
  const float aspect = static_cast<float>(kWidth) / kHeight;
  const float x = (p.x / p.z) * f / aspect, y = ((p.y - 5) / p.z) * f;
  return {static_cast<int>((x * 0.5f + 0.5f) * kWidth), static_cast<int>((0.5f - y * 0.5f) * kHeight)};
}

TEST_F(RendererTest, SceneAndHudLandWhereTheCameraPutsThem) {
  if (!inChild()) return runInChild();
  fixture_.build(buildScene);
  fixture_.frames(2);
  draw();

  EXPECT_TRUE(near(at(kWidth / 2, 60), {25, 51, 230})) << "sky";
  const auto box = project({-3, 5, 20});
  EXPECT_TRUE(near(at(box[0], box[1]), {255, 0, 0}, 60)) << "the box is not red where it stands";
  // The quad's texture is offset by half: its left half now shows the yellow texel.
  const auto quadLeft = project({2, 5, 20}), quadRight = project({4, 5, 20});
  EXPECT_TRUE(near(at(quadLeft[0], quadLeft[1]), {255, 255, 0}, 60)) << "texture offset";
  EXPECT_TRUE(near(at(quadRight[0], quadRight[1]), {0, 0, 0}, 60)) << "texture offset";
  const auto sparks = project({-3, 9, 20});
  const Rgb spark = at(sparks[0], sparks[1]);
  EXPECT_GT(spark.g, 150) << "no particles";
  EXPECT_LT(spark.r, 100);
  const auto bar = project({3, 9, 20});
  EXPECT_TRUE(near(at(bar[0], bar[1]), {255, 255, 255}, 50)) << "world-space canvas";
  const auto wall = project({0, 3, 10});
  EXPECT_TRUE(near(at(wall[0], wall[1]), {128, 128, 128}, 30)) << "a canvas behind a wall shows through it";

  // Canvas (-500, -250) on a 640 x 360 window is half scale: pixel (70, 305); the left half of
  // the 50-pixel square is filled, the right half shows what is behind.
  EXPECT_TRUE(near(at(60, 305), {255, 0, 255})) << "image fill";
  EXPECT_FALSE(near(at(88, 305), {255, 0, 255})) << "image fill went past its amount";
  int white = 0;
  for (int y = 15; y < 45; ++y)
    for (int x = 170; x < 470; ++x) white += near(at(x, y), {255, 255, 255}, 30);
  EXPECT_GT(white, 300) << "no text drawn";

  // The narrow label at pixel (520, 180): a line above the middle and one below it.
  auto whiteIn = [&](int y0, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 460; x < 580; ++x) count += near(at(x, y), {255, 255, 255}, 30);
    return count;
  };
  EXPECT_GT(whiteIn(138, 162), 40) << "the first word did not wrap onto a line of its own";
  EXPECT_GT(whiteIn(198, 222), 40) << "the last word did not wrap onto a line of its own";
}

// A glare (a muzzle flash's point light) lights the lit surface beside it and nothing far off;
// a glowing tracer, a thin unlit stick, shines well beyond its own width.
void buildEffectsScene(engine::Scene& scene) {
  engine::SceneObject& camera = scene.create("Main Camera");
  camera.setPosition({0, 5, 0});
  camera.add<engine::Camera>().fieldOfView = 60;
  auto lit = std::make_shared<engine::Material>();
  lit->color = {0.5f, 0.5f, 0.5f, 1};
  for (float x : {-4.0f, 4.0f}) {
    engine::SceneObject& wall = scene.create(x < 0 ? "near" : "far");
    wall.setPosition({x, 5, 20});
    auto& r = wall.add<engine::MeshRenderer>();
    r.mesh = engine::meshes::box({3, 3, 0.5f}, Color::white());
    r.sharedMaterial = lit;
  }
  engine::SceneObject& flash = scene.create("glare");
  flash.setPosition({-4, 5, 18});
  auto& glare = flash.add<engine::Light>();
  glare.kind = engine::LightKind::Point;
  glare.color = {1, 0.6f, 0.2f, 1};
  glare.intensity = 2;
  glare.range = 5;
  engine::SceneObject& shell = scene.create("tracer");
  shell.setPosition({0, 2, 20});
  auto& tracer = shell.add<engine::MeshRenderer>();
  tracer.mesh = engine::meshes::box({0.02f, 0.02f, 0.5f}, Color::white());
  tracer.sharedMaterial = material({1, 0.85f, 0.4f, 1});
  tracer.sharedMaterial->glow = 1;
  shell.setLocalEuler({90, 0, 0});  // standing up, across the view
}

TEST_F(RendererTest, GlareLightsWhatIsBesideItAndTracersGlow) {
  if (!inChild()) return runInChild();
  fixture_.build(buildEffectsScene);
  fixture_.frames(2);
  draw();
  const auto nearWall = project({-4, 5, 20}), farWall = project({4, 5, 20});
  const Rgb lit = at(nearWall[0], nearWall[1]), unlit = at(farWall[0], farWall[1]);
  EXPECT_GT(lit.r, unlit.r + 25) << "the glare does not light the wall beside it";
  EXPECT_GT(lit.r, lit.b + 20) << "the glare's light is not its colour";
  EXPECT_NEAR(unlit.r, unlit.b, 12) << "the glare reaches past its range";
  const auto stick = project({0, 2, 20});
  // The stick is a third of a pixel wide at this distance; its glow covers pixels either side.
  const Rgb beside = at(stick[0] + 2, stick[1]);
  const Rgb away = at(stick[0] + 40, stick[1]);
  EXPECT_GT(beside.r, away.r + 60) << "the tracer does not glow";
}

// The world under a clear sky: a far plane marked to be found, and its unmarked twin.
void buildWorldScene(engine::Scene& scene) {
  engine::SceneObject& camera = scene.create("Main Camera");
  camera.setPosition({0, 5, 0});
  camera.add<engine::Camera>().fieldOfView = 60;
  auto skyMaterial = std::make_shared<engine::Material>();
  skyMaterial->color = {0.22f, 0.45f, 0.85f, 1};
  skyMaterial->secondary = {0.7f, 0.82f, 0.95f, 1};
  camera.add<engine::Sky>().material = skyMaterial;
  for (float x : {-60.0f, 60.0f}) {
    engine::SceneObject& plane = scene.create(x > 0 ? "marked" : "plain");
    plane.setPosition({x, 65, 500});
    auto& look = plane.add<engine::MeshRenderer>();
    look.mesh = engine::meshes::box({8, 0.6f, 1.5f}, Color::white());
    look.sharedMaterial = material({0.08f, 0.08f, 0.08f, 1});
    if (x > 0) plane.add<engine::SightMark>().radius = 4;
  }
}

// Columns of dark pixels in a window around a point.
int darkColumns(const std::vector<unsigned char>& pixels, std::array<int, 2> centre) {
  int columns = 0;
  for (int x = centre[0] - 20; x <= centre[0] + 20; ++x) {
    bool dark = false;
    for (int y = centre[1] - 12; y <= centre[1] + 12 && !dark; ++y) {
      const std::size_t i = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
      dark = pixels[i] + pixels[i + 1] + pixels[i + 2] < 180;
    }
    columns += dark;
  }
  return columns;
}

TEST_F(RendererTest, LandBelowTheHorizonSkyAboveAndAFarMarkedPlaneStaysWide) {
  if (!inChild()) return runInChild();
  fixture_.build(buildWorldScene);
  fixture_.frames(2);
  draw();

  const Rgb land = at(kWidth / 2, kHeight - 20), sky = at(kWidth / 2, 20);
  EXPECT_GT(land.g, land.b) << "no land below the horizon";
  EXPECT_LT(land.r + land.g + land.b, sky.r + sky.g + sky.b) << "the land is not darker than the sky";
  EXPECT_GT(sky.b, sky.r) << "no sky at the top";
  // Both planes span about five pixels at 500 m; the marked one is held at twelve or more.
  const int marked = darkColumns(pixels_, project({60, 65, 500}));
  const int plain = darkColumns(pixels_, project({-60, 65, 500}));
  EXPECT_GE(marked, 12) << "the marked plane is not kept a few pixels wide";
  EXPECT_LE(plain, 8) << "an unmarked mesh is scaled too";
  EXPECT_GT(plain, 0) << "the unmarked plane is not drawn at all";
}

// Relative luminance of a pixel (sRGB), and the contrast ratio of two, as for legible text.
double luminance(Rgb c) {
  double sum = 0;
  const double weights[] = {0.2126, 0.7152, 0.0722};
  const int channels[] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) {
    const double v = channels[i] / 255.0;
    sum += weights[i] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
  }
  return sum;
}

double contrast(Rgb a, Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The name-entry keyboard as the game hangs it before the camera, under one sky and the game's
// sun.
std::function<void(engine::Scene&)> keyboardScene(engine::MaterialRef sky) {
  return [sky](engine::Scene& scene) {
    engine::SceneObject& camera = scene.create("Main Camera");
    camera.setPosition({0, 5, 0});
    camera.add<engine::Camera>().fieldOfView = 60;
    camera.add<engine::Sky>().material = sky;
    torreta::buildGround(scene);
    engine::SceneObject& controller = scene.create("comunJuego");
    controller.setActive(false);  // only the keyboard's holder here
    torreta::buildKeyboard(scene, controller.add<torreta::ComunJuego>());
  };
}

// Under each of the five skies, every kind of key's caption stands out from the key around it
// by 4.5:1 at least.
TEST_F(RendererTest, KeyboardLettersStayLegibleUnderEverySky) {
  if (!inChild()) return runInChild();
  const std::vector<engine::MaterialRef> skies = torreta::makeSkies();
  for (std::size_t i = 0; i < skies.size(); ++i) {
    SCOPED_TRACE(skies[i]->name);
    fixture_.build(keyboardScene(skies[i]), "teclado" + std::to_string(i));
    fixture_.frames(2);
    draw();
    for (const torreta::KeySpot& key : torreta::keyboardLayout()) {
      const std::string name = key.name;
      if (name != "G" && name != "7" && name != "atras" && name != "empezar") continue;
      SCOPED_TRACE(name);
      const float face = key.centre.z - 0.2f;
      const auto corner = project({key.centre.x - key.width / 2 + 0.08f, key.centre.y + 0.42f, face});
      const Rgb keyColour = at(corner[0], corner[1]);
      const auto from = project({key.centre.x - 0.3f, key.centre.y + 0.3f, face});
      const auto to = project({key.centre.x + 0.3f, key.centre.y - 0.3f, face});
      double best = 1;
      for (int y = from[1]; y <= to[1]; ++y)
        for (int x = from[0]; x <= to[0]; ++x) best = std::max(best, contrast(keyColour, at(x, y)));
      EXPECT_GE(best, 4.5) << "key colour " << keyColour.r << " " << keyColour.g << " " << keyColour.b;
    }
  }
}

}  // namespace
}  // namespace app_tests
