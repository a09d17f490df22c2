/*
 * Builds a page of four option rows and keeps it lying over the controls page. A row's button
 * stores a new setting, has the scene's HandAndEye component apply it, and rewrites the texts from
 * the settings, so the store is the one source of what the page shows. The component sits on the
 * holder rather than on the hidden sheet, and its update copies the controls page's place and
 * scale and closes the sheet once that page is moved aside.
 */
#include "menus/HandAndEyePage.h"

#include <cmath>
#include <functional>
#include <string>

#include "base/HandAndEye.h"
#include "base/SceneContract.h"
#include "content/UiParts.h"
#include "game/Phrase.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UnlistedLabels.h"
#include "turret/HandAndEye.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
namespace n = handAndEyeNames;

namespace {

constexpr Phrase kTitulo{"MANO Y VISTA", "HAND AND EYE", "MÃO E VISTA", "MAIN ET VUE"};
constexpr Phrase kZurdo{"ZURDO", "LEFT-HANDED", "CANHOTO", "GAUCHER"};
constexpr Phrase kTamano{"TAMAÑO DE LA INTERFAZ", "INTERFACE SIZE", "TAMANHO DA INTERFACE",
                         "TAILLE DE L'INTERFACE"};
constexpr Phrase kCalma{"PANTALLA TRANQUILA", "CALM SCREEN", "TELA CALMA", "ÉCRAN CALME"};
constexpr Phrase kFormas{"RADAR CON FORMAS", "RADAR MARKS BY SHAPE", "RADAR COM FORMAS", "RADAR PAR FORMES"};
constexpr Phrase kSi{"SÍ", "ON", "SIM", "OUI"};
constexpr Phrase kNo{"NO", "OFF", "NÃO", "NON"};
constexpr Phrase kAtras{"ATRÁS", "BACK", "VOLTAR", "RETOUR"};

constexpr Vec2 kPageSize{600, 470};
constexpr Color kPage{0.07f, 0.09f, 0.13f, 1};
constexpr Color kCaption{0.85f, 0.9f, 1.0f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.2f, 1};
constexpr float kPageAside = 1000;  // the controls page is closed by moving it far aside

// Builds a caption and its button and returns the button's inner "texto" label, which the caller
// keeps so that showValues can write the value there. The single space stands there until the page
// is first opened.
engine::Text& row(engine::Scene& scene, SceneObject& page, const char* button, float y, const char* caption,
                  std::function<void()> onClick) {
  auto& label =
      ui::addText(ui::place(scene, page, std::string("Texto") + button, {-110, y}), {330, 50}, 22, caption);
  label.align = engine::TextAlign::Left;
  label.color = kCaption;
  auto& b = ui::addButton(scene, page, button, {190, y}, {170, 54}, " ");
  b.onClick = std::move(onClick);
  return *b.object().findChild("texto")->get<engine::Text>();
}

}  // namespace

void HandAndEyePage::Abrir() {
  // Refreshed before the sheet appears, since the buttons are built blank and the settings may
  // have changed since the last visit.
  showValues();
  if (pagina) pagina->setActive(true);
}

void HandAndEyePage::Cerrar() {
  if (pagina) pagina->setActive(false);
}

void HandAndEyePage::toggle(const char* key) {
  // Any stored value other than 1 counts as off here, so 0 or 5 becomes 1, and 1 becomes 0.
  settings().setInt(key, settings().getInt(key) == 1 ? 0 : 1);
  changed();
}

void HandAndEyePage::Zurdo() {
  toggle(handAndEye::kZurdo);
}

void HandAndEyePage::Tamano() {
  settings().setInt(handAndEye::kTamano, handAndEye::nextSize(handAndEye::read(settings()).sizePercent));
  changed();
}

void HandAndEyePage::Calma() {
  toggle(handAndEye::kCalma);
}

void HandAndEyePage::RadarFormas() {
  toggle(handAndEye::kRadarFormas);
}

void HandAndEyePage::changed() {
  // Without an applier in the scene the new value is still stored and shown, just not applied from
  // here.
  if (HandAndEye* applier = handAndEyeOf(scene())) applier->apply();
  showValues();
}

void HandAndEyePage::showValues() {
  const handAndEye::Options o = handAndEye::read(settings());
  if (zurdo) zurdo->text = o.leftHanded ? yes : no;
  if (tamano) tamano->text = std::to_string(o.sizePercent) + " %";
  if (calma) calma->text = o.calm ? yes : no;
  if (formas) formas->text = o.radarShapes ? yes : no;
}

// The page lies where the controls page lies, at its size; it closes with it.
void HandAndEyePage::onUpdate() {
  if (!controles) return;
  object().setPosition(controles->position());
  // The controls page's local scale is multiplied by its parent's x scale, which is taken to hold
  // for all axes: a page at 1 under a parent at 0.5 gives 0.5. Scales further up are not counted.
  const engine::Vec3 s =
      controles->localScale() * (controles->parent() ? controles->parent()->localScale().x : 1.0f);
  object().setLocalScale(s);
  // The test is strict and uses the local x, so at 1000 the sheet stays and at 1001 or -1001 it
  // closes. The activeSelf test keeps Cerrar from running again on each later frame.
  if (std::abs(controles->localPosition().x) > kPageAside && pagina && pagina->activeSelf()) Cerrar();
}

HandAndEyePage& buildHandAndEyePage(engine::Scene& scene) {
  SceneObject* canvas = scene.find(names::kCanvasJuego.name);
  SceneObject& holder = canvas ? ui::place(scene, *canvas, n::kHolder, {0, 0}) : scene.create(n::kHolder);
  holder.add<engine::UnlistedLabels>();
  auto& page = holder.add<HandAndEyePage>();
  page.controles = scene.find(names::kFondoOpciones.name);
  page.yes = kSi.in(scene);
  page.no = kNo.in(scene);

  // Between the two speed dials, where nothing lies whether they show or not.
  auto& more = ui::addButton(scene, holder, n::kBtnAbrir, {0, -95}, {150, 60}, kTitulo.in(scene));
  more.object().findChild("texto")->get<engine::Text>()->fontSize = 17;
  // The buttons' callbacks hold a reference to the component, so it must live as long as they can
  // be pressed.
  more.onClick = [&page] { page.Abrir(); };

  SceneObject& sheet = ui::place(scene, holder, n::kPagina, {0, 0});
  ui::addImage(sheet, kPageSize, kPage, "panel").raycastTarget = true;
  ui::addText(ui::place(scene, sheet, "TituloManoVista", {0, 190}), {560, 50}, 30, kTitulo.in(scene)).color =
      kGold;
  // Rows 88 apart: a fingertip's width on the smallest phone, where a unit is half a pixel.
  page.zurdo = &row(scene, sheet, n::kBtnZurdo, 128, kZurdo.in(scene), [&page] { page.Zurdo(); });
  page.tamano = &row(scene, sheet, n::kBtnTamano, 40, kTamano.in(scene), [&page] { page.Tamano(); });
  page.calma = &row(scene, sheet, n::kBtnCalma, -48, kCalma.in(scene), [&page] { page.Calma(); });
  page.formas =
      &row(scene, sheet, n::kBtnRadarFormas, -136, kFormas.in(scene), [&page] { page.RadarFormas(); });
  ui::addButton(scene, sheet, n::kBtnAtras, {0, -200}, {200, 54}, kAtras.in(scene)).onClick = [&page] {
    page.Cerrar();
  };
  sheet.setActive(false);
  page.pagina = &sheet;
  return page;
}

}  // namespace torreta
