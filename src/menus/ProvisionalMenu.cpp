/*
 * Runs a plain menu with a title, two buttons and a level label. buildProvisionalMenu creates the
 * widgets and links them to the component; onStart then prepares the settings and reveals the
 * continue button if there is progress. Both buttons load the same game scene, and the stored
 * continue flag is the only thing that tells the two choices apart.
 */
#include "menus/ProvisionalMenu.h"

#include <string>
#include <utility>

#include "game/Language.h"
#include "game/SceneContract.h"
#include "menus/SettingsKeys.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderables.h"

namespace torreta {
namespace {

// The first-run volumes the main menu writes while the audio options have never been opened.
constexpr std::pair<const char*, float> kFirstRunVolumes[] = {
    {keys::kAudioTorreta, 0.1f},      {keys::kAudioCanon, 0.1f},         {keys::kAudioBalaCanon, 0.05f},
    {keys::kAudioBalaEnemigo, 0.05f}, {keys::kAudioTorreImpacto, 0.05f}, {keys::kAudioTorreExplota, 0.05f},
    {keys::kAudioBombaCae, 0.05f},    {keys::kAudioAvionMotor, 0.05f},   {keys::kAudioTotal, 0.5f},
    {keys::kAudioRadar, 0.05f}};

}  // namespace

// The marker is only read here, not set, so the volumes are written again at every start for as
// long as it stays 0. Once it is set, the player's own values are left alone.
void ProvisionalMenu::seedVolumes() {
  if (settings().getInt(keys::kAudOptionInicio) != 0) return;
  for (const auto& [key, volume] : kFirstRunVolumes) settings().setFloat(key, volume);
}

void ProvisionalMenu::onStart() {
  seedVolumes();
  // Has to follow the seeding: on a fresh store the key would still read 0 and the menu would be
  // silent.
  audio().setMasterVolume(settings().getFloat(keys::kAudioTotal));
  // Clears what an earlier ContinueGame left behind, so that NewGame needs no write of its own.
  settings().setInt(keys::kSaveContinua, 0);
  const int reached = settings().getInt(keys::kSaveNivel);
  // The stored number is one below the level shown, so 3 gives "LEVEL : 4". A 0, also read when
  // nothing was ever saved, leaves the button hidden and the label empty.
  if (reached >= 1) {
    btnContinua->interactable = true;
    btnContinua->object().setActive(true);
    textNivel->text = "LEVEL : " + std::to_string(reached + 1);
  }
}

void ProvisionalMenu::NewGame() {
  engine().loadScene(kSceneGame);
}

void ProvisionalMenu::ContinueGame() {
  // Written before the scene is loaded, so that the flag is already in place when the game starts.
  settings().setInt(keys::kSaveContinua, 1);
  engine().loadScene(kSceneGame);
}

namespace {

// Image and button share one object and one size, so the pressable area matches what is drawn. The
// caption is a child and moves or hides with them.
engine::SceneObject& menuButton(engine::Scene& scene, engine::SceneObject& canvas, const char* name,
                                engine::Vec2 at, const std::string& caption) {
  engine::SceneObject& button = scene.create(name, &canvas);
  button.setLocalPosition({at.x, at.y, 0});
  auto& image = button.add<engine::Image>();
  image.size = {420, 100};
  image.sprite = "roundedSquare";
  image.color = {0.15f, 0.2f, 0.28f, 0.9f};
  button.add<engine::Button>().size = {420, 100};
  auto& text = scene.create("texto", &button).add<engine::Text>();
  text.size = {400, 90};
  text.text = caption;
  return button;
}

}  // namespace

void buildProvisionalMenu(engine::Scene& scene) {
  engine::SceneObject& canvas = scene.create("CanvasInicio");
  canvas.add<engine::Canvas>();
  auto& title = scene.create("Titulo", &canvas).add<engine::Text>();
  title.object().setLocalPosition({0, 220, 0});
  title.size = {900, 140};
  title.fontSize = 96;
  title.text = "TORRETA";

  const bool es = isSpanish(scene);
  auto& menu = canvas.add<ProvisionalMenu>();
  engine::SceneObject& nuevo =
      menuButton(scene, canvas, "BtnNuevoJuego", {0, 40}, es ? "NUEVA PARTIDA" : "NEW GAME");
  nuevo.get<engine::Button>()->onClick = [&menu] { menu.NewGame(); };
  engine::SceneObject& sigue =
      menuButton(scene, canvas, "BtnContinua", {0, -90}, es ? "CONTINUAR" : "CONTINUE");
  sigue.get<engine::Button>()->onClick = [&menu] { menu.ContinueGame(); };
  // Hidden until onStart finds a reached level; the click handler is already attached by then.
  sigue.setActive(false);
  menu.btnContinua = sigue.get<engine::Button>();
  auto& nivel = scene.create("TextNivel", &canvas).add<engine::Text>();
  nivel.object().setLocalPosition({0, -180, 0});
  nivel.size = {500, 60};
  nivel.fontSize = 36;
  menu.textNivel = &nivel;
}

}  // namespace torreta
