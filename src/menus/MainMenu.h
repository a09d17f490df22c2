#pragma once
// The main menu's pieces as the scene places them: the pivot with `Inicio` and the plane, the
// menu canvas (title, the three action buttons with their frames, the level label, the medal),
// and the two one-time panels.

#include "platform/core/Scene.h"
#include "platform/render/Renderables.h"

namespace torreta {

class Inicio;

// Object names scripts and tests use.
namespace menuNames {
inline constexpr const char* kPivot = "Inicio";
inline constexpr const char* kCanvasMenu = "CanvasMenu";
inline constexpr const char* kBtnNuevoJuego = "BtnNuevoJuego";
inline constexpr const char* kBtnContinua = "BtnContinua";
inline constexpr const char* kBtnPracticas = "BtnPracticas";
inline constexpr const char* kTextNivel = "TextNivel";
inline constexpr const char* kMarcos[] = {"MarcoNuevoJuego", "MarcoPracticas", "MarcoContinua"};
inline constexpr const char* kMedallas[] = {"Medalla0", "Medalla1", "Medalla2"};
inline constexpr const char* kPrivacidad = "Privacidad";
inline constexpr const char* kPanelPrivacidad = "PanelPrivacidad";
inline constexpr const char* kTextoPrivacidad = "TextoPrivacidad";
inline constexpr const char* kBtnAceptar = "BtnAceptar";
inline constexpr const char* kBtnVerPrivacidad = "BtnVerPrivacidad";
inline constexpr const char* kBtnAtrasPrivacidad = "BtnAtrasPrivacidad";
inline constexpr const char* kInvitacion = "PanelInvitacion";
inline constexpr const char* kTextoInvitacion = "TextoInvitacion";
inline constexpr const char* kBtnVisitar = "BtnVisitar";
inline constexpr const char* kBtnCerrarInvitacion = "BtnCerrarInvitacion";
}  // namespace menuNames

// The pivot "Inicio" at `at` with the menu plane circling it, `Inicio` on it, the menu canvas,
// and the sky `sky` it chooses from the five.
Inicio& buildMainMenu(engine::Scene& scene, engine::Vec3 at, engine::Sky& sky);
// The privacy consent panel and, under it, the invitation to the maker's new game, on a
// canvas drawn over the menu. Each covers the screen until answered.
void buildOneTimePanels(engine::Scene& scene);

}  // namespace torreta
