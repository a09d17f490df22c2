#pragma once
// The one-time panel that invites the player to the maker's new game, Skyrampart, in the
// system's language (Spanish, English, Portuguese or French; English for any other). Both of
// its answers, visiting the store page and closing, are stored ("SaveURL" = 1) before anything
// else and remove the panel for good.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

namespace torreta {

class UrlQuaral2 : public engine::Component {
 public:
  engine::Ref<engine::Text> texExplica;  // the invitation
  std::string urlTienda;                 // the store page opened by the visit button

  void onStart() override;
  void TextoInvitacion(const std::string& idioma);
  void BtnUrlTessel2();
  void Cerrar();
};

// The invitation for a system language by its English name.
const char* textoInvitacion(const std::string& idioma);

}  // namespace torreta
