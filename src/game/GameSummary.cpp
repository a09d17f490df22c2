/*
 * Adds up the time played and shows a finished game's figures on a card. The builder places the
 * labels once, with empty values, and stores pointers to them in a fixed order. Each update then
 * advances the clock in the controller's tally and compares the end button's state with the
 * card's, and the figures are written only when the card is about to come up. The same tally
 * serves the clock and the card.
 */
#include "game/GameSummary.h"

#include <cmath>

#include "base/SceneContract.h"
#include "content/UiParts.h"
#include "game/ComunJuego.h"
#include "game/Phrase.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UnlistedLabels.h"
#include "turret/torretaN.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;

namespace {

constexpr Phrase kTitulo{"RESUMEN DE LA PARTIDA", "GAME SUMMARY", "RESUMO DA PARTIDA", "RÉSUMÉ DE LA PARTIE"};
// The order here must match the figures array in show, since a caption and its value are paired by
// index alone. A new line needs an entry in both.
constexpr Phrase kLineas[] = {
    {"Aviones derribados", "Planes downed", "Aviões abatidos", "Avions abattus"},
    {"Bombarderos laterales", "Side bombers", "Bombardeiros laterais", "Bombardiers latéraux"},
    {"Jefes", "Bosses", "Chefes", "Chefs"},
    {"Bombas derribadas", "Bombs shot down", "Bombas abatidas", "Bombes abattues"},
    {"Paracaídas recogidos", "Parachutes caught", "Paraquedas apanhados", "Parachutes récupérés"},
    {"Disparos", "Shots fired", "Disparos", "Tirs"},
    {"Impactos (precisión)", "Hits (accuracy)", "Acertos (precisão)", "Touchés (précision)"},
    {"Nivel alcanzado", "Level reached", "Nível alcançado", "Niveau atteint"},
    {"Tiempo de juego", "Time played", "Tempo de jogo", "Temps de jeu"},
};
constexpr Phrase kSalon{"Salón de la fama", "Hall of fame", "Hall da fama", "Tableau d'honneur"};
constexpr int kLines = static_cast<int>(std::size(kLineas));

constexpr engine::Vec2 kCardAt{445, -105};
constexpr engine::Vec2 kCardSize{380, 390};
constexpr float kLinePitch = 30;
constexpr float kFirstLineY = 125;
constexpr Color kGold{1.0f, 0.8f, 0.2f, 1};

engine::Text& lineLabel(engine::Scene& scene, SceneObject& card, const std::string& name, float y,
                        engine::TextAlign align, const std::string& text) {
  auto& label = ui::addText(ui::place(scene, card, name, {0, y}), {kCardSize.x - 36, kLinePitch}, 22, text);
  label.align = align;
  return label;
}

}  // namespace

// Fractions of a second are dropped and zero or less gives "0:00". For 3725.9 the total is 3725,
// so h = 1, m = 62 % 60 = 2 and s = 5, which reads "1:02:05"; 65 seconds reads "1:05".
std::string playTime(double seconds) {
  const long total = seconds > 0 ? std::lround(std::floor(seconds)) : 0;
  const long h = total / 3600, m = total / 60 % 60, s = total % 60;
  const auto two = [](long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return h > 0 ? std::to_string(h) + ":" + two(m) + ":" + two(s) : std::to_string(m) + ":" + two(s);
}

void ResumenPartida::onUpdate() {
  if (!comun || !tarjeta) return;
  // Without a turret the game counts as not paused.
  if (comun->terminaJuego == 1 && (!torre || torre->btnPausaOnOff == 0))
    comun->tally.seconds += time().deltaTime();
  const bool up = comun->btnFinJuego && comun->btnFinJuego->activeInHierarchy();
  // Nothing more happens while the button and the card agree, so the labels are written once per
  // showing and not on each frame.
  if (up == tarjeta->activeSelf()) return;
  // The values go in before the card is activated, so it never appears with the previous game's
  // figures.
  if (up) show(comun->tally, comun->nivel());
  tarjeta->setActive(up);
}

void ResumenPartida::show(const GameTally& t, int level) {
  const std::string figures[kLines] = {
      std::to_string(t.planes),
      std::to_string(t.sideBombers),
      std::to_string(t.bosses),
      std::to_string(t.bombs),
      std::to_string(t.parachutes),
      std::to_string(t.shots),
      std::to_string(t.hits) + " (" + std::to_string(t.accuracyPercent()) + "%)",
      std::to_string(level),
      playTime(t.seconds)};
  // Bounded by both lengths, so a shorter list of labels is filled as far as it goes.
  for (int i = 0; i < kLines && i < static_cast<int>(valores.size()); ++i)
    valores[static_cast<std::size_t>(i)]->text = figures[i];
  if (lineaSalon) lineaSalon->setActive(t.hallPlace >= 0);
  // The label after the nine figures is the hall place. hallPlace counts from 0, so 0 shows "#1";
  // a negative one leaves the text on a line that was just hidden.
  if (valores.size() > static_cast<std::size_t>(kLines))
    valores[static_cast<std::size_t>(kLines)]->text = "#" + std::to_string(t.hallPlace + 1);
}

void buildGameSummary(engine::Scene& scene, ComunJuego& comun, torretaN& torre) {
  SceneObject* canvas = scene.find(names::kCanvasFinJuego.name);
  if (!canvas) return;
  SceneObject& holder = ui::place(scene, *canvas, kResumenPartida, {0, 0});
  holder.add<engine::UnlistedLabels>();
  // The component sits on the holder and not on the card, which it switches off itself.
  auto& resumen = holder.add<ResumenPartida>();
  resumen.comun = &comun;
  resumen.torre = &torre;
  SceneObject& card = ui::place(scene, holder, "ResumenTarjeta", kCardAt);
  ui::addImage(card, kCardSize, {0.08f, 0.1f, 0.16f, 0.88f}, "panel");
  lineLabel(scene, card, "ResumenTitulo", kFirstLineY + kLinePitch + 8, engine::TextAlign::Center,
            kTitulo.in(scene))
      .color = kGold;
  for (int i = 0; i < kLines; ++i) {
    const float y = kFirstLineY - kLinePitch * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    lineLabel(scene, card, "ResumenLinea" + n, y, engine::TextAlign::Left, kLineas[i].in(scene));
    // Pushed in line order, so valores[i] belongs to kLineas[i]; the hall place must be pushed
    // after the loop to stay last.
    resumen.valores.push_back(&lineLabel(scene, card, "ResumenValor" + n, y, engine::TextAlign::Right, ""));
  }
  // Nine lines step down from 125 to -115, and this one sits at 125 - 270 - 6 = -151, set slightly
  // apart.
  const float y = kFirstLineY - kLinePitch * static_cast<float>(kLines) - 6;
  SceneObject& line = ui::place(scene, card, "ResumenSalon", {0, 0});
  lineLabel(scene, line, "ResumenSalonTexto", y, engine::TextAlign::Left, kSalon.in(scene)).color = kGold;
  auto& place = lineLabel(scene, line, "ResumenSalonPuesto", y, engine::TextAlign::Right, "");
  place.color = kGold;
  resumen.valores.push_back(&place);
  resumen.lineaSalon = &line;
  card.setActive(false);
  resumen.tarjeta = &card;
}

}  // namespace torreta
