#pragma once
// House advertising: an advertising network that works offline and promotes the maker's own
// things. Its cards come from a catalogue the game installs (by the player's language); a
// load picks the next card in turn and prepares it on a worker thread, and fails when the
// card's content is missing. A shown interstitial or rewarded ad is a full-screen card in the
// UI model that the player closes ("BtnCerrarAnuncio"), with a visit button
// ("BtnVisitarAnuncio") when the card has an address; a loaded banner is a strip at the
// bottom of the screen, clear of the joystick's and the fire button's corners, that takes no
// pointers.
//
// Every load reports on its worker thread by the next frame boundary: the main loop waits for
// it (MainLoop::expect), so a scenario plays the same way every time.

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdNetwork.h"
#include "platform/core/Math.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace engine::ads {

struct HouseCard {
  std::string title;
  std::string body;        // line breaks as "\n"
  std::string bannerLine;  // the banner's one line; the title when empty
  std::string visitLabel;  // the visit button's caption; no button when empty
  std::string url;         // what the visit button opens (an http or https address)
  Color accent{0.95f, 0.7f, 0.15f, 1};
};

// The cards to serve for a system language ("Spanish", "English", ...).
using HouseCatalogue = std::function<std::vector<HouseCard>(const std::string& language)>;

// Object names of the house cards and strips, for scripts and tests.
inline constexpr const char* kCardObject = "AnuncioCasa";
inline constexpr const char* kCardCloseButton = "BtnCerrarAnuncio";
inline constexpr const char* kCardVisitButton = "BtnVisitarAnuncio";
inline constexpr const char* kBannerObject = "BannerCasa";

// The banner's strip in the screen canvas's units (1280 x 720 reference, origin at the
// centre): bottom edge on the reference rectangle's bottom, centred, wide enough for a line of
// forty-odd letters at its text size and narrow enough to leave both lower corners (joystick,
// fire button) free.
inline constexpr float kBannerWidth = 680;
inline constexpr float kBannerHeight = 56;

class HouseAdNetwork : public AdNetwork {
 public:
  explicit HouseAdNetwork(Engine& engine, AdSettings settings = {});
  ~HouseAdNetwork() override;

  void setCatalogue(HouseCatalogue catalogue) { catalogue_ = std::move(catalogue); }
  // Serves as though every card's content were missing (loads fail), until switched back.
  void setContentMissing(bool missing) { contentMissing_ = missing; }

  const AdSettings& settings() const override { return settings_; }
  void setAppPauseOnBackground(bool on) override { pauseOnBackground_ = on; }
  void setRequestConfiguration(RequestConfiguration configuration) override {
    configuration_ = std::move(configuration);
  }
  void initialize(std::function<void(InitializationStatus)> onComplete) override;
  void runOnMainLoop(std::function<void()> action) override;

  std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) override;
  std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                           AdPosition position) override;
  std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) override;
  void loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                RewardedInterstitialLoaded onLoaded) override;

  // What the game has configured, for tests.
  bool appPauseOnBackground() const { return pauseOnBackground_; }
  const RequestConfiguration& requestConfiguration() const { return configuration_; }
  bool initialized() const { return initialized_; }
  const AdRequest& lastRequest() const { return lastRequest_; }

  // The ads' side. A card to prepare for a load of `unitId` that must be the unit `expected`:
  // the next card of the catalogue in turn, or an error when there is none to serve.
  struct Pick {
    HouseCard card;
    std::string error;  // empty when `card` is to be prepared
  };
  Pick pick(const std::string& unitId, const std::string& expected, const AdRequest& request);
  // Runs `work` on a worker thread; the main loop waits for it at its next frame boundary.
  std::shared_future<void> background(std::function<void()> work);
  Engine& engine() const { return engine_; }
  bool spanish() const;

 private:
  // Work that uses this network, waited for when it goes.
  void keep(std::shared_future<void> work);

  Engine& engine_;
  AdSettings settings_;
  HouseCatalogue catalogue_;
  bool contentMissing_ = false;
  bool pauseOnBackground_ = false;
  RequestConfiguration configuration_;
  AdRequest lastRequest_;
  std::atomic<bool> initialized_ = false;
  std::size_t nextCard_ = 0;
  std::vector<std::shared_future<void>> work_;
};

// A card that is fit to show: a title and a body. What a load checks on its worker thread.
std::string checkCard(const HouseCard& card);

}  // namespace engine::ads
