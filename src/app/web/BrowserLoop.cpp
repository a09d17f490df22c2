#include "app/web/BrowserLoop.h"

#include <SDL.h>
#include <emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/headless/Dump.h"
#include "app/headless/Json.h"
#include "app/imgui/UiPainter.h"
#include "app/view/CanvasMapping.h"
#include "app/view/SceneView.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Platform.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"

namespace torreta::web {
namespace {

struct Live {
  std::function<void()> frame;
  engine::Engine* engine = nullptr;
  const frontend::Window* window = nullptr;
  bool playing = false;
};
Live live;

// The page keeps the screen on while a game runs (tilt play has no touches to do it).
EM_JS(void, pageKeepAwake, (int on), { Module.torretaKeepAwake(!!on); });

void runFrame(void*) {
  live.frame();
  if (const bool playing = live.engine->scene().playing(); playing != live.playing) {
    live.playing = playing;
    pageKeepAwake(playing);
  }
}

EM_JS(void, pageStarted, (), { Module.torretaStarted(); });

// The window in CSS pixels with the page's safe area: what the screen canvases are fitted into.
frontend::Viewport pageViewport() {
  int width = 0, height = 0;
  live.window->windowSize(width, height);
  return {static_cast<float>(width), static_cast<float>(height), live.window->safeInsets()};
}

std::vector<std::string> splitNames(const char* names) {
  std::vector<std::string> out;
  std::string name;
  std::istringstream in(names ? names : "");
  while (std::getline(in, name, '\n'))
    if (!name.empty()) out.push_back(name);
  return out;
}

}  // namespace

void runInBrowser(std::function<void()> frame, engine::Engine& engine, const frontend::Window& window) {
  live = {std::move(frame), &engine, &window};
  pageStarted();
  emscripten_set_main_loop_arg(runFrame, nullptr, 0, false);
}

}  // namespace torreta::web

// Read-only views of the running game for the page, in the headless dump's JSON, and what
// the page tells the game.
extern "C" {

// The page covers the game (a phone held upright shows the hint to turn it) or uncovers it:
// to the game that is the window hidden and shown again, so a running game pauses as it does
// when the page is hidden, and no frames are drawn under the hint.
EMSCRIPTEN_KEEPALIVE void torreta_page_covered(int covered) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = covered ? SDL_WINDOWEVENT_HIDDEN : SDL_WINDOWEVENT_SHOWN;
  SDL_PushEvent(&event);
}

// The dump (scene, clock, texts, settings, tags) with the objects named in `names`, one a line.
EMSCRIPTEN_KEEPALIVE const char* torreta_state(const char* names) {
  static std::string text;
  using namespace torreta::web;
  text = live.engine ? torreta::dumpState(*live.engine, splitNames(names)) : "null";
  return text.c_str();
}

// Where the UI element on the object `name` lies on the page, in CSS pixels of the game's
// canvas: [left, top, right, bottom] (as drawn: in the safe area, and a screen-covering overlay
// reaching the window's edges), or null when there is none or it is not shown.
EMSCRIPTEN_KEEPALIVE const char* torreta_element_rect(const char* name) {
  static std::string text;
  using namespace torreta::web;
  text = "null";
  if (!live.engine || !name) return text.c_str();
  engine::SceneObject* object = live.engine->scene().find(name);
  // The element a finger would meet: the one taking pointers, else the first.
  engine::UiElement* element = nullptr;
  if (object)
    for (engine::UiElement* candidate : object->getAll<engine::UiElement>())
      if (!element || (candidate->receivesPointer() && !element->receivesPointer())) element = candidate;
  engine::Canvas* canvas = element ? element->canvas() : nullptr;
  if (!canvas || canvas->worldSpace || !torreta::frontend::visible(*object)) return text.c_str();
  const auto mapping = torreta::frontend::CanvasMapping::fit(canvas->referenceResolution, pageViewport());
  engine::UiElement::Rect rect = element->canvasRect();
  if (const auto* image = dynamic_cast<const engine::Image*>(element); image && image->reachesScreenEdges)
    mapping.reachWindowEdges(canvas->referenceResolution, rect.min, rect.max);
  const engine::Vec2 topLeft = mapping.toPixels({rect.min.x, rect.max.y});
  const engine::Vec2 bottomRight = mapping.toPixels({rect.max.x, rect.min.y});
  text = "[" + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y) + "," +
         std::to_string(bottomRight.x) + "," + std::to_string(bottomRight.y) + "]";
  return text.c_str();
}
// Every control a finger can press and every text on the screen canvases, in CSS pixels of the
// game's canvas: {"targets": [{"name", "rect", "covered"}], "texts": [{"name", "text", "size",
// "rect"}]}, rect as [left, top, right, bottom] as laid out, covered when something drawn over
// a control takes the press at its centre, and size the letters' size as drawn. Only what is
// shown and lies on the screen.
EMSCRIPTEN_KEEPALIVE const char* torreta_screen_layout() {
  static std::string text;
  using namespace torreta::web;
  text = "null";
  if (!live.engine) return text.c_str();
  const torreta::frontend::Viewport page = pageViewport();
  const engine::Vec2 window{page.width, page.height};
  const float smallest = engine::platform::fingersFirst() ? torreta::frontend::kSmallestFingerText : 0;
  torreta::JsonWriter targets, texts;
  targets.beginArray();
  texts.beginArray();
  for (engine::Canvas* canvas : engine::UiSystem(live.engine->scene()).canvasesInDrawOrder()) {
    if (canvas->worldSpace) continue;
    const auto mapping = torreta::frontend::CanvasMapping::fit(canvas->referenceResolution, page);
    for (engine::UiElement* element : engine::UiSystem::elementsInDrawOrder(*canvas)) {
      const engine::UiElement::Rect r = element->canvasRect();
      const engine::Vec2 topLeft = mapping.toPixels({r.min.x, r.max.y});
      const engine::Vec2 bottomRight = mapping.toPixels({r.max.x, r.min.y});
      if (bottomRight.x <= 0 || topLeft.x >= window.x || bottomRight.y <= 0 || topLeft.y >= window.y)
        continue;
      const auto writeRect = [&](torreta::JsonWriter& out) {
        out.key("rect")
            .beginArray()
            .value(topLeft.x)
            .value(topLeft.y)
            .value(bottomRight.x)
            .value(bottomRight.y)
            .endArray();
      };
      if (engine::UiSystem::isControl(*element)) {
        targets.beginObject().key("name").value(element->object().name());
        writeRect(targets);
        targets.key("covered").value(live.engine->scene().ui().hitTest(r.centre()) != element);
        targets.endObject();
      }
      if (const auto* label = dynamic_cast<const engine::Text*>(element); label && !label->text.empty()) {
        texts.beginObject().key("name").value(element->object().name()).key("text").value(label->text);
        texts.key("size").value(
            torreta::frontend::UiPainter::drawnTextSize(*label, r.max.x - r.min.x, mapping.scale, smallest));
        writeRect(texts);
        texts.endObject();
      }
    }
  }
  targets.endArray();
  texts.endArray();
  text = "{\"targets\":" + targets.text() + ",\"texts\":" + texts.text() + "}";
  return text.c_str();
}
}
