#include "bot/AttractMode.h"

#include <utility>

#include "base/Language.h"
#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "bot/Bot.h"
#include "content/UiParts.h"
#include "game/ComunJuego.h"
#include "menus/Inicio.h"
#include "menus/MainMenu.h"
#include "menus/SalonFama.h"
#include "platform/ads/HouseAds.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/store/HallOfFameStore.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Widgets.h"

namespace torreta::bot {
namespace {

using engine::SceneObject;
using engine::SettingsStore;

// A store in memory holding what `from` holds.
std::unique_ptr<SettingsStore> copyInMemory(const SettingsStore& from) {
  auto copy = SettingsStore::open("");
  for (const SettingsStore::Entry& e : from.entries()) {
    switch (e.kind) {
      case SettingsStore::Kind::Int:
        copy->setInt(e.key, e.intValue);
        break;
      case SettingsStore::Kind::Float:
        copy->setFloat(e.key, e.floatValue);
        break;
      case SettingsStore::Kind::String:
        copy->setString(e.key, e.stringValue);
        break;
    }
  }
  return copy;
}

bool showing(const engine::Scene& scene, const char* name) {
  const SceneObject* o = scene.find(name);
  return o && !o->removed() && o->activeInHierarchy();
}

// The caption over the whole screen: one button as large as the screen takes every tap, so
// that a tap meant to end the demo presses nothing of the game beneath.
void buildCaption(engine::Scene& scene) {
  SceneObject& canvasObject = scene.create(demoNames::kCanvas);
  auto& canvas = canvasObject.add<engine::Canvas>();
  canvas.referenceResolution = ui::kReferenceCanvas;
  canvas.sortOrder = ui::kDemoCaptionOrder;
  // Clear: a button without an image of its own is drawn as a panel.
  SceneObject& catcher = ui::place(scene, canvasObject, demoNames::kButton, {0, 0});
  ui::addImage(catcher, ui::kReferenceCanvas, {0, 0, 0, 0});
  catcher.add<engine::Button>().size = ui::kReferenceCanvas;
  SceneObject& strip = ui::place(scene, canvasObject, demoNames::kCaption, {0, 250});
  ui::addImage(strip, {560, 70}, {0.05f, 0.07f, 0.1f, 0.6f}, "roundedSquare");
  const std::string text = isSpanish(scene) ? "DEMO - toca para jugar" : "DEMO - tap to play";
  ui::addText(ui::place(scene, strip, "texto", {0, 0}), {560, 70}, 34, text);
}

}  // namespace

AttractMode::AttractMode(engine::Engine& engine, std::string gameScene)
    : engine_(engine), gameScene_(std::move(gameScene)) {}

AttractMode::~AttractMode() = default;

void AttractMode::startDemo() {
  if (demoRunning() || demoStore_) return;
  demoStore_ = copyInMemory(engine_.settings());
  // The demo shows the on-screen joystick at work: under the tilt scheme the front end feeds
  // the device's own reading every frame, which the bot's lean could not outweigh.
  demoStore_->setInt(keys::kSaveMando, 0);
  engine_.loadScene(gameScene_);
}

void AttractMode::endDemo() {
  if (!demoRunning() || menuScene_.empty()) return;
  engine_.loadScene(menuScene_);
}

void AttractMode::takePlayerStoreBack() {
  demoStore_.reset();
  if (demoRunning()) engine_.replaceStores(std::exchange(playerStores_, {}));
}

engine::SceneBuilder AttractMode::aroundMenu(engine::SceneBuilder build) {
  return [self = shared_from_this(), build = std::move(build)](engine::Scene& scene) {
    self->menuScene_ = scene.name();
    // Back from a demo, the menu draws its sky and its plane's livery as it did before it.
    if (self->demoRunning())
      self->engine_.random() = self->menuDraws_;
    else
      self->menuDraws_ = self->engine_.random();
    self->takePlayerStoreBack();
    build(scene);
    scene.create(demoNames::kWatch).add<MenuIdleWatch>().attract = self;
  };
}

engine::SceneBuilder AttractMode::aroundGame(engine::SceneBuilder build) {
  return [self = shared_from_this(), build = std::move(build)](engine::Scene& scene) {
    if (!self->demoStore_) {
      self->takePlayerStoreBack();
      build(scene);
      return;
    }
    // The player's store goes aside before anything of the demo's game reads or writes one.
    if (!self->demoRunning())
      self->playerStores_ = self->engine_.replaceStores({std::move(self->demoStore_), nullptr});
    self->demoStore_.reset();
    build(scene);
    self->buildDemo(scene);
  };
}

engine::SceneBuilder AttractMode::aroundOther(engine::SceneBuilder build) {
  return [self = shared_from_this(), build = std::move(build)](engine::Scene& scene) {
    self->takePlayerStoreBack();
    build(scene);
  };
}

void AttractMode::buildDemo(engine::Scene& scene) {
  buildCaption(scene);
  scene.create(demoNames::kWatch).add<DemoWatch>().attract = shared_from_this();
  Bot& bot = attachBot(scene, BotSkill{}, demoSeed_++);
  bot.name = "DEMO";
}

// --- The menu's idle watch ----------------------------------------------------------------

void MenuIdleWatch::onStart() {
  inputSeen_ = engine().inputCount();
  for (const char* name : {menuNames::kPanelPrivacidad, menuNames::kInvitacion, salonNames::kPanelSalonFama})
    if (SceneObject* panel = find(name)) panels_.emplace_back(panel);
}

// Nothing asks the player anything and nothing has been set going.
bool MenuIdleWatch::menuAtRest() const {
  const engine::Scene& s = scene();
  const Inicio* menu = Inicio::instancia.get();
  if (!menu || menu->selecJuego != 0 || !menu->canvasMenu || !menu->canvasMenu->isActiveAndEnabled())
    return false;
  for (const auto& panel : panels_)
    if (panel && panel->activeInHierarchy()) return false;
  if (showing(s, engine::ads::kCardObject)) return false;
  for (const auto& frame : menu->marco)
    if (frame && frame->isActiveAndEnabled()) return false;
  return settings().getInt(keys::kPublicidad) == 0;
}

void MenuIdleWatch::onUpdate() {
  if (engine().inputCount() != inputSeen_ || !menuAtRest()) {
    inputSeen_ = engine().inputCount();
    idle_ = 0;
    return;
  }
  idle_ += time().deltaTime();
  if (idle_ < AttractMode::kIdleSeconds) return;
  idle_ = 0;
  if (auto mode = attract.lock()) mode->startDemo();
}

// --- The demo's watch -----------------------------------------------------------------------

void DemoWatch::onStart() {
  inputSeen_ = engine().inputCount();
  if (const SceneObject* comunObject = find(names::kComunJuego.name)) comun_ = comunObject->get<ComunJuego>();
  if (SceneObject* catcher = find(demoNames::kButton))
    if (auto* button = catcher->get<engine::Button>()) button->onPress = [this] { engine().noteInput(); };
}

void DemoWatch::onUpdate() {
  if (ended_) return;
  const ComunJuego* comun = comun_.get();
  const bool over =
      comun && comun->terminaJuego != 1 && !(comun->tecladoOnOff && comun->tecladoOnOff->activeInHierarchy());
  overFor_ = over ? overFor_ + time().deltaTime() : 0;
  if (engine().inputCount() == inputSeen_ && overFor_ < AttractMode::kGameOverSeconds) return;
  ended_ = true;
  if (auto mode = attract.lock()) mode->endDemo();
}

}  // namespace torreta::bot
