#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "support/SceneFixture.h"

namespace {

using engine::Button;
using engine::DragArea;
using engine::PointerEvent;
using engine::Vec2;
using engine::Vec3;
using testing_support::SceneFixture;
using Kind = PointerEvent::Kind;

// The game's controls: the joystick area "scrol" (160 px wide, local rim at +-1) at the lower
// left with its knob "jostick", and the fire button at the lower right.
struct Controls {
  DragArea* area = nullptr;
  Button* fire = nullptr;
  std::vector<std::string> log;

  void build(engine::Scene& s) {
    auto& canvas = s.create("Canvas");
    canvas.add<engine::Canvas>();
    auto& scrol = s.create("scrol", &canvas);
    scrol.setLocalPosition({-400, -200, 0});
    scrol.setLocalScale(Vec3(80));
    area = &scrol.add<DragArea>();
    area->size = {2, 2};
    auto& knob = s.create("jostick", &scrol);
    knob.add<engine::Image>().size = {0.8f, 0.8f};
    area->knob = &knob;
    area->onPress = [this] { log.push_back("pulsar"); };
    area->onRelease = [this] { log.push_back("soltar"); };

    auto& boton = s.create("BtnDisparo", &canvas);
    boton.setLocalPosition({450, -200, 0});
    fire = &boton.add<Button>();
    fire->size = {160, 160};
    fire->onPress = [this] { log.push_back("disparo"); };
    fire->onRelease = [this] { log.push_back("disparoOff"); };
    fire->onClick = [this] { log.push_back("click"); };
  }
  Vec3 knob() const { return area->knob->localPosition(); }
};

void send(SceneFixture& f, Kind kind, int id, Vec2 at) {
  f.engine().queuePointer({kind, id, at});
  f.frames(1);
}

void expectKnob(Vec3 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST(PointerDispatch, JoystickAndFireButtonWithTwoFingersAtOnce) {
  SceneFixture f;
  Controls c;
  f.build([&](engine::Scene& s) { c.build(s); });

  send(f, Kind::Down, 3, {-400, -200});
  send(f, Kind::Down, 7, {470, -180});
  EXPECT_EQ(c.log, (std::vector<std::string>{"pulsar", "disparo"}));
  EXPECT_TRUE(c.area->held());
  EXPECT_TRUE(c.fire->pressed());

  send(f, Kind::Move, 3, {-360, -180});  // half way right, a quarter up
  expectKnob(c.knob(), {0.5f, 0.25f});
  send(f, Kind::Move, 7, {-400, -200});  // the fire finger wandering does not steer
  expectKnob(c.knob(), {0.5f, 0.25f});

  send(f, Kind::Up, 7, {460, -200});
  EXPECT_EQ(c.log, (std::vector<std::string>{"pulsar", "disparo", "disparoOff", "click"}));
  EXPECT_TRUE(c.area->held());
  send(f, Kind::Up, 3, {-360, -180});
  EXPECT_EQ(c.log.back(), "soltar");
  EXPECT_FALSE(c.area->held());
  EXPECT_FALSE(c.fire->pressed());
}

TEST(PointerDispatch, KnobFollowsThePointerClampedToTheRange) {
  SceneFixture f;
  Controls c;
  f.build([&](engine::Scene& s) { c.build(s); });
  send(f, Kind::Down, 0, {-420, -200});
  expectKnob(c.knob(), {-0.25f, 0});  // the press itself places the knob
  struct Case {
    Vec2 pointer;
    Vec2 knob;
  };
  for (const Case k : {Case{{-100, -200}, {1, 0}}, Case{{-700, 100}, {-1, 1}}, Case{{-400, -900}, {0, -1}},
                       Case{{-380, -240}, {0.25f, -0.5f}}}) {
    send(f, Kind::Move, 0, k.pointer);
    expectKnob(c.knob(), k.knob);
  }
  send(f, Kind::Up, 0, {-100, -200});
  EXPECT_EQ(c.log, (std::vector<std::string>{"pulsar", "soltar"}));

  // Scripts and keys drive the same knob, with the same clamp and events.
  c.area->hold({3, -0.5f});
  expectKnob(c.knob(), {1, -0.5f});
  c.area->letGo();
  EXPECT_EQ(c.log, (std::vector<std::string>{"pulsar", "soltar", "pulsar", "soltar"}));
}

TEST(PointerDispatch, ThePressedElementGetsItsReleaseAfterBeingHiddenOrMoved) {
  SceneFixture f;
  Controls c;
  f.build([&](engine::Scene& s) { c.build(s); });

  send(f, Kind::Down, 1, {450, -200});
  c.fire->object().setActive(false);
  send(f, Kind::Up, 1, {450, -200});
  EXPECT_EQ(c.log, (std::vector<std::string>{"disparo", "disparoOff"}));  // released, no click
  EXPECT_FALSE(c.fire->pressed());

  c.fire->object().setActive(true);
  c.log.clear();
  send(f, Kind::Down, 1, {450, -200});
  c.fire->object().setLocalPosition({0, 300, 0});
  send(f, Kind::Up, 1, {450, -200});
  EXPECT_EQ(c.log, (std::vector<std::string>{"disparo", "disparoOff"}));

  // The area keeps steering while hidden, and hears its release.
  c.log.clear();
  send(f, Kind::Down, 2, {-400, -200});
  c.area->object().setActive(false);
  send(f, Kind::Move, 2, {-360, -200});
  expectKnob(c.knob(), {0.5f, 0});
  send(f, Kind::Up, 2, {-360, -200});
  EXPECT_EQ(c.log, (std::vector<std::string>{"pulsar", "soltar"}));
}

TEST(PointerDispatch, RemovedElementGetsNothingMore) {
  SceneFixture f;
  Controls c;
  f.build([&](engine::Scene& s) { c.build(s); });
  send(f, Kind::Down, 1, {450, -200});
  c.fire->object().remove();
  // Until the frame ends the removed button is still in the tree, but no press reaches it.
  EXPECT_EQ(f.scene().ui().hitTest({450, -200}), nullptr);
  send(f, Kind::Move, 1, {455, -200});
  send(f, Kind::Up, 1, {450, -200});
  EXPECT_EQ(c.log, (std::vector<std::string>{"disparo"}));
  EXPECT_EQ(f.scene().ui().captured(1), nullptr);
}

// Buttons stacked on one spot; each case switches some off and names the one a press reaches.
TEST(PointerDispatch, TopmostLiveElementWins) {
  struct Off {
    const char* object;
    const char* how;  // "hide", "disable", "noninteractable" or "disableCanvas"
  };
  struct Case {
    std::vector<Off> off;
    const char* winner;
  };
  const std::vector<Case> cases = {
      {{}, "overlay"},                  // higher sort order, though built first
      {{{"overlay", "hide"}}, "hijo"},  // a child is drawn after its parent
      {{{"overlay", "noninteractable"}, {"hijo", "disable"}}, "hermano"},    // later sibling
      {{{"overlayCanvas", "disableCanvas"}, {"hermano", "hide"}}, "padre"},  // hides hijo too
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.winner);
    SceneFixture f;
    std::string pressed;
    f.build([&](engine::Scene& s) {
      auto& top = s.create("overlayCanvas");
      top.add<engine::Canvas>().sortOrder = 1;
      auto& base = s.create("Canvas");
      base.add<engine::Canvas>();
      auto& world = s.create("CanvasAvion");
      auto& worldCanvas = world.add<engine::Canvas>();
      worldCanvas.worldSpace = true;  // drawn last, never hit
      worldCanvas.sortOrder = 5;
      for (auto [name, parent] : {std::pair{"overlay", &top}, std::pair{"padre", &base},
                                  std::pair{"hermano", &base}, std::pair{"barra", &world}}) {
        s.create(name, parent).add<Button>().onPress = [&pressed, n = std::string(name)] { pressed = n; };
      }
      auto& hijo = s.create("hijo", s.find("hermano"));
      hijo.add<Button>().onPress = [&pressed] { pressed = "hijo"; };
      s.create("texto", &hijo).add<engine::Text>();  // a label on top takes no pointer
    });
    for (const Off& o : k.off) {
      engine::SceneObject& target = *f.scene().find(o.object);
      const std::string how = o.how;
      if (how == "hide") target.setActive(false);
      if (how == "disable") target.get<Button>()->setEnabled(false);
      if (how == "noninteractable") target.get<Button>()->interactable = false;
      if (how == "disableCanvas") target.get<engine::Canvas>()->setEnabled(false);
    }
    send(f, Kind::Down, 0, {10, 10});
    EXPECT_EQ(pressed, k.winner);
  }
}

// Notes its start, and whether its button was pressed before it.
class PanelProbe : public engine::Component {
 public:
  explicit PanelProbe(std::vector<std::string>& log) : log_(log) {}
  void onStart() override { log_.push_back("panel start"); }

 private:
  std::vector<std::string>& log_;
};

// Two events in one frame: the first brings up a panel, the second presses a button on it. The
// panel starts before the second event reaches it.
TEST(PointerDispatch, WhatAnEventBringsUpStartsBeforeTheNextEventReachesIt) {
  SceneFixture f;
  Controls c;
  engine::SceneObject* panel = nullptr;
  f.build([&](engine::Scene& s) {
    c.build(s);
    panel = &s.create("PanelPausa", s.find("Canvas"));
    panel->add<PanelProbe>(c.log);
    auto& resume = panel->add<Button>();
    resume.size = {100, 100};
    resume.onPress = [&] { c.log.push_back("resume press"); };
    panel->setActive(false);
  });
  f.frames(1);
  c.fire->onClick = [&] { panel->setActive(true); };
  f.engine().queuePointer({Kind::Down, 1, {450, -200}});
  f.engine().queuePointer({Kind::Up, 1, {450, -200}});
  f.engine().queuePointer({Kind::Down, 2, {0, 0}});
  f.frames(1);
  EXPECT_EQ(c.log, (std::vector<std::string>{"disparo", "disparoOff", "panel start", "resume press"}));
}

}  // namespace

// A finger's reach: small buttons side by side on a panel whose backdrop shields the scene
// beneath, and a small button under the panel. `reach` 60 grows the 30-unit buttons to 60.
TEST(PointerDispatch, AFingersReachTakesTheNearestSmallControl) {
  SceneFixture f;
  std::vector<std::string> clicks;
  f.build([&](engine::Scene& s) {
    auto& canvas = s.create("Canvas");
    canvas.add<engine::Canvas>();
    const auto button = [&](const char* name, Vec2 at, Vec2 size, engine::SceneObject* parent) {
      auto& o = s.create(name, parent);
      o.setLocalPosition({at.x, at.y, 0});
      auto& b = o.add<Button>();
      b.size = size;
      b.onClick = [&clicks, name] { clicks.push_back(name); };
    };
    button("under", {-250, 0}, {30, 30}, &canvas);  // drawn before the panel, mostly beneath it
    auto& panel = s.create("panel", &canvas);
    auto& backdrop = panel.add<engine::Image>();
    backdrop.size = {500, 300};
    backdrop.raycastTarget = true;
    button("left", {0, 0}, {30, 30}, &panel);
    button("right", {40, 0}, {30, 30}, &panel);
    button("wide", {0, -100}, {200, 30}, &panel);
  });
  struct Case {
    Vec2 at;
    float reach;
    const char* clicked;  // nullptr: nothing
  };
  const Case cases[] = {
      {{0, 0}, 60, "left"},     // on a button: that button
      {{0, 22}, 0, nullptr},    // just above it, a mouse: the backdrop takes the press
      {{0, 22}, 60, "left"},    // a finger: the button within reach
      {{18, 0}, 60, "left"},    // between the two, nearer the left one's edge
      {{23, 0}, 60, "right"},   // ... nearer the right one's
      {{0, 40}, 60, nullptr},   // beyond the reach
      {{0, -128}, 60, "wide"},  // a wide button grows in height only
      {{150, -100}, 60, nullptr}, {{-270, 0}, 60, nullptr},  // the button under the panel stays covered
  };
  for (const Case& c : cases) {
    clicks.clear();
    f.engine().queuePointer({Kind::Down, 10, c.at, c.reach});
    f.engine().queuePointer({Kind::Up, 10, c.at, c.reach});
    f.frames(1);
    SCOPED_TRACE(testing::Message() << "at " << c.at.x << "," << c.at.y << " reach " << c.reach);
    EXPECT_EQ(clicks, c.clicked ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
  }
}
