/*
 * Builds the two house advertisement cards in one language and hands the building function itself,
 * not a finished list, to the ad network. The language is an argument of each call, so nothing is
 * kept here between calls.
 */
#include "menus/HouseCards.h"

#include "base/Language.h"
#include "menus/StorePage.h"
#include "platform/core/Engine.h"

namespace torreta {

std::vector<engine::ads::HouseCard> houseCards(const std::string& language) {
  const bool es = isSpanish(language);
  // This card sets no url and no visitLabel, so both keep HouseCard's defaults; only the second
  // card names a page to visit.
  engine::ads::HouseCard practice;
  practice.title = es ? "CAMPO DE PRÁCTICAS" : "PRACTICE RANGE";
  practice.body =
      es ? "Veinte aviones blanco\ny ningún disparo enemigo.\nAfina la puntería\nantes de las oleadas."
         : "Twenty target planes\nand no enemy fire.\nSharpen your aim\nbefore the real waves.";
  practice.bannerLine =
      es ? "PRÁCTICAS: veinte blancos, sin fuego enemigo" : "PRACTICE RANGE: twenty targets, no return fire";
  practice.accent = {0.35f, 0.85f, 0.45f, 1};

  engine::ads::HouseCard next;
  next.title = "SKYRAMPART";
  next.body = es ? "El nuevo juego\ndel autor de Torreta.\nDefiende la muralla del cielo."
                 : "The new game\nfrom the maker of Torreta.\nHold the rampart of the sky.";
  next.bannerLine = es ? "SKYRAMPART: el nuevo juego del autor" : "SKYRAMPART: the maker's new game";
  next.visitLabel = es ? "VISITAR" : "VISIT";
  next.url = kSkyrampartStorePage;
  next.accent = {0.95f, 0.7f, 0.15f, 1};
  return {practice, next};
}

void installHouseCards(engine::Engine& engine) {
  // The cast gives null when another network is in use, and then nothing is changed.
  if (auto* house = dynamic_cast<engine::ads::HouseAdNetwork*>(&engine.ads()))
    house->setCatalogue(houseCards);
}

}  // namespace torreta
