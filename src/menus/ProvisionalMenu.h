#pragma once
// The stand-in main menu of "inicio" until the full menu with its plane and options exists: it
// does what the menu does for the settings on every start (seeds the sound volumes on a fresh
// install, sets the master volume, clears the continue flag) and offers a new game and, once
// a level has been reached, continuing from it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class ProvisionalMenu : public engine::Component {
 public:
  engine::Ref<engine::Button> btnContinua;
  engine::Ref<engine::Text> textNivel;

  void onStart() override;
  void NewGame();
  void ContinueGame();

 private:
  void seedVolumes();
};

// The menu canvas "CanvasInicio": the title, "BtnNuevoJuego", "BtnContinua" and "TextNivel".
void buildProvisionalMenu(engine::Scene& scene);

}  // namespace torreta
