#pragma once
// The advertising layer as the game sees it, in the shape of a mobile advertising SDK: request
// configuration and initialisation with a completion callback, a way to run an action on the
// main loop, and interstitial, banner, rewarded and rewarded-interstitial advertisements.
//
// Threads: initialisation completes and loads finish on a worker thread, and the events that
// report them are raised there. Whoever subscribes hands its work to the main loop with
// `runOnMainLoop` before touching the game. Every other call is made on the main loop.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace engine::ads {

// The layer's own settings: the ad unit of each kind of advertisement, the test device and
// the request keyword. A network serves the units it knows and fails loads for others.
struct AdUnits {
  std::string interstitial = "torreta/interstitial";
  std::string banner = "torreta/banner";
  std::string rewarded = "torreta/rewarded";
  std::string rewardedInterstitial = "torreta/rewarded-interstitial";
};

struct AdSettings {
  AdUnits units;
  std::string testDeviceId = "torreta-test-device";
  std::string keyword = "game";
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  AdEvents events;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  // Covers the screen with the advertisement until the player closes it.
  virtual void show() = 0;
  // Takes the advertisement off the screen and drops it; later calls do nothing.
  virtual void destroy() = 0;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  AdEvents events;
  // Shows by itself once loaded.
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void destroy() = 0;
};

struct RewardedEvents {
  AdEvent<> loaded;
  AdEvent<AdError> failedToLoad;
  AdEvent<> opening;
  AdEvent<AdError> failedToShow;
  AdEvent<> closed;
  AdEvent<Reward> userEarnedReward;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  RewardedEvents events;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

struct RewardedInterstitialEvents {
  AdEvent<> presented;
  AdEvent<> dismissed;
  AdEvent<> failedToPresent;
};

class RewardedInterstitialAd {
 public:
  virtual ~RewardedInterstitialAd() = default;
  RewardedInterstitialEvents events;
  // The reward callback runs on a worker thread or the main loop, as the events do.
  virtual void show(std::function<void(Reward)> onReward) = 0;
};

// What a rewarded-interstitial load reports: the advertisement, or the error.
using RewardedInterstitialLoaded =
    std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual const AdSettings& settings() const = 0;
  // Whether the app pauses while it is behind a full-screen advertisement (where the device
  // has such a pause).
  virtual void setAppPauseOnBackground(bool on) = 0;
  virtual void setRequestConfiguration(RequestConfiguration configuration) = 0;
  virtual void initialize(std::function<void(InitializationStatus)> onComplete) = 0;
  // Runs `action` on the main loop at its next frame boundary; callable from any thread.
  virtual void runOnMainLoop(std::function<void()> action) = 0;

  virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& unitId) = 0;
  virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
  virtual std::unique_ptr<RewardedAd> createRewarded(const std::string& unitId) = 0;
  virtual void loadRewardedInterstitial(const std::string& unitId, const AdRequest& request,
                                        RewardedInterstitialLoaded onLoaded) = 0;
};

}  // namespace engine::ads
