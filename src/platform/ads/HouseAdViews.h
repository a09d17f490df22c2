#pragma once
// What the house advertisements put on the screen, in the UI model: the full-screen card of an
// interstitial or rewarded ad and the banner's strip. Each is its own screen canvas, drawn
// over the scene's (the card over everything, the strip under the card).

#include <functional>

#include "platform/ads/HouseAds.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace engine::ads {

inline constexpr int kCardSortOrder = 1000;
inline constexpr int kBannerSortOrder = 900;

// The card: a backdrop that takes every press (nothing beneath can be touched), the card's
// title and text, a close button and, with `onVisit`, a visit button.
SceneObject& buildHouseCard(Scene& scene, const HouseCard& card, bool spanish, std::function<void()> onClose,
                            std::function<void()> onVisit);
// The banner's strip at the bottom of the screen; it takes no pointers.
SceneObject& buildHouseBanner(Scene& scene, const HouseCard& card);

}  // namespace engine::ads
