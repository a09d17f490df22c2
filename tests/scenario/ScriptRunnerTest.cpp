// The script runner played against a small fixture scene that stands in for the game's HUD:
// a fire button, a hidden pause button, the joystick area with its knob, labels, an image,
// tagged objects and a parent with children.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/ScriptRunner.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "scenario/JsonReader.h"

namespace {

using scenario::JsonReader;
using scenario::JsonValue;

// Starts are recorded so that a test can see that `scene` runs the first frame.
class StartProbe : public engine::Component {
 public:
  // The probe keeps a reference to the fixture's log, so "start" falls in sequence among the
  // button, slider and joystick entries and a test can check the order of start and input.
  explicit StartProbe(std::vector<std::string>& log) : log_(log) {}
  void onStart() override { log_.push_back("start"); }

 private:
  std::vector<std::string>& log_;
};

// Each test plays short scripts through `run` and then looks in three places: `log_` for what the
// widgets' handlers received, `out_` for dumps, and `diagnostics_` for warnings. The engine and
// the runner last for the whole test, so a second `run` carries on in the scene, and with the held
// buttons, that the first one left.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    // Registering builds nothing. `buildHud` runs when a scene named "hud" is loaded, and again on
    // a reload, so an object reference taken before a reload must not be used after it.
    engine_.registerScene("hud", [this](engine::Scene& scene) { buildHud(scene); });
    engine_.registerScene("empty", [](engine::Scene& scene) { scene.create("nothing"); });
  }

  void buildHud(engine::Scene& scene) {
    engine::SceneObject& canvas = scene.create("Canvas");
    canvas.add<engine::Canvas>();
    canvas.add<StartProbe>(log_);
    // `fire on` and `fire off` reach the button through this pointer, while `press BtnDisparo`
    // finds the same button by name. Both therefore log the same entries.
    scene.controls.fire = &addButton(scene, canvas, "BtnDisparo");
    scene.controls.pause = &addButton(scene, canvas, "BtnPausa");
    // Hidden but still present, so a script that clicks it gets a warning and runs on, where a
    // name that does not exist would stop the run.
    scene.controls.pause->object().setActive(false);
    // Far enough to the side to be off the screen while still active, which gives a refusal
    // different from that of the hidden button.
    addButton(scene, canvas, "BtnAtras").object().setLocalPosition({7022, 0, 0});
    addButton(scene, canvas, "BtnBloqueado").interactable = false;

    engine::SceneObject& area = scene.create("scrol", &canvas);
    // The knob is a child of the area, so its local position is the joystick's deflection and can
    // be compared directly with the script's X and Y.
    engine::SceneObject& knob = scene.create("jostick", &area);
    auto& drag = area.add<engine::DragArea>();
    drag.knob = engine::Ref<engine::SceneObject>(&knob);
    drag.onPress = [this] { log_.push_back("joystick press"); };
    drag.onRelease = [this] { log_.push_back("joystick release"); };
    scene.controls.joystick = &drag;

    addSlider(scene, canvas, "SliVolumen");
    addSlider(scene, canvas, "SliOculto").object().setActive(false);

    addText(scene, canvas, "TexMunicion", "100");
    // Two labels share a name on purpose: the dump must keep both, the second under the key
    // "Dup#2".
    addText(scene, canvas, "Dup", "first");
    addText(scene, canvas, "Dup", "second");
    addText(scene, canvas, "Oculto", "hidden").object().setActive(false);
    // Quotes, a backslash, a newline, a tab and characters of two and three UTF-8 bytes: the text
    // must come back unchanged after being written as JSON and parsed.
    addText(scene, canvas, "Raro", "say \"hi\"\\ \n\tcañón €");
    engine::SceneObject& life = scene.create("VidaImg", &canvas);
    life.add<engine::Image>().fillAmount = 0.25f;

    engine::SceneObject& glass = scene.create("CristalBalas");
    glass.setPosition({1, 2, 3});
    glass.setEuler({0, 90, 0});
    // The middle child is inactive, so a dump of the glass must count 2 active children out of 3.
    for (int i = 0; i < 3; ++i) scene.create("hole", &glass).setActive(i != 1);
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& plane = scene.create("plane");
      plane.setTag("enemigo");
      // Three objects carry the tag and the last is inactive, so the dump's count for "enemigo"
      // must be 2.
      plane.setActive(i != 2);
    }
  }

  engine::Button& addButton(engine::Scene& scene, engine::SceneObject& canvas, const std::string& name) {
    auto& button = scene.create(name, &canvas).add<engine::Button>();
    // `name` is captured by copy because the handler runs long after the caller's string is gone.
    // A test may replace a handler through the returned reference, and then that event no longer
    // reaches the log.
    button.onPress = [this, name] { log_.push_back(name + " press"); };
    button.onRelease = [this, name] { log_.push_back(name + " release"); };
    button.onClick = [this, name] { log_.push_back(name + " click"); };
    return button;
  }
  engine::Slider& addSlider(engine::Scene& scene, engine::SceneObject& canvas, const std::string& name) {
    engine::SceneObject& object = scene.create(name, &canvas);
    auto& slider = object.add<engine::Slider>();
    slider.onPressed = [this, name] { log_.push_back(name + " press"); };
    slider.onValueChanged = [this, name](float v) {
      // `std::to_string` writes six decimals and the first four characters are kept, so 0.7 gives
      // "0.700000" and is logged as "0.70". This suits values from 0 up to below 10; a minus sign
      // would cost a decimal.
      log_.push_back(name + " " + std::to_string(v).substr(0, 4));
    };
    slider.onReleased = [this, name] { log_.push_back(name + " release"); };
    auto& sound = object.add<engine::AudioSource>();
    sound.setVolume(0.25f);
    return slider;
  }
  engine::Text& addText(engine::Scene& scene, engine::SceneObject& canvas, const std::string& name,
                        const std::string& text) {
    auto& label = scene.create(name, &canvas).add<engine::Text>();
    label.text = text;
    return label;
  }

  // Runs the script; returns its error message ("" when it ran to the end).
  std::string run(const std::string& script) {
    // Line numbers in messages restart at 1 with each call, but `out_` and `diagnostics_` keep
    // what earlier calls wrote. A test that looks for "script:1:" after several runs must
    // therefore match the rest of the message too.
    std::istringstream in(script);
    const auto error = runner_.run(in);
    return error ? error->describe() : "";
  }
  // A dump is one line of output, so the last line is the latest dump. It needs a `dump` to have
  // run before it.
  JsonValue lastDump() const {
    std::istringstream lines(out_.str());
    std::string line, last;
    while (std::getline(lines, line)) last = line;
    return JsonReader::parse(last);
  }
  // Dereferences the result of the search directly, so the name must exist in the scene that is
  // loaded now.
  engine::SceneObject& object(const char* name) { return *engine_.scene().find(name); }

  // Members are built in this order, and the runner takes references to the engine and both
  // streams, so it has to stay below them.
  engine::Engine engine_;
  std::ostringstream out_, diagnostics_;
  torreta::ScriptRunner runner_{engine_, out_, diagnostics_};
  std::vector<std::string> log_;
};

TEST_F(ScriptRunnerTest, SceneLoadsAndStartsTheScene) {
  // The comment, the empty line and the line of spaces must all pass without an error or an
  // effect.
  EXPECT_EQ(run("# a comment\n\n   \nscene hud\n"), "");
  EXPECT_EQ(engine_.activeSceneName(), "hud");
  EXPECT_EQ(log_, std::vector<std::string>{"start"});
  EXPECT_EQ(engine_.time().frameCount(), 1);
}

TEST_F(ScriptRunnerTest, TheScriptsSceneWinsOverALoadTheGameAskedFor) {
  ASSERT_EQ(run("scene hud\n"), "");
  // No frame runs between this request and the next script, so the load is still pending when
  // `scene hud` is read.
  engine_.loadScene("empty");  // as a button's handler would
  ASSERT_EQ(run("scene hud\nframes 2\n"), "");
  EXPECT_EQ(engine_.activeSceneName(), "hud");
  // One frame from `scene hud` and two from `frames 2`. The first script's frame is not in the
  // sum, which shows that the count starts again with the load.
  EXPECT_EQ(engine_.time().frameCount(), 3);
}

// A button that loads a scene: the new scene is built at the end of that frame and starts at
// the beginning of the next. A press in between must find it started.
TEST_F(ScriptRunnerTest, InputRightAfterAButtonStartedLoadFindsTheNewSceneStarted) {
  engine_.registerScene("menu", [this](engine::Scene& scene) {
    engine::SceneObject& canvas = scene.create("Canvas");
    canvas.add<engine::Canvas>();
    // This replaces the logging click handler that `addButton` installed, which is why the
    // expected log has the button's press and release but no click.
    addButton(scene, canvas, "BtnNuevoJuego").onClick = [this] { engine_.loadScene("hud"); };
  });
  const std::pair<const char*, const char*> inputs[] = {{"fire on", "BtnDisparo press"},
                                                        {"press BtnDisparo", "BtnDisparo press"},
                                                        {"joystick 0.5 0", "joystick press"}};
  for (const auto& [input, handled] : inputs) {
    SCOPED_TRACE(input);
    // The log is emptied for each input, and the menu's canvas has no probe, so the "start"
    // expected below can only come from the new hud.
    log_.clear();
    ASSERT_EQ(run(std::string("scene menu\nclick BtnNuevoJuego\nframes 1\n") + input + "\n"), "");
    ASSERT_EQ(engine_.activeSceneName(), "hud");
    EXPECT_EQ(log_,
              (std::vector<std::string>{"BtnNuevoJuego press", "BtnNuevoJuego release", "start", handled}));
  }
}

TEST_F(ScriptRunnerTest, AFrameCapBoundsTheWholeScript) {
  runner_.limitFrames(100);
  // The wait of 0.5 s is 30 frames and loading the scene takes 2 from the budget, so 100 - 2 - 60
  // - 30 leaves 8, too few for 11. The refused line runs none of its frames: the count stays at 1
  // + 60 + 30 = 91.
  EXPECT_EQ(run("scene hud\nframes 60\nwait 0.5\nframes 11\n"),
            "script:4: the script's frame budget is spent (8 frames left, 11 asked)");
  EXPECT_EQ(engine_.time().frameCount(), 91);
}

TEST_F(ScriptRunnerTest, ButtonsActAsAPointerWould) {
  ASSERT_EQ(run("scene hud\npress BtnDisparo\nrelease BtnDisparo\nclick BtnDisparo\n"
                "fire on\nfire on\nfire off\nfire off\n"),
            "");
  // Three equal groups: press and release on separate lines, then `click`, then `fire on` with
  // `fire off`. A release over the button that was pressed completes a click, however the script
  // spelled it.
  EXPECT_EQ(log_,
            (std::vector<std::string>{"start", "BtnDisparo press", "BtnDisparo release", "BtnDisparo click",
                                      "BtnDisparo press", "BtnDisparo release", "BtnDisparo click",
                                      "BtnDisparo press", "BtnDisparo release", "BtnDisparo click"}));
  // The second "fire on" and the second "fire off" had nothing to do.
  EXPECT_NE(diagnostics_.str().find("script:6: warning: button 'BtnDisparo' is already held"),
            std::string::npos);
  EXPECT_NE(diagnostics_.str().find("script:8: warning: button 'BtnDisparo' is not held"), std::string::npos);
}

// Standard error is shared with the advertising workers' log: a warning must reach it in one
// write, or a line from another thread could land inside it.
TEST_F(ScriptRunnerTest, EachWarningReachesItsStreamInOneWrite) {
  struct Chunks : std::streambuf {
    std::vector<std::string> writes;
    // A block of characters is kept as one entry, and `overflow` below keeps a lone character as
    // an entry of its own. A warning sent in pieces would therefore show up as extra writes.
    // Returning `n` tells the stream that everything was taken; less would put it in a failed
    // state.
    std::streamsize xsputn(const char* s, std::streamsize n) override {
      writes.emplace_back(s, static_cast<std::size_t>(n));
      return n;
    }
    int_type overflow(int_type c) override {
      if (c != traits_type::eof()) writes.emplace_back(1, static_cast<char>(c));
      return c;
    }
  } chunks;
  std::ostream diagnostics(&chunks);
  // A second runner on the same engine, since the fixture's own runner is already tied to
  // `diagnostics_`.
  torreta::ScriptRunner runner(engine_, out_, diagnostics);
  std::istringstream script("scene hud\nrelease BtnDisparo\nclick BtnPausa\n");
  ASSERT_FALSE(runner.run(script));
  // One warning for releasing a button that is not held and one for clicking the hidden one;
  // neither counts as an error.
  ASSERT_EQ(chunks.writes.size(), 2u);
  for (const std::string& write : chunks.writes) {
    EXPECT_TRUE(write.starts_with("script:") && write.ends_with("\n")) << write;
    EXPECT_EQ(write.find('\n'), write.size() - 1) << write;
  }
}

TEST_F(ScriptRunnerTest, AButtonOutOfReachCannotBePressedButAHeldOneIsAlwaysReleased) {
  ASSERT_EQ(run("scene hud\nclick BtnPausa\n"), "");
  EXPECT_EQ(log_, std::vector<std::string>{"start"});
  EXPECT_NE(diagnostics_.str().find("script:2: warning: button 'BtnPausa' is hidden"), std::string::npos);

  ASSERT_EQ(run("click BtnAtras\npress BtnBloqueado\n"), "");
  EXPECT_EQ(log_, std::vector<std::string>{"start"});
  EXPECT_NE(diagnostics_.str().find("script:1: warning: button 'BtnAtras' is off the screen"),
            std::string::npos);
  EXPECT_NE(diagnostics_.str().find("script:2: warning: button 'BtnBloqueado' is not interactable"),
            std::string::npos);

  ASSERT_EQ(run("press BtnDisparo\n"), "");
  // The button is hidden while held, between two runs. The release must still get through, or the
  // button would stay held with no way to let go.
  object("BtnDisparo").setActive(false);
  ASSERT_EQ(run("release BtnDisparo\n"), "");
  EXPECT_EQ(log_.back(), "BtnDisparo release") << "a release where the button is hidden is no click";
}

TEST_F(ScriptRunnerTest, JoystickHoldsTheKnobAndLetsGo) {
  ASSERT_EQ(run("scene hud\njoystick 0.5 -1\njoystick -0.25 0\n"), "");
  // The second `joystick` line moves the knob without letting go first, so the position is that
  // line's alone and the log below has a single press.
  EXPECT_EQ(object("jostick").localPosition(), engine::Vec3(-0.25f, 0, 0));
  ASSERT_EQ(run("joystick off\n"), "");
  EXPECT_EQ(log_, (std::vector<std::string>{"start", "joystick press", "joystick release"}));
}

TEST_F(ScriptRunnerTest, HoldDragsASliderUntilReleasedAndSlideLetsGoAtOnce) {
  ASSERT_EQ(run("scene hud\nhold SliVolumen 0.7\nhold SliVolumen 0.2\nhold SliVolumen 0.2\n"
                "watch SliVolumen\ndump\nrelease SliVolumen\nrelease SliVolumen\nhold SliOculto 0.5\n"
                "slide SliVolumen 0.9\n"),
            "");
  // Holding at 0.2 a second time logs nothing because the value does not change, and moving from
  // 0.7 to 0.2 brings no new press. `slide` does press, change and release in one line.
  EXPECT_EQ(log_, (std::vector<std::string>{"start", "SliVolumen press", "SliVolumen 0.70", "SliVolumen 0.20",
                                            "SliVolumen release", "SliVolumen press", "SliVolumen 0.90",
                                            "SliVolumen release"}));
  const JsonValue dump = lastDump();
  const JsonValue& slider = dump.at("objects").at("SliVolumen");
  EXPECT_NEAR(slider.at("value").number, 0.2, 1e-6);
  EXPECT_EQ(slider.at("sound").keys(), (std::vector<std::string>{"clip", "playing", "volume", "pitch"}));
  EXPECT_EQ(slider.at("sound").at("volume").number, 0.25);
  EXPECT_FALSE(slider.at("sound").at("playing").boolean);
  EXPECT_NE(diagnostics_.str().find("script:8: warning: slider 'SliVolumen' is not held"), std::string::npos);
  EXPECT_NE(diagnostics_.str().find("script:9: warning: slider 'SliOculto' is hidden"), std::string::npos);
}

TEST_F(ScriptRunnerTest, WaitAndFramesAdvanceWholeFrames) {
  ASSERT_EQ(run("scene hud\nwait 0.5\nframes 30\nwait 0\n"), "");
  // 1 frame from `scene`, 30 from half a second at 60 frames a second, 30 from `frames` and none
  // from `wait 0`.
  EXPECT_EQ(engine_.time().frameCount(), 61);
  EXPECT_NEAR(engine_.time().now(), 61.0 / 60, 1e-5);
}

TEST_F(ScriptRunnerTest, SetWritesTheStoreAndDumpShowsItTyped) {
  // The spaces around the name are dropped but its inner `#` stays, since a `#` inside a value
  // does not begin a comment. `Vacio` has no value after it, which is accepted for a string and
  // stores an empty one.
  ASSERT_EQ(run("set int SaveNivel -3\nset float AudioTotal 0.5\nset float Entero 2\n"
                "set string SaveNombreSave   Ana # María  \nset string Vacio\ndump\n"),
            "");
  EXPECT_EQ(engine_.settings().getString("SaveNombreSave"), "Ana # María");
  // Copied by value: the dump it is taken from is a temporary that is gone after this statement,
  // so a reference into it would dangle.
  const JsonValue settings = lastDump().at("settings");
  EXPECT_EQ(settings.keys(),
            (std::vector<std::string>{"AudioTotal", "Entero", "SaveNivel", "SaveNombreSave", "Vacio"}));
  EXPECT_TRUE(settings.at("SaveNivel").integral);
  EXPECT_EQ(settings.at("SaveNivel").number, -3);
  EXPECT_FALSE(settings.at("Entero").integral) << "a float must not read back as an integer";
  EXPECT_EQ(settings.at("AudioTotal").number, 0.5);
  EXPECT_EQ(settings.at("SaveNombreSave").text, "Ana # María");
  EXPECT_EQ(settings.at("Vacio").text, "");
}

TEST_F(ScriptRunnerTest, RandomForcesTheNextDraws) {
  // Whole and fractional draws take from the same queue in the order written, and the queue must
  // be empty after three.
  ASSERT_EQ(run("random 3 7.5 -1\n"), "");
  EXPECT_EQ(engine_.random().range(0, 10), 3);
  EXPECT_EQ(engine_.random().range(0.0f, 10.0f), 7.5f);
  EXPECT_EQ(engine_.random().range(-5, 5), -1);
  EXPECT_EQ(engine_.random().forcedLeft(), 0u);
}

TEST_F(ScriptRunnerTest, LangSetsTheSystemLanguage) {
  ASSERT_EQ(run("lang Portuguese\n"), "");
  EXPECT_EQ(engine_.app().systemLanguage(), "Portuguese");
}

TEST_F(ScriptRunnerTest, DumpShowsWhatAPlayerCouldKnow) {
  // The second `watch` adds to the first instead of replacing it, and naming `CristalBalas` again
  // does not list it twice.
  ASSERT_EQ(run("scene hud\nwatch CristalBalas VidaImg TexMunicion\nwatch \"no such\" CristalBalas\ndump\n"),
            "");
  const JsonValue dump = lastDump();
  EXPECT_EQ(dump.keys(),
            (std::vector<std::string>{"scene", "time", "texts", "settings", "tags", "objects", "master"}));
  EXPECT_EQ(dump.at("master").number, 1.0);
  EXPECT_EQ(dump.at("scene").text, "hud");
  EXPECT_NEAR(dump.at("time").number, 1.0 / 60, 1e-6);

  const JsonValue& texts = dump.at("texts");
  // `Oculto` is missing because its label is inactive: the dump lists the texts a player could
  // see.
  EXPECT_EQ(texts.keys(), (std::vector<std::string>{"TexMunicion", "Dup", "Dup#2", "Raro"}));
  EXPECT_EQ(texts.at("Dup#2").text, "second");
  EXPECT_EQ(texts.at("Raro").text, "say \"hi\"\\ \n\tcañón €");

  EXPECT_EQ(dump.at("tags").keys(), std::vector<std::string>{"enemigo"});
  EXPECT_EQ(dump.at("tags").at("enemigo").number, 2);

  const JsonValue& objects = dump.at("objects");
  EXPECT_EQ(objects.keys(), (std::vector<std::string>{"CristalBalas", "VidaImg", "TexMunicion", "no such"}));
  // A watched name that matches no object keeps its key with a null value, so a script may watch
  // something that does not exist yet.
  EXPECT_TRUE(objects.at("no such").isNull());
  const JsonValue& glass = objects.at("CristalBalas");
  EXPECT_EQ(glass.keys(), (std::vector<std::string>{"active", "pos", "euler", "activeChildren"}));
  EXPECT_TRUE(glass.at("active").boolean);
  ASSERT_EQ(glass.at("pos").items.size(), 3u);
  EXPECT_EQ(glass.at("pos").items[2].number, 3);
  EXPECT_NEAR(glass.at("euler").items[1].number, 90, 1e-3);
  EXPECT_EQ(glass.at("activeChildren").number, 2);
  EXPECT_EQ(objects.at("VidaImg").at("fill").number, 0.25);
  EXPECT_TRUE(objects.at("VidaImg").at("enabled").boolean);
  EXPECT_EQ(objects.at("TexMunicion").at("text").text, "100");
}

TEST_F(ScriptRunnerTest, AWatchedObjectFollowsTheScene) {
  ASSERT_EQ(run("scene hud\nwatch VidaImg\n"), "");
  object("VidaImg").get<engine::Image>()->setEnabled(false);
  object("VidaImg").get<engine::Image>()->fillAmount = 0.75f;
  // The watch list outlives the scene change: in "empty" the name is still reported, now as null.
  // Both lines are read from `out_` because `lastDump` would give the second one alone.
  ASSERT_EQ(run("dump\nscene empty\ndump\n"), "");
  std::istringstream lines(out_.str());
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  const JsonValue before = JsonReader::parse(first);
  EXPECT_FALSE(before.at("objects").at("VidaImg").at("enabled").boolean);
  EXPECT_EQ(before.at("objects").at("VidaImg").at("fill").number, 0.75);
  EXPECT_TRUE(JsonReader::parse(second).at("objects").at("VidaImg").isNull());
}

TEST_F(ScriptRunnerTest, ANonFiniteValueDumpsAsNull) {
  ASSERT_EQ(run("scene hud\nwatch CristalBalas\n"), "");
  // JSON has no way to write NaN or infinity, so those two coordinates must become null while the
  // finite one between them stays a number.
  object("CristalBalas").setPosition({std::nanf(""), 0, INFINITY});
  ASSERT_EQ(run("dump\n"), "");
  const JsonValue dump = lastDump();
  const JsonValue& pos = dump.at("objects").at("CristalBalas").at("pos");
  ASSERT_EQ(pos.items.size(), 3u);
  EXPECT_TRUE(pos.items[0].isNull());
  EXPECT_EQ(pos.items[1].number, 0);
  EXPECT_TRUE(pos.items[2].isNull());
}

TEST_F(ScriptRunnerTest, ABadLineStopsTheRunWithItsNumber) {
  // `message` is a fragment to be found in the error, not its whole text.
  struct Case {
    std::string line;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"jump", "unknown command 'jump'"},
      {"Dump", "unknown command 'Dump'"},
      {"scene nowhere", "no scene named 'nowhere'"},
      {"scene", "'scene' needs a scene name"},
      {"wait", "'wait' needs a number of seconds"},
      {"wait soon", "'soon' is not a number of seconds"},
      {"wait -1", "wait takes 0 to 86400 seconds"},
      {"wait nan", "not a finite number"},
      {"wait 1 2", "'wait' takes no more values, not '2'"},
      {"frames 1.5", "'1.5' is not a whole number of frames"},
      {"press", "'press' needs a button name"},
      {"press Nadie", "no object named 'Nadie' in scene 'hud'"},
      {"click TexMunicion", "object 'TexMunicion' has no button"},
      {"release \"BtnDisparo", "no closing '\"'"},
      {"fire maybe", "fire takes on or off, not 'maybe'"},
      {"joystick 1", "'joystick' needs X and Y"},
      {"joystick up 1", "'up' is not a number"},
      {"set bool k 1", "set takes int, float or string, not 'bool'"},
      {"set int k", "'set' needs a value"},
      {"set int k 1.5", "'1.5' is not a whole number that fits an int"},
      {"set int k 99999999999", "fits an int"},
      {"set float k inf", "not a finite number"},
      {"random", "random needs one or more values"},
      {"random 1 two", "'two' is not a number"},
      {"watch", "watch needs one or more object names"},
      {"dump now", "'dump' takes no more values"},
      {"slide TexMunicion 0.5", "object 'TexMunicion' has no slider"},
      {"slide SliVolumen", "'slide' needs a value"},
      {"hold", "'hold' needs a slider name and a value"},
      {"slide SliVolumen loud", "'loud' is not a number"},
  };
  for (const Case& c : cases) {
    // Loading the scene again gives each case a fresh hud, whatever the case before it left
    // behind.
    const auto error = runner_.runLine("scene hud", 1);
    ASSERT_FALSE(error);
    // The bad line comes third, after a comment, so the expected number 3 also shows that comment
    // lines are counted. The `dump` after it would leave output if the run went on.
    std::istringstream script("frames 1\n# fine so far\n" + c.line + "\ndump\n");
    // Emptied for each case, so that output left by one failing case is not blamed on the next.
    out_.str("");
    const auto failure = runner_.run(script);
    ASSERT_TRUE(failure) << c.line;
    EXPECT_EQ(failure->line, 3) << c.line;
    EXPECT_NE(failure->message.find(c.message), std::string::npos) << c.line << " -> " << failure->message;
    // `rfind` with position 0 can match only at the very start, so this checks that the
    // description begins with the line number.
    EXPECT_EQ(failure->describe().rfind("script:3: ", 0), 0u) << failure->describe();
    EXPECT_EQ(out_.str(), "") << "the lines after a bad one must not run: " << c.line;
  }
}

TEST_F(ScriptRunnerTest, TheJoystickAndTheFireButtonMustExist) {
  EXPECT_EQ(run("scene empty\nfire on\n"), "script:2: scene 'empty' has no fire button");
  // The scene is still "empty" from the run above. Letting go of a joystick the scene does not
  // have is an error that stops the script, unlike releasing a button that is not held, which only
  // warns.
  EXPECT_EQ(run("joystick off\n"), "script:1: scene 'empty' has no joystick");
}

}  // namespace
