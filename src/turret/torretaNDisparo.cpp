// The fire button and the barrels' animation hooks: the button only switches the firing
// animation; its events fire one barrel each.

#include "base/Match.h"
#include "turret/Disparo.h"
#include "turret/torretaN.h"

namespace torreta {
namespace {
constexpr const char* kFiringParameter = "disparo";
}  // namespace

void torretaN::BtnDisparo() {
  if (scrComun->terminaJuego != 1 && btnFinOnOff != 1) return;
  if (animator) animator->setBool(kFiringParameter, true);
  scrDisparo->RetardoCancelaRecargoDisparos();
}

void torretaN::BtnDisparoOff() {
  if (animator) animator->setBool(kFiringParameter, false);
  scrDisparo->RetardoRecargaDisparos();
}

void torretaN::ParaDisparo() {
  if (animator) animator->setBool(kFiringParameter, false);
}

void torretaN::AniCanonDisparo() {
  scrDisparo->DisparoDeAnimaDer();
}

void torretaN::AniCanonDisparoIzq() {
  scrDisparo->DisparoDeAnimaIzq();
}

}  // namespace torreta
