/*
 * Checks how a slider turns pointer positions into values, how an element's rectangle follows from
 * its transforms, and the order in which elements and canvases are listed for drawing. Each test
 * builds its own scene through SceneFixture and reads results from the widgets or from the scene's
 * UiSystem. The slider test hands its events straight to dispatch, which acts within the call, so
 * no frame has to run between an event and its check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "support/SceneFixture.h"

namespace {

using engine::PointerEvent;
using engine::Slider;
using engine::Vec2;
using engine::Vec3;
using testing_support::SceneFixture;
using Kind = PointerEvent::Kind;

TEST(Slider, CodeSetsSilentlyWhilePointerDragsReportAlongTheWidth) {
  SceneFixture f;
  Slider* slider = nullptr;
  std::vector<float> changed;
  int released = 0;
  // A press logged after the first change would store 1 instead of 0, which is how the order of
  // the two callbacks is told.
  std::vector<std::size_t> pressedAfter;  // how many changes came before each press
  f.build([&](engine::Scene& s) {
    auto& canvas = s.create("Canvas");
    canvas.add<engine::Canvas>();
    auto& o = s.create("SliderSpeed", &canvas);
    o.setLocalPosition({100, 0, 0});
    slider = &o.add<Slider>();
    slider->size = {200, 20};  // x from 0 to 200
    slider->minValue = 0.1f;
    slider->maxValue = 2.1f;
    slider->onValueChanged = [&](float v) { changed.push_back(v); };
    slider->onReleased = [&] { ++released; };
    slider->onPressed = [&] { pressedAfter.push_back(changed.size()); };
  });
  // Neither call may reach onValueChanged. The second leaves the value at 2.1, so the press below
  // is a real change.
  slider->setValue(1.0f);
  slider->setValue(9.0f);
  EXPECT_FLOAT_EQ(slider->value(), 2.1f);  // clamped to the range
  EXPECT_TRUE(changed.empty());

  auto& ui = f.scene().ui();
  // The value is min + x / width * (max - min): x 50 gives 0.1 + 0.25 * 2 = 0.6, and x 150 gives
  // 1.6.
  ui.dispatch({Kind::Down, 4, {50, 5}});
  ui.dispatch({Kind::Move, 4, {150, 30}});  // off the slider vertically still drags
  ui.dispatch({Kind::Move, 4, {500, 0}});   // past the end: the maximum
  ui.dispatch({Kind::Move, 4, {600, 0}});   // no change, no report
  ui.dispatch({Kind::Up, 4, {600, 0}});
  ASSERT_EQ(changed.size(), 3u);
  EXPECT_NEAR(changed[0], 0.6f, 1e-5f);
  EXPECT_NEAR(changed[1], 1.6f, 1e-5f);
  EXPECT_NEAR(changed[2], 2.1f, 1e-5f);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(pressedAfter, std::vector<std::size_t>{0}) << "the press comes before the value moves";
  EXPECT_NEAR(slider->normalizedValue(), 1.0f, 1e-6f);

  // A script's finger: takes hold once, drags, and lets go like a pointer.
  slider->dragTo(0.5f);
  slider->dragTo(0.7f);
  EXPECT_TRUE(slider->held());
  // Were it accepted, x 10 would set the value to 0.2.
  ui.dispatch({Kind::Down, 5, {10, 0}});  // a second finger is ignored while one holds it
  EXPECT_FLOAT_EQ(slider->value(), 0.7f);
  slider->letGo();
  slider->letGo();
  EXPECT_FALSE(slider->held());
  // The second hold began after the three pointer changes, and the two dragTo calls share that one
  // press. The repeated letGo adds no release.
  EXPECT_EQ(pressedAfter, (std::vector<std::size_t>{0, 3}));
  EXPECT_EQ(released, 2);
  EXPECT_EQ(changed.size(), 5u);
}

TEST(UiElement, RectComesFromWorldTransformsInTheCanvasFrame) {
  SceneFixture f;
  f.build([](engine::Scene& s) {
    auto& canvas = s.create("Canvas");
    canvas.add<engine::Canvas>();
    auto& panel = s.create("panel", &canvas);
    panel.setLocalPosition({100, 50, 0});
    panel.setLocalScale(Vec3(2));
    auto& img = s.create("VidaImg", &panel);
    img.setLocalPosition({10, 0, 0});
    auto& image = img.add<engine::Image>();
    image.size = {30, 10};
    image.pivot = {0, 1};  // top left at the object's position
  });
  // The panel's scale of 2 puts the image's origin at x 100 + 2 * 10 = 120, y 50, and doubles its
  // size to 60 by 20. With the pivot at the top left it spans 120 to 180 and 30 to 50.
  const auto r = f.scene().find("VidaImg")->get<engine::Image>()->canvasRect();
  EXPECT_NEAR(r.min.x, 120, 1e-4f);
  EXPECT_NEAR(r.max.x, 180, 1e-4f);
  EXPECT_NEAR(r.min.y, 30, 1e-4f);
  EXPECT_NEAR(r.max.y, 50, 1e-4f);
}

TEST(UiSystem, ElementsAndCanvasesInDrawOrder) {
  SceneFixture f;
  f.build([](engine::Scene& s) {
    auto& hud = s.create("hud");
    hud.add<engine::Canvas>().sortOrder = 2;
    auto& canvas = s.create("Canvas");
    canvas.add<engine::Canvas>();
    canvas.add<engine::Image>();  // the canvas's own background comes first
    auto& a = s.create("a", &canvas);
    a.add<engine::Image>();
    a.add<engine::Text>();
    s.create("a1", &a).add<engine::Text>();
    auto& hidden = s.create("oculto", &canvas);
    hidden.add<engine::Image>();
    hidden.setActive(false);
    auto& off = s.create("apagado", &canvas);
    off.add<engine::Image>().setEnabled(false);
    s.create("b", &off).add<engine::Text>();  // a disabled parent image hides nothing
    auto& nested = s.create("anidado", &canvas);
    nested.add<engine::Canvas>().sortOrder = 1;
    s.create("n1", &nested).add<engine::Image>();
  });
  engine::Scene& s = f.scene();
  std::vector<std::string> names;
  for (engine::UiElement* e : engine::UiSystem::elementsInDrawOrder(*s.find("Canvas")->get<engine::Canvas>()))
    names.push_back(e->object().name());
  // An object is named once per element, so "a" appears twice. "n1" is absent because it belongs
  // to the nested canvas.
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "a", "a", "a1", "b"}));
  names.clear();
  for (engine::Canvas* c : s.ui().canvasesInDrawOrder()) names.push_back(c->object().name());
  // Sort order decides, not creation order: hud was built first but its 2 puts it last.
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "anidado", "hud"}));
}

}  // namespace
