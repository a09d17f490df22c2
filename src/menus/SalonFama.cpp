/*
 * Builds the hall of fame's panel once, hidden, and refills its fixed set of rows at each opening.
 * buildSalonFama makes the component, buildRows gives it the labels, highlight and empty notice,
 * and the buttons call Abrir and Cerrar. The opening button and its gold frame sit on the menu's
 * canvas, so that canvas must exist first; without it the panel is still built, but has no button
 * and `marco` stays unset.
 */
#include "menus/SalonFama.h"

#include <string>

#include "base/SceneContract.h"
#include "content/UiParts.h"
#include "game/HallOfFame.h"
#include "game/Phrase.h"
#include "menus/MainMenu.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UnlistedLabels.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Phrase kTitulo{"SALÓN DE LA FAMA", "HALL OF FAME", "HALL DA FAMA", "TABLEAU D'HONNEUR"};
constexpr Phrase kNombre{"NOMBRE", "NAME", "NOME", "NOM"};
constexpr Phrase kPuntos{"PUNTOS", "POINTS", "PONTOS", "POINTS"};
constexpr Phrase kNivel{"NIVEL", "LEVEL", "NÍVEL", "NIVEAU"};
constexpr Phrase kFecha{"FECHA", "DATE", "DATA", "DATE"};
constexpr Phrase kVacio{"Aún no hay partidas en el salón.\n¡Juega una!",
                        "No games in the hall yet.\nPlay one!", "Ainda não há partidas no hall.\nJogue uma!",
                        "Aucune partie au tableau.\nJouez-en une !"};
constexpr Phrase kCerrar{"CERRAR", "CLOSE", "FECHAR", "FERMER"};

constexpr Color kPanel{0.1f, 0.13f, 0.2f, 1};
constexpr Color kBackdrop{0, 0, 0, 0.55f};
constexpr Color kGold{1.0f, 0.8f, 0.2f, 1};
constexpr Color kHeader{0.7f, 0.78f, 0.9f, 1};
// With ten places the last row is centred at 150 - 9 * 38 = -192 and ends at -211, just above the
// close button's top edge at -262 + 32 = -230. More rows or a wider pitch would run into it.
constexpr float kFirstRowY = 150;
constexpr float kRowPitch = 38;

// The columns: place, name, points, level, date (x of the centre, width, alignment).
struct Column {
  float x, width;
  engine::TextAlign align;
};
// The index ties this table to the headers and the row cells, which use 0 to 4 in this same order.
// As x is the centre, the name column covers -190 ± 130, or -320 to -60.
constexpr Column kColumns[] = {{-370, 60, engine::TextAlign::Right},
                               {-190, 260, engine::TextAlign::Left},
                               {30, 170, engine::TextAlign::Right},
                               {185, 110, engine::TextAlign::Center},
                               {318, 170, engine::TextAlign::Center}};

engine::Text& cell(engine::Scene& scene, SceneObject& card, const std::string& name, int column, float y,
                   const std::string& text) {
  const Column& c = kColumns[column];
  auto& label = ui::addText(ui::place(scene, card, name, {c.x, y}), {c.width, kRowPitch}, 26, text);
  label.align = c.align;
  return label;
}

// Row 0 is the top one and y falls from there: row 2 is at 150 - 76 = 74. Labels and highlight
// both use this, so they stay aligned.
float rowY(int row) {
  return kFirstRowY - kRowPitch * static_cast<float>(row);
}

void buildRows(engine::Scene& scene, SceneObject& card, SalonFama& salon) {
  const char* headers[] = {"#", kNombre.in(scene), kPuntos.in(scene), kNivel.in(scene), kFecha.in(scene)};
  for (int c = 0; c < 5; ++c)
    cell(scene, card, "SalonCabecera" + std::to_string(c), c, kFirstRowY + kRowPitch + 4, headers[c]).color =
        kHeader;
  auto& glow = ui::addImage(ui::place(scene, card, salonNames::kResalte, {0, rowY(0)}), {800, kRowPitch},
                            Color{kGold.r, kGold.g, kGold.b, 0.35f}, "roundedSquare");
  // Stays off until Abrir knows which row to mark; row 0 is only a starting position.
  glow.setEnabled(false);
  salon.resalte = &glow;
  for (int row = 0; row < hall::kPlaces; ++row) {
    const std::string n = std::to_string(row + 1);
    const float y = rowY(row);
    // The braces fill Fila in its declared order, so reordering that struct's fields would put
    // texts in the wrong columns. Object names count from 1, while `filas` counts from 0.
    salon.filas.push_back(
        {&cell(scene, card, "SalonLugar" + n, 0, y, ""), &cell(scene, card, "SalonNombre" + n, 1, y, ""),
         &cell(scene, card, "SalonPuntos" + n, 2, y, ""), &cell(scene, card, "SalonNivel" + n, 3, y, ""),
         &cell(scene, card, "SalonFecha" + n, 4, y, "")});
  }
  SceneObject& vacio = ui::place(scene, card, salonNames::kVacio, {0, 20});
  ui::addText(vacio, {700, 120}, 34, kVacio.in(scene));
  salon.vacio = &vacio;
}

}  // namespace

void SalonFama::onStart() {
  // A negative place means no new game has entered.
  if (marco) marco->setEnabled(engine().hallOfFame().newPlace() >= 0);
}

void SalonFama::Abrir() {
  if (marco) marco->setEnabled(false);
  const std::vector<hall::Entry> rows = hall::read(engine());
  // Runs over the labels, not the entries, so rows left from an earlier opening are blanked. With
  // three entries, rows 0 to 2 are filled and the rest emptied.
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const bool filled = i < rows.size();
    const Fila& fila = filas[i];
    fila.lugar->text = filled ? std::to_string(i + 1) : "";
    fila.nombre->text = filled ? rows[i].name : "";
    fila.puntos->text = filled ? std::to_string(rows[i].points) : "";
    fila.nivel->text = filled ? std::to_string(rows[i].level) : "";
    fila.fecha->text = filled ? rows[i].date : "";
  }
  const int nueva = engine().hallOfFame().newPlace();
  if (resalte) {
    // The upper bound keeps the highlight off a place beyond the entries just read. With no new
    // place, -1 still gives a position (y = 188), but the image is disabled and does not show.
    resalte->setEnabled(nueva >= 0 && nueva < static_cast<int>(rows.size()));
    resalte->object().setLocalPosition({0, rowY(nueva), 0});
  }
  if (vacio) vacio->setActive(rows.empty());
  if (panel) panel->setActive(true);
}

void SalonFama::Cerrar() {
  if (panel) panel->setActive(false);
}

SalonFama& buildSalonFama(engine::Scene& scene) {
  SceneObject& root = scene.create("CanvasSalonFama");
  auto& layer = root.add<engine::Canvas>();
  layer.referenceResolution = ui::kReferenceCanvas;
  layer.sortOrder = ui::kOverBannerOrder - 5;  // over the banner, under the one-time notices
  root.add<engine::UnlistedLabels>();
  // The button callbacks capture this component by reference, so it must last as long as the
  // buttons do, including the one on the menu's canvas.
  auto& salon = root.add<SalonFama>();

  SceneObject& panel = ui::place(scene, root, salonNames::kPanelSalonFama, {0, 0});
  // Far larger than the card, so presses beside the card land here and not on the menu beneath.
  ui::addImage(ui::place(scene, panel, "SalonFondo", {0, 0}), {8000, 8000}, kBackdrop).raycastTarget = true;
  SceneObject& card = ui::place(scene, panel, "SalonTarjeta", {0, 10});
  ui::addImage(card, {860, 620}, kPanel, "panel").raycastTarget = true;
  auto& title =
      ui::addText(ui::place(scene, card, "SalonTitulo", {0, 258}), {800, 60}, 44, kTitulo.in(scene));
  title.color = kGold;
  buildRows(scene, card, salon);
  ui::addButton(scene, card, salonNames::kBtnCerrarSalonFama, {0, -262}, {260, 64}, kCerrar.in(scene))
      .onClick = [&salon] { salon.Cerrar(); };
  panel.setActive(false);
  salon.panel = &panel;

  // The button goes on the menu's own canvas, so it is switched off with the others once an
  // action has started.
  if (SceneObject* menu = scene.find(menuNames::kCanvasMenu)) {
    constexpr Vec2 kAt{-330, -262};
    // Shares the button's centre and is 24 larger each way, (424 - 400) and (94 - 70), which
    // leaves a gold border of 12 on every side.
    auto& frame =
        ui::addImage(ui::place(scene, *menu, salonNames::kMarco, kAt), {424, 94}, kGold, "roundedSquare");
    frame.setEnabled(false);
    salon.marco = &frame;
    auto& open = ui::addButton(scene, *menu, salonNames::kBtnSalonFama, kAt, {400, 70}, kTitulo.in(scene));
    open.onClick = [&salon] { salon.Abrir(); };
    open.object().add<engine::UnlistedLabels>();
  }
  return salon;
}

}  // namespace torreta
