#include "turret/HandAndEye.h"

#include <string>
#include <string_view>

#include "base/SceneContract.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "platform/ui/Widgets.h"

namespace torreta {

using engine::SceneObject;
using engine::Vec2;

namespace {

// Where each piece of the head-up display sits at 100%, 125% and 150%, right-handed; the
// pieces on the hand's side are mirrored about x = 10 (the joystick at -480 and the fire button
// at 500 change places). Laid out so that nothing overlaps at any size on a 16:9 screen: at
// 150% the record moves in beside the joystick, between it and the radar.
struct Layout {
  const char* name;
  Vec2 at[3];
  bool mirrored;            // changes sides with the left-handed layout
  Vec2 mirroredAt[3] = {};  // where the mirror alone would overlap; {0, 0}: the mirror
};

constexpr float kMirrorX = 10;
const Layout kLayouts[] = {
    {"Radar", {{-530, 250}, {-502.5f, 222.5f}, {-475, 195}}, false},
    {"TexEnemigo", {{-330, 320}, {-300, 315}, {-270, 300}}, false},
    {"VidaFondo", {{0, 325}, {0, 316.25f}, {0, 307.5f}}, false},
    {"TextPuntos", {{440, 300}, {390, 285}, {340, 270}}, false},
    {"BtnPausa", {{595, 315}, {583.75f, 303.75f}, {572.5f, 292.5f}}, false},
    {"AltimetroEscala", {{615, 48}, {609.4f, 48}, {602.5f, 48}}, false},
    {"TextRecord", {{-530, 80}, {-480, 34}, {-150, 40}}, true, {{510, 80}, {}, {}}},
    {"TexMunicion", {{500, -70}, {465, 2.5f}, {430, 75}}, true, {{}, {}, {-250, 40}}},
    {"Scrol", {{-480, -210}, {-440, -172.5f}, {-400, -135}}, true},
    {"BtnDisparo", {{500, -210}, {465, -172.5f}, {430, -135}}, true},
    {"BtnFuegoIzq", {{-480, -210}, {-440, -172.5f}, {-400, -135}}, true},
};
// The pause panel grows about a centre raised by half the banner's height, so that it stays
// clear of the banner; the audio options already fill the screen and keep their size.
constexpr const char* kPanel = "FondoPausa";
constexpr float kPanelLift = 28;

int sizeIndex(int percent) {
  return percent == 150 ? 2 : percent == 125 ? 1 : 0;
}

Vec2 placeFor(const Layout& layout, int size, bool leftHanded) {
  if (!leftHanded || !layout.mirrored) return layout.at[size];
  const Vec2 own = layout.mirroredAt[size];
  if (own.x != 0 || own.y != 0) return own;
  return {2 * kMirrorX - layout.at[size].x, layout.at[size].y};
}

}  // namespace

void HandAndEye::onStart() {
  for (int i = 0; i < static_cast<int>(std::size(kLayouts)); ++i)
    if (SceneObject* o = find(kLayouts[i].name)) placed_.push_back({o, i, o->localScale()});
  if (SceneObject* o = find(kPanel)) placed_.push_back({o, -1, o->localScale()});
  radar_ = find(names::kPuntosRadarPadre.name);
  apply();
}

void HandAndEye::apply() {
  options_ = handAndEye::read(settings());
  placeHud();
  lightFlashes();
}

void HandAndEye::placeHud() {
  const int size = sizeIndex(options_.sizePercent);
  for (const Placed& p : placed_) {
    if (!p.object) continue;
    if (p.layout < 0) {
      const float s = options_.panelScale();
      const engine::Vec3 now = p.object->localPosition();
      p.object->setLocalScale(p.scale * s);
      p.object->setLocalPosition({now.x, s > 1 ? kPanelLift : 0.0f, now.z});
      continue;
    }
    const Vec2 at = placeFor(kLayouts[p.layout], size, options_.leftHanded);
    const engine::Vec3 now = p.object->localPosition();
    p.object->setLocalPosition({at.x, at.y, now.z});
    const float s = options_.hudScale();
    p.object->setLocalScale({p.scale.x * s, p.scale.y * s, p.scale.z});
  }
}

void HandAndEye::lightFlashes() {
  for (const char* name : {"partDisparo", "partDisparo1"})
    if (SceneObject* flash = find(name))
      if (auto* glare = flash->get<engine::Light>()) glare->setEnabled(!options_.calm);
}

void HandAndEye::onUpdate() {
  if (options_.radarShapes || shapesShown_) shapeRadarMarks();
}

// A plane's dot is its point's child "blip" (planes A and B) or the point itself (side
// bombers, "puntoRojo"); a bomb's is "puntoBomba". Crates carry icons of their own already.
void HandAndEye::shapeRadarMarks() {
  if (!radar_) return;
  const bool shapes = options_.radarShapes;
  std::vector<SceneObject*> open{radar_.get()};
  while (!open.empty()) {
    SceneObject* o = open.back();
    open.pop_back();
    for (SceneObject* child : o->children()) open.push_back(child);
    auto* dot = o->get<engine::Image>();
    if (!dot) continue;
    const std::string_view name = o->name();
    const bool bomb = name == "puntoBomba";
    if (!bomb && name != "blip" && name != "puntoRojo") continue;
    dot->sprite = !shapes ? "circle" : bomb ? "cross" : "diamond";
  }
  shapesShown_ = shapes;
}

HandAndEye& buildHandAndEye(engine::Scene& scene) {
  return scene.create(kHandAndEye).add<HandAndEye>();
}

HandAndEye* handAndEyeOf(engine::Scene& scene) {
  SceneObject* holder = scene.find(kHandAndEye);
  return holder ? holder->get<HandAndEye>() : nullptr;
}

}  // namespace torreta
