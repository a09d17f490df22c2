/*
 * Builds the main menu and, on a separate canvas, the one-time invitation and privacy panels. The
 * builders make the objects, store references to them in the components Inicio, UrlQuaral2 and
 * Privacidad, and bind the buttons to those components' methods, which hold the behaviour. Parts
 * whose state is settled only at run time, such as the continue button and the medals, are built
 * disabled or empty. Building order matters, since what is built first is drawn first and lies
 * beneath.
 */
#include "menus/MainMenu.h"

#include <string>

#include "base/Language.h"
#include "base/SceneContract.h"
#include "content/UiParts.h"
#include "content/World.h"
#include "game/Medallas.h"
#include "menus/Inicio.h"
#include "menus/MenuPlane.h"
#include "menus/Privacidad.h"
#include "menus/StorePage.h"
#include "menus/UrlQuaral2.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"

namespace torreta {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr float kPlaneRadius = 12;
constexpr Color kFrameGold{1.0f, 0.8f, 0.2f, 1};
constexpr Color kPanel{0.1f, 0.13f, 0.2f, 1};
constexpr Color kBackdrop{0, 0, 0, 0.55f};
constexpr Vec2 kButtonSize{400, 90};

// An action button with its frame: the frame, a little larger, lies beneath the button (built
// first, drawn first) and shows as a gold border once enabled.
engine::Button& actionButton(engine::Scene& scene, SceneObject& canvas, const char* name,
                             const char* frameName, Vec2 at, const std::string& caption,
                             engine::Ref<engine::Image>& frame) {
  // The extra 24 units leave a border of 12 on each side: a 424 by 114 frame behind a 400 by 90
  // button.
  auto& marco = ui::addImage(ui::place(scene, canvas, frameName, at), kButtonSize + Vec2{24, 24}, kFrameGold,
                             "roundedSquare");
  marco.setEnabled(false);
  // Fills the caller's slot, through which Inicio later enables this frame by its index.
  frame = &marco;
  auto& button = ui::addButton(scene, canvas, name, at, kButtonSize, caption);
  return button;
}

// A panel covering the screen: a backdrop that takes every press, and a card.
SceneObject& modalCard(engine::Scene& scene, SceneObject& root, const char* cardName, Vec2 size) {
  // Placed before the card, so the card lies over it and its buttons still get their presses,
  // while the backdrop keeps the other presses from what is beneath.
  ui::addImage(ui::place(scene, root, std::string(cardName) + "Fondo", {0, 0}), {8000, 8000}, kBackdrop)
      .raycastTarget = true;
  SceneObject& card = ui::place(scene, root, cardName, {0, 20});
  ui::addImage(card, size, kPanel, "panel").raycastTarget = true;
  return card;
}

engine::Text& label(engine::Scene& scene, SceneObject& parent, const char* name, Vec2 at, Vec2 size,
                    float fontSize, const std::string& text) {
  return ui::addText(ui::place(scene, parent, name, at), size, fontSize, text);
}

}  // namespace

Inicio& buildMainMenu(engine::Scene& scene, engine::Vec3 at, engine::Sky& sky) {
  SceneObject& pivot = scene.create(menuNames::kPivot);
  pivot.setPosition(at);
  const MenuPlane plane = buildMenuPlane(pivot, kPlaneRadius);
  // Inicio goes on the pivot itself because it turns its own object; the plane built on the pivot
  // is carried round with it.
  auto& menu = pivot.add<Inicio>();
  menu.avion = plane.avion;
  menu.elice = plane.elice;
  menu.matAvion = plane.material;
  menu.textureAvion = plane.liveries;
  // Inicio uses a draw from 0 to 4 as the index into this list, so it needs five entries.
  menu.matEntorno = makeSkies();
  menu.imgEntorno = &sky;

  // The language is read once, while building; captions already made do not follow a later change.
  const bool es = isSpanish(scene);
  SceneObject& canvas = scene.create(menuNames::kCanvasMenu);
  auto& layer = canvas.add<engine::Canvas>();
  layer.referenceResolution = ui::kReferenceCanvas;
  menu.canvasMenu = &layer;
  auto& title = label(scene, canvas, "Titulo", {-330, 240}, {600, 130}, 104, "TORRETA");
  title.color = {1, 0.92f, 0.75f, 1};

  // Sized first because actionButton writes into an existing slot. The indices follow Accionar,
  // not the order down the screen: practice is the lowest button but has slot 1, and continue, in
  // the middle, has slot 2.
  menu.marco.resize(3);
  actionButton(scene, canvas, menuNames::kBtnNuevoJuego, menuNames::kMarcos[0], {-330, 100},
               es ? "NUEVA PARTIDA" : "NEW GAME", menu.marco[0])
      .onClick = [&menu] { menu.NewGame(); };
  auto& sigue = actionButton(scene, canvas, menuNames::kBtnContinua, menuNames::kMarcos[2], {-330, -20},
                             es ? "CONTINUAR" : "CONTINUE", menu.marco[2]);
  sigue.onClick = [&menu] { menu.ContinueGame(); };
  // Inicio's start turns it on when the stored level is at least 1, and then also fills the label
  // below.
  sigue.interactable = false;  // until a level has been reached
  menu.btnContinua = &sigue;
  menu.textNivel = &label(scene, canvas, menuNames::kTextNivel, {-330, -85}, {400, 36}, 28, "");
  actionButton(scene, canvas, menuNames::kBtnPracticas, menuNames::kMarcos[1], {-330, -160},
               es ? "PRÁCTICAS" : "PRACTICE", menu.marco[1])
      .onClick = [&menu] { menu.Practicas(); };

  // The medal for the level reached: bronze from level 4, silver from 11, gold from 16.
  SceneObject& medals = ui::place(scene, canvas, "Medallas", {470, 170});
  auto& medallas = medals.add<Medallas>();
  // From index 0 the order is gold, silver, bronze, and the medals are pushed in that order, so an
  // index in `medalla` stands for a metal. The thresholds above are listed the other way round.
  const Color metals[] = {{1.0f, 0.82f, 0.2f, 1}, {0.8f, 0.83f, 0.88f, 1}, {0.8f, 0.5f, 0.25f, 1}};
  for (int i = 0; i < 3; ++i) {
    auto& medal = ui::addImage(ui::place(scene, medals, menuNames::kMedallas[i], {0, 0}), {150, 150},
                               metals[i], "star");
    // All three share one place and start disabled, which leaves the choice to Medallas.
    medal.setEnabled(false);
    medallas.medalla.push_back(&medal);
  }
  return menu;
}

void buildOneTimePanels(engine::Scene& scene) {
  const bool es = isSpanish(scene);
  // A canvas of its own lets these panels have a sort order apart from the menu's.
  SceneObject& canvas = scene.create("CanvasPaneles");
  auto& layer = canvas.add<engine::Canvas>();
  layer.referenceResolution = ui::kReferenceCanvas;
  layer.sortOrder = ui::kOverBannerOrder;  // over the menu and the banner

  // The invitation first, so that the privacy panel is drawn over it and answered first.
  SceneObject& invitation = ui::place(scene, canvas, menuNames::kInvitacion, {0, 0});
  auto& url = invitation.add<UrlQuaral2>();
  // The house card for the same game uses this constant too, so a change to it moves both links.
  url.urlTienda = kSkyrampartStorePage;
  SceneObject& invitationCard = modalCard(scene, invitation, "TarjetaInvitacion", {620, 520});
  url.texExplica = &label(scene, invitationCard, menuNames::kTextoInvitacion, {0, 60}, {560, 330}, 36, "");
  ui::addButton(scene, invitationCard, menuNames::kBtnVisitar, {-140, -195}, {240, 76},
                es ? "VISITAR" : "VISIT")
      .onClick = [&url] { url.BtnUrlTessel2(); };
  ui::addButton(scene, invitationCard, menuNames::kBtnCerrarInvitacion, {140, -195}, {240, 76},
                es ? "CERRAR" : "CLOSE")
      .onClick = [&url] { url.Cerrar(); };

  SceneObject& privacy = ui::place(scene, canvas, menuNames::kPrivacidad, {0, 0});
  // The component sits on the outer object, which is left active, while the notice and the policy
  // text under it are switched off below. Its start has to run while both are hidden, since that
  // is what shows the notice.
  auto& consent = privacy.add<Privacidad>();
  // The backdrop belongs to the outer object, so switching between the notice and the policy
  // leaves it in place.
  ui::addImage(ui::place(scene, privacy, "PrivacidadFondo", {0, 0}), {8000, 8000}, kBackdrop).raycastTarget =
      true;

  SceneObject& panel = ui::place(scene, privacy, menuNames::kPanelPrivacidad, {0, 20});
  ui::addImage(panel, {760, 580}, kPanel, "panel").raycastTarget = true;
  label(scene, panel, "TituloPrivacidad", {0, 165}, {700, 60}, 44, es ? "PRIVACIDAD" : "PRIVACY");
  label(scene, panel, "ResumenPrivacidad", {0, 45}, {680, 170}, 28,
        es ? "Torreta guarda sus ajustes y tu progreso\nsolo en este dispositivo y no recoge\nni envía datos "
             "personales."
           : "Torreta keeps its settings and your progress\non this device only, and collects and sends\nno "
             "personal data.");
  ui::addButton(scene, panel, menuNames::kBtnVerPrivacidad, {-165, -150}, {300, 76},
                es ? "LEER LA POLÍTICA" : "READ THE POLICY")
      .onClick = [&consent] { consent.VerPrivacidad(); };
  ui::addButton(scene, panel, menuNames::kBtnAceptar, {165, -150}, {300, 76}, es ? "ACEPTAR" : "ACCEPT")
      .onClick = [&consent] { consent.Aceptar(); };
  panel.setActive(false);  // shown by the panel's start while the notice is unanswered
  consent.panelPrivacidad = &panel;

  // Built after the notice, so the policy is drawn over it if both are active; its back button
  // calls the same component.
  SceneObject& text = ui::place(scene, privacy, menuNames::kTextoPrivacidad, {0, 0});
  ui::addImage(text, {980, 620}, kPanel, "panel").raycastTarget = true;
  label(scene, text, "TituloPolitica", {0, 255}, {900, 60}, 40,
        es ? "POLÍTICA DE PRIVACIDAD" : "PRIVACY POLICY");
  // Whole paragraphs: the label wraps them at its width.
  label(scene, text, "Politica", {0, 20}, {900, 390}, 24,
        es ? "Torreta guarda en este dispositivo, y solo en él, sus ajustes (sonido, controles), "
             "el nivel alcanzado, la munición de una partida que continúa, el récord y su nombre, "
             "y tus respuestas a estos avisos. No pide cuenta ni nombre real, no recoge datos "
             "personales ni de uso y no envía nada por la red.\n\n"
             "Los anuncios son tarjetas del propio juego que promocionan el campo de prácticas "
             "y el nuevo juego del autor; se muestran sin conexión y no te siguen.\n\n"
             "Si eliges visitar la página de otro juego, su dirección se abre en tu navegador; "
             "lo que haga esa página lo rige su propia política."
           : "Torreta keeps on this device, and only there, its settings (sound, controls), the "
             "level reached, the ammunition of a game you continue, the record and its holder's "
             "name, and your answers to these notices. It asks for no account and no real name, "
             "collects no personal or usage data, and sends nothing over the network.\n\n"
             "The advertisements are the game's own cards promoting the practice range and the "
             "maker's new game; they show offline and do not track you.\n\n"
             "If you choose to visit another game's page, its address opens in your browser; "
             "what that page does is governed by its own policy.");
  ui::addButton(scene, text, menuNames::kBtnAtrasPrivacidad, {0, -255}, {260, 70}, es ? "ATRÁS" : "BACK")
      .onClick = [&consent] { consent.Atras(); };
  // Hidden from the start like the notice; the component gets both references and so can switch
  // between the two.
  text.setActive(false);
  consent.privacidad = &text;
}

}  // namespace torreta
