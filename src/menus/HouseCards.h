#pragma once
// The cards of the game's house advertisements: the practice range and the maker's next game,
// in Spanish on a Spanish system and in English otherwise.

#include "platform/ads/HouseAds.h"

namespace engine {
class Engine;
}

namespace torreta {

std::vector<engine::ads::HouseCard> houseCards(const std::string& language);
// Gives the engine's advertising layer these cards when it is the house network.
void installHouseCards(engine::Engine& engine);

}  // namespace torreta
