#pragma once
// The names of the menus' objects that scripts, tests and the demo look up, part of the scene
// contract (base/SceneContract.h includes this header): a builder names its objects from here
// and whoever finds them finds them from here.

namespace torreta {

// The main menu and its one-time panels (menus/MainMenu.cpp builds them).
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

// The main menu's hall of fame, its button and panel (menus/SalonFama.cpp builds them).
namespace salonNames {
inline constexpr const char* kBtnSalonFama = "BtnSalonFama";
inline constexpr const char* kPanelSalonFama = "PanelSalonFama";
inline constexpr const char* kBtnCerrarSalonFama = "BtnCerrarSalonFama";
inline constexpr const char* kResalte = "SalonResalte";
inline constexpr const char* kVacio = "SalonVacio";
inline constexpr const char* kMarco = "MarcoSalonFama";
}  // namespace salonNames

// The audio options panel and its parts (menus/AudioPanel.cpp builds them; the panel itself is
// `names::kFondoAudOpciones`). Each slider previews and sets one kind of sound; the master slider
// sets them all, and the bar shows the master volume as its fill.
namespace audioPanelNames {
inline constexpr const char* kCanvas = "CanvasAudOpciones";
inline constexpr const char* kSliTorreta = "SliAudTorreta";
inline constexpr const char* kSliCanon = "SliAudCanon";
inline constexpr const char* kSliBalaCanon = "SliAudBalaCanon";
inline constexpr const char* kSliBalaEnemigo = "SliAudBalaEnemigo";
inline constexpr const char* kSliTorreImpacto = "SliAudTorreImpacto";
inline constexpr const char* kSliTorreExplota = "SliAudTorreExplota";
inline constexpr const char* kSliBombaCae = "SliAudBombaCae";
inline constexpr const char* kSliAvionMotor = "SliAudAvionMotor";
inline constexpr const char* kSliRadar = "SliAudRadar";
inline constexpr const char* kSliTotal = "SliAudTotal";
inline constexpr const char* kBtnAtras = "BtnAtrasAudOpciones";  // closes the panel
inline constexpr const char* kBarraVolumen = "BarraVolumen";
}  // namespace audioPanelNames

}  // namespace torreta
