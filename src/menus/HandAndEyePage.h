#pragma once
// The second page of the controls options: the options for every hand and eye. A HAND AND EYE
// button in the middle of the controls page, between the speed dials, opens it over that page;
// each of its four switches (left-handed, interface size, calm screen, radar marks by shape)
// stores its key and applies at once; BACK returns to the controls page, which closing closes
// this page too. Its labels are left out of a scenario dump's texts.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace torreta {

namespace handAndEyeNames {
inline constexpr const char* kHolder = "ManoVistaPagina";
inline constexpr const char* kBtnAbrir = "BtnManoVista";
inline constexpr const char* kPagina = "FondoManoVista";
inline constexpr const char* kBtnZurdo = "BtnZurdo";
inline constexpr const char* kBtnTamano = "BtnTamano";
inline constexpr const char* kBtnCalma = "BtnCalma";
inline constexpr const char* kBtnRadarFormas = "BtnRadarFormas";
inline constexpr const char* kBtnAtras = "BtnAtrasManoVista";
}  // namespace handAndEyeNames

class HandAndEyePage : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> controles;  // the controls page "FondoOpciones" it lies over
  engine::Ref<engine::SceneObject> pagina;
  engine::Ref<engine::Text> zurdo, tamano, calma, formas;  // the switches' values
  const char* yes = "ON";
  const char* no = "OFF";

  void Abrir();
  void Cerrar();
  void Zurdo();
  void Tamano();
  void Calma();
  void RadarFormas();

  void onUpdate() override;

 private:
  void toggle(const char* key);
  void changed();
  void showValues();
};

// The button and the page, on the HUD canvas "CanvasJuego", over the pause panel.
HandAndEyePage& buildHandAndEyePage(engine::Scene& scene);

}  // namespace torreta
