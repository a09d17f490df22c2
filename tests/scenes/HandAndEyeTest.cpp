// The options for every hand and eye in the real "juego" and "practicas": a fresh store plays
// today's game, each option applies at once from the page, and no size or hand lays two pieces
// of the head-up display over each other or under the banner.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/HandAndEye.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "turret/HandAndEye.h"
#include "turret/torretaN.h"

namespace {

namespace hae = torreta::handAndEye;
using engine::SceneObject;
using engine::Vec2;

// Runs a real scene headless, in steps of a sixtieth of a second, so a test can press its buttons
// by name and read back where things ended up.
class Game {
 public:
  // The stored values go in before the scene loads, so it starts up as it would for a player who
  // chose them in an earlier session. Two frames then run before the test looks at anything.
  explicit Game(const char* scene, std::vector<std::pair<const char*, int>> stored = {}) {
    torreta::registerScenes(engine_);
    for (const auto& [key, value] : stored) engine_.settings().setInt(key, value);
    engine_.loadSceneNow(scene);
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.frame(1.0f / 60);
  }
  engine::Engine& engine() { return engine_; }
  // Throws on an unknown name, so a missing object ends the test with that name in the message and
  // callers can use the reference without a null check.
  SceneObject& find(const char* name) {
    SceneObject* o = engine_.scene().find(name);
    if (!o) throw std::runtime_error(std::string("no ") + name);
    return *o;
  }
  Vec2 at(const char* name) {
    const engine::Vec3 p = find(name).position();
    return {p.x, p.y};
  }
  void click(const char* name) { find(name).get<engine::Button>()->click(); }
  // True only while both muzzle lights are enabled; either one switched off makes it false.
  bool flashesLight() {
    return find("partDisparo").get<engine::Light>()->enabled() &&
           find("partDisparo1").get<engine::Light>()->enabled();
  }

 private:
  // Declared before the engine, so it is built first and destroyed last, and captures the log for
  // the engine's whole life.
  engine::LogCapture log_;
  engine::Engine engine_;
};

bool anyOptionStored(engine::Engine& engine) {
  // `rfind` from position 0 can match only at the start of the key, which makes this a prefix
  // test.
  for (const auto& e : engine.settings().entries())
    if (e.key.rfind("Opcion", 0) == 0) return true;
  return false;
}

TEST(HandAndEye, AFreshStorePlaysTodaysGameAndStoresNoOption) {
  for (const char* scene : {torreta::kSceneGame, torreta::kScenePractice}) {
    SCOPED_TRACE(scene);
    Game game(scene);
    EXPECT_EQ(game.at("Scrol"), (Vec2{-480, -210}));
    EXPECT_EQ(game.at("BtnDisparo"), (Vec2{500, -210}));
    EXPECT_EQ(game.at("Radar"), (Vec2{-530, 250}));
    EXPECT_EQ(game.find("BtnDisparo").localScale().x, 1.0f);
    EXPECT_EQ(game.find("FondoPausa").localScale().x, 1.0f);
    EXPECT_TRUE(game.flashesLight());
    // Loading and playing must not write the defaults back: the store has to stay without option
    // keys even after the scene has read them.
    EXPECT_FALSE(anyOptionStored(game.engine()));
    EXPECT_EQ(hae::read(game.engine().settings()), hae::Options{});
  }
}

TEST(HandAndEye, AbsurdStoredValuesReadAsTheFirstRunOnesWithAWarning) {
  auto settings = engine::SettingsStore::open("");
  settings->setInt(hae::kTamano, 175);
  settings->setInt(hae::kZurdo, -3);
  // The capture opens after the values are stored and before they are read, so the warnings it
  // holds come from `read`.
  engine::LogCapture log;
  EXPECT_EQ(hae::read(*settings), hae::Options{});
  EXPECT_TRUE(log.contains("\"OpcionTamano\" holds 175"));
  EXPECT_TRUE(log.contains("\"OpcionZurdo\" holds -3"));
  EXPECT_EQ(hae::nextSize(100), 125);
  EXPECT_EQ(hae::nextSize(125), 150);
  // The largest size wraps round to the smallest, so one button can step through them all.
  EXPECT_EQ(hae::nextSize(150), 100);
}

// Each switch of the page stores its key and changes the screen before the next frame.
TEST(HandAndEye, EachOptionAppliesAtOnceFromThePageInBothScenes) {
  for (const char* scene : {torreta::kSceneGame, torreta::kScenePractice}) {
    SCOPED_TRACE(scene);
    Game game(scene);
    game.frames(300);  // past the level banner: the planes are coming
    game.click("BtnPausa");
    game.click("BtnOptions");
    game.frames(1);
    game.click("BtnManoVista");
    EXPECT_TRUE(game.find("FondoManoVista").activeInHierarchy());

    game.click("BtnZurdo");
    EXPECT_EQ(game.engine().settings().getInt(hae::kZurdo), 1);
    // The hands swap places exactly rather than mirror about the centre: the joystick takes the
    // fire button's 500 and the button takes the joystick's -480.
    EXPECT_EQ(game.at("Scrol"), (Vec2{500, -210}));
    EXPECT_EQ(game.at("BtnDisparo"), (Vec2{-480, -210}));
    EXPECT_EQ(game.at("BtnFuegoIzq"), (Vec2{500, -210}));

    game.click("BtnTamano");
    EXPECT_EQ(game.engine().settings().getInt(hae::kTamano), 125);
    EXPECT_EQ(game.find("BtnDisparo").localScale().x, 1.25f);
    // Only a lower bound here, because the panel has a ceiling of 664/560, about 1.186, which is
    // already below the 1.25 of the buttons.
    EXPECT_GT(game.find("FondoPausa").localScale().x, 1.1f) << "the pause panel grows too";
    game.click("BtnTamano");
    EXPECT_EQ(game.find("BtnDisparo").localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(game.find("FondoPausa").localScale().x, 664.0f / 560) << "it stops at the banner";

    game.click("BtnCalma");
    EXPECT_FALSE(game.flashesLight());

    game.click("BtnRadarFormas");
    EXPECT_EQ(game.engine().settings().getInt(hae::kRadarFormas), 1);

    // Back to today's game, switch by switch.
    game.click("BtnZurdo");
    // One click is enough to get back from 150 to 100, since the sizes go round in a circle.
    game.click("BtnTamano");
    game.click("BtnCalma");
    EXPECT_EQ(game.at("Scrol"), (Vec2{-480, -210}));
    EXPECT_EQ(game.find("BtnDisparo").localScale().x, 1.0f);
    EXPECT_EQ(game.find("FondoPausa").localScale().x, 1.0f);
    EXPECT_TRUE(game.flashesLight());
    game.click("BtnAtrasManoVista");
    EXPECT_FALSE(game.find("FondoManoVista").activeInHierarchy());

    // Closing the controls page closes its second page with it.
    game.click("BtnManoVista");
    // This button opens and closes the controls page in turn: the click here closes it and the
    // next one opens it again.
    game.click("BtnOptions");
    game.frames(1);
    EXPECT_FALSE(game.find("FondoManoVista").activeInHierarchy());
    game.click("BtnOptions");
    game.frames(1);
    EXPECT_FALSE(game.find("FondoManoVista").activeInHierarchy())
        << "it stays closed when the page opens again";
  }
}

// The pointers belong to the scene's objects, so the list is gathered afresh after frames have run
// instead of being kept across them.
std::vector<const engine::Image*> planeDots(Game& game) {
  std::vector<const engine::Image*> dots;
  for (const auto& o : game.engine().scene().objects())
    if (!o->removed() && (o->name() == "blip" || o->name() == "puntoRojo") && o->get<engine::Image>())
      dots.push_back(o->get<engine::Image>());
  return dots;
}

TEST(HandAndEye, RadarMarksTakeShapesAndGiveThemBack) {
  Game game(torreta::kSceneGame, {{hae::kRadarFormas, 1}});
  game.frames(420);
  // Without this check the loop below would pass on an empty radar.
  ASSERT_FALSE(planeDots(game).empty()) << "no plane on the radar yet";
  for (const engine::Image* dot : planeDots(game)) EXPECT_EQ(dot->sprite, "diamond");
  game.engine().settings().setInt(hae::kRadarFormas, 0);
  // Writing to the store directly bypasses the page's switch, so the change has to be applied by
  // hand.
  torreta::handAndEyeOf(game.engine().scene())->apply();
  game.frames(1);
  for (const engine::Image* dot : planeDots(game)) EXPECT_EQ(dot->sprite, "circle");
}

TEST(HandAndEye, TheCalmScreenKeepsTheCabinStillWhenABombStrikes) {
  for (const int calm : {0, 1}) {
    Game game(torreta::kSceneGame, {{hae::kCalma, calm}});
    torreta::torretaN& torre = *torreta::torretaN::instancia;
    // Starts the strike's sequence directly, with no need to wait for a bomb to land. The run with
    // calm off proves that the sequence does raise the flag, which gives the calm run its meaning.
    torre.startSequence(torre.ExplosionTorreta());
    game.frames(2);
    EXPECT_EQ(torre.camaraAnima->getBool("cabinaExplota"), calm == 0) << calm;
  }
}

// The ink of a label: its lines at its font size, narrower than its box.
engine::UiElement::Rect inkOf(const engine::Text& text) {
  const engine::UiElement::Rect box = text.canvasRect();
  // Canvas height over the label's own height gives the scale it is drawn at: 125 over 100 is
  // 1.25.
  const float scale = box.extent().y / text.size.y;
  int lines = 1;
  std::size_t longest = 0, run = 0;
  for (char c : text.text) {
    if (c == '\n') {
      ++lines;
      // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top bits and are
      // skipped, so "ñ" (C3 B1) counts once.
      run = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      longest = std::max(longest, ++run);
    }
  }
  // Estimates 0.6 of the font size per character and 1.2 per line, halved here. At font size 20
  // and scale 1, three lines with a longest of 9 give a half size of 54 by 36, so a box of 108 by
  // 72.
  const Vec2 half{0.3f * text.fontSize * scale * static_cast<float>(longest),
                  0.6f * text.fontSize * scale * lines};
  return {box.centre() - half, box.centre() + half};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool overlap(const engine::UiElement::Rect& a, const engine::UiElement::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Round pieces (radar, joystick, fire buttons) as their circles, the rest as boxes.
struct Piece {
  std::string name;
  engine::UiElement::Rect rect;
  // When set, the circle's diameter is the width of `rect`.
  bool round;
};

bool clash(const Piece& a, const Piece& b) {
  if (!a.round && !b.round) return overlap(a.rect, b.rect);
  // Half the sum of the widths is the sum of the radii; circles closer than that intersect.
  if (a.round && b.round)
    return glm::length(a.rect.centre() - b.rect.centre()) < (a.rect.extent().x + b.rect.extent().x) / 2;
  const Piece& circle = a.round ? a : b;
  const Piece& box = a.round ? b : a;
  const Vec2 c = circle.rect.centre();
  // Clamping the centre to the box gives the box's nearest point. A circle of width 100 at the
  // origin and a box from (40, 40) to (90, 90) are 56.6 apart, more than the radius of 50, so they
  // are clear although their rectangles overlap. A centre inside the box gives distance 0, a
  // clash.
  const Vec2 nearest = glm::clamp(c, box.rect.min, box.rect.max);
  return glm::length(c - nearest) < circle.rect.extent().x / 2;
}

TEST(HandAndEye, NoSizeOrHandLaysTwoPiecesOfTheDisplayOverEachOther) {
  for (const int size : hae::kSizes) {
    for (const int left : {0, 1}) {
      SCOPED_TRACE("size " + std::to_string(size) + (left ? " left-handed" : ""));
      Game game(torreta::kSceneGame, {{hae::kTamano, size}, {hae::kZurdo, left}});
      game.frames(360);  // the banner has gone; the counters show their figures
      // Set after the last frame, so the game cannot overwrite this wide record before it is
      // measured.
      game.engine().scene().find("TextRecord")->get<engine::Text>()->text = "WWWWWWWWW\nSCORE\n999999";
      std::vector<Piece> pieces;
      for (const char* name : {"Radar", "scrol", "BtnDisparo", "BtnPausa"}) {
        const SceneObject& o = game.find(name);
        // The area that takes the press is measured first, and the image only where a piece has
        // neither a button nor a drag area.
        const engine::UiElement* e = o.get<engine::Button>();
        if (!e) e = o.get<engine::DragArea>();
        if (!e) e = o.get<engine::Image>();
        pieces.push_back({name, e->canvasRect(), std::string(name) != "BtnPausa"});
      }
      for (const char* name : {"VidaFondo", "AltimetroEscala"})
        pieces.push_back({name, game.find(name).get<engine::Image>()->canvasRect(), false});
      for (const char* name : {"TexEnemigo", "TexMunicion", "TextPuntos", "TextRecord"})
        pieces.push_back({name, inkOf(*game.find(name).get<engine::Text>()), false});
      // Must stay the last piece added: the pause panel check below reads it as `pieces.back()`.
      pieces.push_back({"banner", game.find("FranjaBanner").get<engine::Image>()->canvasRect(), false});
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The canvas is centred on the origin, 1280 wide and 720 high, so each piece must lie
        // within 640 and 360 of the centre.
        EXPECT_GE(pieces[i].rect.min.x, -640) << pieces[i].name;
        EXPECT_LE(pieces[i].rect.max.x, 640) << pieces[i].name;
        EXPECT_GE(pieces[i].rect.min.y, -360) << pieces[i].name;
        EXPECT_LE(pieces[i].rect.max.y, 360) << pieces[i].name;
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
          EXPECT_FALSE(clash(pieces[i], pieces[j])) << pieces[i].name << " and " << pieces[j].name;
      }
      // The pause panel keeps clear of the banner and inside the screen.
      const auto panel = game.find("FondoPausa").get<engine::Image>()->canvasRect();
      // Heights grow upwards, so the panel's lower edge must be at or above the banner's top.
      EXPECT_GE(panel.min.y, pieces.back().rect.max.y);
      EXPECT_LE(panel.max.y, 360);
    }
  }
}

}  // namespace
