/*
 * Shows the invitation unless an answer is already stored; both buttons store one and remove the
 * object, and the visit button also opens `urlTienda`.
 */
#include "menus/UrlQuaral2.h"

#include "base/SettingsKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AppServices.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

// The match is exact and case-sensitive, so "Spanish" is found, while "spanish" or an empty name
// gets English. The results are string literals, valid for the whole run and never to be freed.
const char* textoInvitacion(const std::string& idioma) {
  if (idioma == "Spanish")
    return "Quiero \ninvitaros a visitar \nmi nuevo juego\nSkyrampart \nEspero que \nos guste.";
  if (idioma == "Portuguese")
    return "Quero\nconvidá-lo a\nvisitar meu novo\njogo Skyrampart\nEspero que\ngoste.";
  if (idioma == "French")
    return "Je veux vous\ninviter à visiter\nmon nouveau jeu\nSkyrampart\nJ'espère que ça\nvous plait.";
  return "I want to\ninvite you to\nvisit my new game\nSkyrampart\nI hope you\nlike it.";
}

void UrlQuaral2::onStart() {
  if (settings().getInt(keys::kSaveURL) > 0) {
    object().remove();
    return;
  }
  TextoInvitacion(app().systemLanguage());
}

void UrlQuaral2::TextoInvitacion(const std::string& idioma) {
  engine::logInfo(idioma);
  texExplica->text = textoInvitacion(idioma);
}

void UrlQuaral2::BtnUrlTessel2() {
  // The answer is stored first: the page is the device's business, never waited for.
  settings().setInt(keys::kSaveURL, 1);
  app().openUrl(urlTienda);
  // Removal comes last because `urlTienda` belongs to this component and the call above reads it.
  object().remove();
}

void UrlQuaral2::Cerrar() {
  settings().setInt(keys::kSaveURL, 1);
  object().remove();
}

}  // namespace torreta
