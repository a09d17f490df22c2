// Keyboard, mouse and touch reach the game as a player's hands would: keys hold the joystick's
// knob and the fire button and press pause, the mouse and each finger are pointers of the UI
// model, and losing focus lets go of everything and pauses a running game.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/sdl/InputMapper.h"
#include "game/FocusPause.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "support/SceneFixture.h"

namespace app_tests {
namespace {

using torreta::frontend::InputMapper;
using torreta::frontend::TiltFeed;

SDL_Event keyEvent(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event mouseEvent(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class InputMapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_.build([this](engine::Scene& scene) {
      engine::SceneObject& canvas = scene.create("Canvas");
      canvas.add<engine::Canvas>();
      engine::SceneObject& fire = scene.create("BtnDisparo", &canvas);
      fire.setLocalPosition({500, -210, 0});
      fire_ = &fire.add<engine::Button>();
      fire_->size = {180, 180};
      fire_->onPress = [this] { ++firePresses_; };
      fire_->onRelease = [this] { ++fireReleases_; };
      engine::SceneObject& pause = scene.create("BtnPausa", &canvas);
      pause.setLocalPosition({600, 320, 0});
      pause_ = &pause.add<engine::Button>();
      pause_->onClick = [this] { ++pauses_; };
      engine::SceneObject& area = scene.create("scrol", &canvas);
      area.setLocalPosition({-480, -210, 0});
      area_ = &area.add<engine::DragArea>();
      area_->size = {220, 220};
      area_->range = 60;
      area_->knob = &scene.create("jostick", &area);
      scene.controls = {area_, fire_, pause_};
      scene.onFocusLost = torreta::pauseRunningGame;
    });
    input_.setGeometry({1280, 720}, {1280, 720, {}}, {1280, 720});
  }
  void send(const SDL_Event& e) { input_.handle(e); }
  void frame() {
    input_.update(1.0f / 60);
    fixture_.frames(1);
  }
  engine::Vec3 knob() const { return area_->knob->localPosition(); }

  testing_support::SceneFixture fixture_;
  InputMapper input_{fixture_.engine()};
  engine::Button* fire_ = nullptr;
  engine::Button* pause_ = nullptr;
  engine::DragArea* area_ = nullptr;
  int firePresses_ = 0, fireReleases_ = 0, pauses_ = 0;
};

TEST_F(InputMapperTest, ArrowsAndWasdHoldTheKnobAndLetGo) {
  send(keyEvent(SDLK_RIGHT, true));
  frame();
  EXPECT_TRUE(area_->held());
  const float tap = knob().x;
  EXPECT_GT(tap, 0);
  EXPECT_LT(tap, 60) << "a tap should not swing the knob all the way";
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_NEAR(knob().x, 60, 1e-3) << "a held key reaches full deflection";
  send(keyEvent(SDLK_RIGHT, false));
  send(keyEvent(SDLK_w, true));
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_NEAR(knob().x, 0, 1e-3);
  EXPECT_NEAR(knob().y, 60, 1e-3);
  send(keyEvent(SDLK_w, false));
  frame();
  EXPECT_FALSE(area_->held());
}

TEST_F(InputMapperTest, SpaceAndEnterHoldFireButAltEnterDoesNot) {
  send(keyEvent(SDLK_SPACE, true));
  frame();
  EXPECT_TRUE(fire_->pressed());
  send(keyEvent(SDLK_RETURN, true));
  send(keyEvent(SDLK_SPACE, false));
  frame();
  EXPECT_TRUE(fire_->pressed()) << "Enter still holds it";
  send(keyEvent(SDLK_RETURN, false));
  frame();
  EXPECT_FALSE(fire_->pressed());
  EXPECT_EQ(firePresses_, 1);
  EXPECT_EQ(fireReleases_, 1);
  send(keyEvent(SDLK_RETURN, true, KMOD_LALT));
  frame();
  EXPECT_FALSE(fire_->pressed()) << "Alt+Enter is the fullscreen toggle";
}

TEST_F(InputMapperTest, EscapeAndPPressPauseOnlyWhileItIsShown) {
  send(keyEvent(SDLK_ESCAPE, true));
  send(keyEvent(SDLK_p, true));
  EXPECT_EQ(pauses_, 2);
  pause_->object().setActive(false);
  send(keyEvent(SDLK_ESCAPE, true));
  EXPECT_EQ(pauses_, 2);
}

// A full-screen card drawn over the game (the house advertisement) takes every pointer until it
// is closed; the keys must not pause, fire or aim through it either.
TEST_F(InputMapperTest, KeysDoNothingThroughACardDrawnOverTheControls) {
  engine::Scene& scene = fixture_.engine().scene();
  engine::SceneObject& card = scene.create("AnuncioCasa", scene.find("Canvas"));
  auto& cover = card.add<engine::Image>();
  cover.size = {1280, 720};
  cover.raycastTarget = true;
  send(keyEvent(SDLK_ESCAPE, true));
  send(keyEvent(SDLK_SPACE, true));
  send(keyEvent(SDLK_RIGHT, true));
  frame();
  EXPECT_EQ(pauses_, 0);
  EXPECT_FALSE(fire_->pressed());
  EXPECT_FALSE(area_->held());
  send(keyEvent(SDLK_SPACE, false));
  send(keyEvent(SDLK_RIGHT, false));
  frame();
  card.remove();
  frame();
  send(keyEvent(SDLK_ESCAPE, true));
  send(keyEvent(SDLK_SPACE, true));
  frame();
  EXPECT_EQ(pauses_, 1) << "once the card is closed the keys work again";
  EXPECT_TRUE(fire_->pressed());
}

// A scene loaded by a button is built at the end of that frame; the fire key held and the
// pause key pressed before the next frame reach its buttons only once it has started.
TEST_F(InputMapperTest, KeysRightAfterASceneLoadFindItStarted) {
  std::vector<std::string> log;
  struct Probe : engine::Component {
    explicit Probe(std::vector<std::string>& l) : log(l) {}
    void onStart() override { log.push_back("start"); }
    std::vector<std::string>& log;
  };
  fixture_.engine().registerScene("juego2", [&](engine::Scene& scene) {
    engine::SceneObject& canvas = scene.create("Canvas");
    canvas.add<engine::Canvas>();
    canvas.add<Probe>(log);
    engine::SceneObject& fireObject = scene.create("BtnDisparo", &canvas);
    fireObject.setLocalPosition({500, -210, 0});
    auto& fire = fireObject.add<engine::Button>();
    fire.onPress = [&] { log.push_back("fire"); };
    engine::SceneObject& pauseObject = scene.create("BtnPausa", &canvas);
    pauseObject.setLocalPosition({600, 320, 0});
    auto& pause = pauseObject.add<engine::Button>();
    pause.onClick = [&] { log.push_back("pause"); };
    scene.controls = {nullptr, &fire, &pause};
  });
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_SPACE}) {
    log.clear();
    fixture_.engine().loadScene("juego2");
    fixture_.frames(1);
    ASSERT_TRUE(log.empty());
    send(keyEvent(key, true));
    input_.update(1.0f / 60);
    send(keyEvent(key, false));
    ASSERT_EQ(log.size(), 2u) << key;
    EXPECT_EQ(log[0], "start") << key;
  }
}

TEST_F(InputMapperTest, MouseAndTwoFingersAreSeparatePointers) {
  // Fire button at canvas (500, -210): window (1140, 570) on a 1280 x 720 window.
  send(mouseEvent(SDL_MOUSEBUTTONDOWN, 1140, 570));
  frame();
  EXPECT_TRUE(fire_->pressed());
  send(mouseEvent(SDL_MOUSEBUTTONUP, 1140, 570));
  frame();
  EXPECT_FALSE(fire_->pressed());

  // One finger on the joystick, another on the fire button, at the same time.
  send(fingerEvent(SDL_FINGERDOWN, 7001, 160.0f / 1280, 570.0f / 720));
  send(fingerEvent(SDL_FINGERDOWN, 7002, 1140.0f / 1280, 570.0f / 720));
  send(fingerEvent(SDL_FINGERMOTION, 7001, 200.0f / 1280, 530.0f / 720));
  frame();
  EXPECT_TRUE(area_->held());
  EXPECT_TRUE(fire_->pressed());
  EXPECT_GT(knob().x, 0);
  EXPECT_GT(knob().y, 0);
  send(fingerEvent(SDL_FINGERUP, 7002, 1140.0f / 1280, 570.0f / 720));
  frame();
  EXPECT_FALSE(fire_->pressed());
  EXPECT_TRUE(area_->held()) << "lifting one finger leaves the other holding";
}

TEST_F(InputMapperTest, HighDpiWindowPointsMapThroughTheDrawableSize) {
  // A 640 x 360 window drawn at 1280 x 720 pixels: window point (570, 285) is the fire button.
  input_.setGeometry({640, 360}, {1280, 720, {}}, {1280, 720});
  send(mouseEvent(SDL_MOUSEBUTTONDOWN, 570, 285));
  frame();
  EXPECT_TRUE(fire_->pressed());
}

TEST_F(InputMapperTest, PointersMapThroughTheSafeAreaTheCanvasesAreDrawnIn) {
  // The same window notched 80 points on each side: the canvas is drawn at 3/4 scale between
  // the notches, and the fire button (500, -210) is at window point (507.5, 258.75), which
  // the whole window's mapping would put outside it.
  input_.setGeometry({640, 360}, {1280, 720, {160, 0, 160, 0}}, {1280, 720});
  send(mouseEvent(SDL_MOUSEBUTTONDOWN, 507, 259));
  frame();
  EXPECT_TRUE(fire_->pressed());
}

TEST_F(InputMapperTest, LosingFocusLetsGoOfEverythingAndPauses) {
  send(keyEvent(SDLK_SPACE, true));
  send(keyEvent(SDLK_LEFT, true));
  send(fingerEvent(SDL_FINGERDOWN, 1, 160.0f / 1280, 570.0f / 720));
  frame();
  ASSERT_TRUE(fire_->pressed());
  ASSERT_TRUE(area_->held());
  input_.releaseAll();
  fixture_.engine().scene().focusLost();
  frame();
  EXPECT_FALSE(fire_->pressed());
  EXPECT_FALSE(area_->held());
  EXPECT_EQ(pauses_, 1);
}

TEST_F(InputMapperTest, WithTheJoystickHiddenKeysTiltTheAccelerometer) {
  area_->object().setActive(false);
  frame();
  const engine::Vec3 rest = fixture_.engine().device().acceleration;
  EXPECT_EQ(rest, TiltFeed::emulatedReading({0, 0}));
  send(keyEvent(SDLK_d, true));
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_GT(fixture_.engine().device().acceleration.x, rest.x + 0.3f);
  send(keyEvent(SDLK_d, false));
  frame();
  EXPECT_EQ(fixture_.engine().device().acceleration, rest);
}

TEST_F(InputMapperTest, RightMouseButtonTiltsByTheOffsetFromTheWindowCentre) {
  const engine::Vec3 rest = TiltFeed::emulatedReading({0, 0});
  SDL_Event down = mouseEvent(SDL_MOUSEBUTTONDOWN, 960, 180);  // right of and above the centre
  down.button.button = SDL_BUTTON_RIGHT;
  send(down);
  frame();
  const engine::Vec3 tilted = fixture_.engine().device().acceleration;
  EXPECT_GT(tilted.x, rest.x + 0.2f);  // steered right
  EXPECT_LT(tilted.z, rest.z - 0.1f);  // the top leant away
  EXPECT_EQ(input_.tiltOffset(), engine::Vec2(0.5f, 0.5f));
  EXPECT_FALSE(area_->held());  // the joystick is not touched
  EXPECT_FALSE(fire_->pressed());
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  send(up);
  frame();
  EXPECT_EQ(fixture_.engine().device().acceleration, rest);
}

TEST(TiltFeed, SensorSamplesAreTurnedIntoTheScreensFrame) {
  // A phone at rest upright in portrait: SDL reports the push that holds it up, +1 g on its y.
  const float upright[3] = {0, SDL_STANDARD_GRAVITY, 0};
  // Lying on its left edge, screen toward the player: the push is on its +x.
  const float onItsLeftEdge[3] = {SDL_STANDARD_GRAVITY, 0, 0};
  struct Case {
    const float* values;
    SDL_DisplayOrientation orientation;
    engine::Vec3 reading;
  };
  for (const Case& c : {Case{upright, SDL_ORIENTATION_PORTRAIT, {0, -1, 0}},
                        Case{upright, SDL_ORIENTATION_UNKNOWN, {0, -1, 0}},
                        Case{upright, SDL_ORIENTATION_PORTRAIT_FLIPPED, {0, 1, 0}},
                        // Turned so that its right side is up, the screen shows landscape and
                        // the gravity runs down that screen.
                        Case{onItsLeftEdge, SDL_ORIENTATION_LANDSCAPE, {0, -1, 0}},
                        Case{onItsLeftEdge, SDL_ORIENTATION_LANDSCAPE_FLIPPED, {0, 1, 0}}}) {
    const engine::Vec3 r = TiltFeed::readingFromSensor(c.values, c.orientation);
    EXPECT_NEAR(glm::distance(r, c.reading), 0, 1e-5f) << c.orientation;
  }
  // A browser's sample comes with the screen's angle, counterclockwise from portrait; -90 is 270.
  for (const auto& [angle, reading] : std::vector<std::pair<int, engine::Vec3>>{
           {0, {1, 0, 0}}, {90, {0, 1, 0}}, {180, {-1, 0, 0}}, {270, {0, -1, 0}}, {-90, {0, -1, 0}}}) {
    const float pushRight[3] = {-SDL_STANDARD_GRAVITY, 0,
                                0};  // the pull runs to the device's right-hand edge
    EXPECT_NEAR(glm::distance(TiltFeed::readingFromBrowser(pushRight, angle), reading), 0, 1e-5f) << angle;
  }
  // The emulated device: steering moves the pull sideways only, leaning only into the screen,
  // and an offset beyond the window's edge counts as the edge.
  const engine::Vec3 rest = TiltFeed::emulatedReading({0, 0});
  EXPECT_NEAR(glm::distance(TiltFeed::emulatedReading({1, 0}) - rest, engine::Vec3(0.7071f, 0, 0)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(TiltFeed::emulatedReading({0, 2}) - rest, engine::Vec3(0, 0, -0.7071f)), 0,
              1e-4f);
}

}  // namespace
}  // namespace app_tests

namespace app_tests {
namespace {

// A gamepad plugged in while the game runs: the left stick holds the knob, A holds fire,
// Start presses pause, and pulling it out lets go of fire. SDL's virtual joystick stands in
// for the device.
class GamepadTest : public InputMapperTest {
 protected:
  void SetUp() override {
    InputMapperTest::SetUp();
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device_, 0) << SDL_GetError();
    pump();
    stick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(stick_, nullptr);
  }
  void TearDown() override {
    if (stick_) SDL_JoystickClose(stick_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // Hands SDL's pending events to the mapper, as the game's loop does.
  void pump() {
    SDL_GameControllerUpdate();
    SDL_Event event;
    while (SDL_PollEvent(&event)) send(event);
  }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(stick_, b, down ? 1 : 0);
    pump();
  }

  int device_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

TEST_F(GamepadTest, StickFireAndStartWorkAndUnpluggingLetsGo) {
  SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  pump();
  frame();
  EXPECT_TRUE(area_->held());
  EXPECT_NEAR(knob().x, 60, 0.5f);
  SDL_JoystickSetVirtualAxis(stick_, SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
  pump();
  frame();
  EXPECT_FALSE(area_->held());

  button(SDL_CONTROLLER_BUTTON_A, true);
  frame();
  EXPECT_TRUE(fire_->pressed());
  button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(pauses_, 1);

  SDL_JoystickClose(stick_);
  stick_ = nullptr;
  SDL_JoystickDetachVirtual(device_);
  pump();
  frame();
  EXPECT_FALSE(fire_->pressed()) << "an unplugged gamepad still holds fire";
}

}  // namespace
}  // namespace app_tests
