#pragma once
// The main menu of "inicio", on the pivot the menu plane circles. Behind the menu the plane
// flies round with its propeller turning, in one of two liveries under one of five skies. The
// three actions (new game, continue, practice) go through the advertising handshake on
// "Publicidad": a first press shows the button's frame and asks for an advertisement; a press
// once it has been shown hides the menu, blows the plane apart and loads the scene 5 s later.
// Every start seeds the sound volumes on a fresh install and clears the continue flag.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderables.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class Inicio : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> elice;  // the propeller
  engine::Ref<engine::SceneObject>
      avion;        // the plane: engine sound; "alaDer", "alaIzq", "centro", "Explosion"
  int speed = -10;  // degrees per second about the vertical; 0 once destroyed
  engine::Ref<engine::Canvas> canvasMenu;
  engine::Ref<engine::Button> btnContinua;
  engine::Ref<engine::Text> textNivel;
  int selecJuego = 0;  // 2 "juego", 1 "practicas"
  int publicidad = 0;  // 1 after a first press asked for an advertisement; nothing reads it
  engine::MaterialRef matAvion;
  std::vector<engine::TextureRef> textureAvion;  // the two liveries
  std::vector<engine::MaterialRef> matEntorno;   // the five skies
  engine::Ref<engine::Sky> imgEntorno;
  std::vector<engine::Ref<engine::Image>> marco;  // frames: 0 new game, 1 practice, 2 continue

  static engine::Ref<Inicio> instancia;

  void onStart() override;
  void onUpdate() override;

  void NewGame();
  void ContinueGame();
  void Practicas();
  // Loads "inicio" again at once; for a control or an ad controller's event to bind.
  void RegresaDePublicidad();

 private:
  enum class Accion { NewGame, Practicas, ContinueGame };
  void Accionar(Accion accion);
  void AvionDestrulle();
  engine::Sequence Retardo();
};

}  // namespace torreta
