/*
 * Brings ads from request to screen and reports their events. Completed initialisation makes the
 * first interstitial and banner requests; after that onUpdate polls the stored kPublicidad value
 * and calls the show or load method it asks for. A request creates the ad object, subscribes to
 * its events and starts the load. The callbacks return through the main loop, where they invoke
 * the controller's event lists or write the status line.
 */
#include "menus/AdController.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/SettingsKeys.h"
#include "base/StoredValues.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/store/SettingsStore.h"

namespace torreta {

namespace ads = engine::ads;

// Filled in by onStart, so it is empty until a controller has started; one that starts later takes
// its place.
engine::Ref<AdController> AdController::instancia;

namespace {

// The stored steps of the handshake. onUpdate reacts to kRequested and kActed, and itself writes
// the step that follows each.
enum Publicidad { kIdle = 0, kRequested = 1, kShown = 2, kActed = 3 };

}  // namespace

// The returned handler may be called from another thread after the controller has gone, so it
// captures the network and a weak lifetime instead of reaching them through `this`. Whether the
// controller is alive is checked inside the queued function, on the main loop, which is why
// `action` may hold a plain `this`.
std::function<void()> AdController::onMainLoop(std::function<void()> action) {
  ads::AdNetwork* network = &engine().ads();
  std::weak_ptr<engine::Lifetime> life = lifetime();
  return [network, life, action = std::move(action)] {
    network->runOnMainLoop([life, action] {
      if (auto alive = life.lock(); alive && alive->alive) action();
    });
  };
}

void AdController::setStatus(const std::string& message) {
  if (statusText) statusText->text = message;
}

void AdController::onStart() {
  instancia = this;
  ads::AdNetwork& network = engine().ads();
  network.setAppPauseOnBackground(true);
  network.setRequestConfiguration(
      ads::RequestConfiguration{.childDirected = ads::ChildDirected::Unspecified,
                                .testDeviceIds = {ads::kSimulatorDevice, network.settings().testDeviceId}});
  // Wrapped before initialize is called, because onMainLoop itself reads the controller's engine
  // and lifetime; the callback then carries just the finished handler.
  auto complete = onMainLoop([this] { HandleInitCompleteAction(); });
  network.initialize([complete](ads::InitializationStatus) { complete(); });
}

void AdController::HandleInitCompleteAction() {
  RequestAndLoadInterstitialAd();
  setStatus("Initialization complete");
  RequestBannerAd();
}

void AdController::onUpdate() {
  showFrameRate();

  if (stored::readOrReset(settings(), stored::kPublicidad) == kRequested) {
    // Written before the ad is shown, so the next frame does not find the same request again. The
    // step advances even when the interstitial is not ready.
    settings().setInt(keys::kPublicidad, kShown);
    ShowInterstitialAd();
  }
  if (stored::readOrReset(settings(), stored::kPublicidad) == kActed) {
    settings().setInt(keys::kPublicidad, kIdle);
    RequestAndLoadInterstitialAd();
  }
}

void AdController::showFrameRate() {
  if (!fpsMeter) return;
  // The flag is read each frame, so the meter can be switched while the scene runs. Only the
  // label's object is turned off, not the controller's.
  if (!showFpsMeter) {
    fpsMeter->object().setActive(false);
    return;
  }
  fpsMeter->object().setActive(true);
  // Moves a tenth of the way to the latest frame time, which steadies the figure. Starting from 0
  // with frames of 0.02 s it gives 0.002 and then 0.0038, shown as 500 and 263 fps, and settles
  // towards 50.
  smoothedFrameTime += (time().frameTime() - smoothedFrameTime) * 0.1f;
  // A scene's first frames may take no time at all; the meter then has nothing to show.
  const long fps = smoothedFrameTime > 0 ? std::lround(1.0f / smoothedFrameTime) : 0;
  fpsMeter->text = std::to_string(fps) + " fps";
}

// Works for any set of events with these four members; the interstitial and the banner both use
// it. The lists are invoked without arguments, so a listener cannot tell which ad an event came
// from.
template <class Events>
void AdController::subscribeCommon(Events& events) {
  events.loaded.subscribe(onMainLoop([this] { OnAdLoadedEvent.invoke(); }));
  // The error is logged at once on the calling thread; only the notification, which carries no
  // error, goes to the main loop.
  auto failed = onMainLoop([this] { OnAdFailedToLoadEvent.invoke(); });
  events.failedToLoad.subscribe([failed](const ads::AdError& error) {
    engine::logInfo("advertisement failed to load: " + error.message);
    failed();
  });
  events.opening.subscribe(onMainLoop([this] { OnAdOpeningEvent.invoke(); }));
  events.closed.subscribe(onMainLoop([this] { OnAdClosedEvent.invoke(); }));
}

void AdController::RequestAndLoadInterstitialAd() {
  setStatus("Requesting Interstitial Ad.");
  // The old ad is destroyed first, since the pointer holds one interstitial at a time.
  DestroyInterstitialAd();
  interstitialAd = engine().ads().createInterstitial(engine().ads().settings().units.interstitial);
  subscribeCommon(interstitialAd->events);
  interstitialAd->events.leavingApplication.subscribe(
      onMainLoop([this] { OnAdLeavingApplicationEvent.invoke(); }));
  // Loading starts after the subscriptions, so an early result still finds its handlers.
  interstitialAd->load(CreateAdRequest());
}

void AdController::ShowInterstitialAd() {
  // There is no ad object until initialisation has completed; a request made before that shows
  // nothing and leaves the status as it was.
  if (!interstitialAd) return;
  if (interstitialAd->isLoaded()) {
    interstitialAd->show();
  } else {
    setStatus("Interstitial ad is not ready yet");
  }
}

void AdController::RequestBannerAd() {
  setStatus("Requesting Banner Ad.");
  DestroyBannerAd();
  bannerView = engine().ads().createBanner(engine().ads().settings().units.banner, ads::AdSize::SmartBanner,
                                           ads::AdPosition::Bottom);
  subscribeCommon(bannerView->events);
  bannerView->events.leavingApplication.subscribe(
      onMainLoop([this] { OnAdLeavingApplicationEvent.invoke(); }));
  bannerView->load(CreateAdRequest());
}

// Shared by the interstitial, banner, rewarded and rewarded interstitial requests, so a change
// here reaches them all.
ads::AdRequest AdController::CreateAdRequest() const {
  const ads::AdSettings& layer = engine().ads().settings();
  return ads::AdRequestBuilder()
      .addTestDevice(ads::kSimulatorDevice)
      .addTestDevice(layer.testDeviceId)
      .addKeyword(layer.keyword)
      .tagForChildDirectedTreatment(false)
      .addExtra("color_bg", "9B30FF")
      .build();
}

// Does nothing when there is no banner, so RequestBannerAd can call it every time.
void AdController::DestroyBannerAd() {
  if (bannerView) bannerView->destroy();
  bannerView.reset();
}

void AdController::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->destroy();
  interstitialAd.reset();
}

// Subscribes by itself because a rewarded ad also reports a failure to show and an earned reward.
void AdController::RequestAndLoadRewardedAd() {
  setStatus("Requesting Rewarded Ad.");
  rewardedAd = engine().ads().createRewarded(engine().ads().settings().units.rewarded);
  ads::RewardedEvents& events = rewardedAd->events;
  events.loaded.subscribe(onMainLoop([this] { OnAdLoadedEvent.invoke(); }));
  auto failed = onMainLoop([this] { OnAdFailedToLoadEvent.invoke(); });
  events.failedToLoad.subscribe([failed](const ads::AdError&) { failed(); });
  events.opening.subscribe(onMainLoop([this] { OnAdOpeningEvent.invoke(); }));
  auto failedToShow = onMainLoop([this] { OnAdFailedToShowEvent.invoke(); });
  events.failedToShow.subscribe([failedToShow](const ads::AdError&) { failedToShow(); });
  events.closed.subscribe(onMainLoop([this] { OnAdClosedEvent.invoke(); }));
  auto earned = onMainLoop([this] { OnUserEarnedRewardEvent.invoke(); });
  events.userEarnedReward.subscribe([earned](const ads::Reward&) { earned(); });
  rewardedAd->load(CreateAdRequest());
}

void AdController::ShowRewardedAd() {
  if (rewardedAd) {
    rewardedAd->show();
  } else {
    setStatus("Rewarded ad is not ready yet.");
  }
}

// Here the ad object arrives with the load callback, so rewardedInterstitialAd changes only once a
// load has succeeded. The callback touches the controller only after the lifetime check on the
// main loop.
void AdController::RequestAndLoadRewardedInterstitialAd() {
  setStatus("Requesting Rewarded Interstitial Ad.");
  std::weak_ptr<engine::Lifetime> life = lifetime();
  ads::AdNetwork* network = &engine().ads();
  network->loadRewardedInterstitial(
      network->settings().units.rewardedInterstitial, CreateAdRequest(),
      [this, life, network](std::shared_ptr<ads::RewardedInterstitialAd> ad,
                            std::optional<ads::AdError> error) {
        network->runOnMainLoop([this, life, ad = std::move(ad), error = std::move(error)] {
          auto alive = life.lock();
          if (!alive || !alive->alive) return;
          // A failed load stops here and leaves an ad from an earlier load in place.
          if (error) {
            setStatus("RewardedInterstitialAd load failed, error: " + error->message);
            return;
          }
          rewardedInterstitialAd = ad;
          setStatus("RewardedInterstitialAd loaded");
          ad->events.presented.subscribe(
              onMainLoop([this] { setStatus("Rewarded Interstitial presented."); }));
          ad->events.dismissed.subscribe(
              onMainLoop([this] { setStatus("Rewarded Interstitial dismissed."); }));
          ad->events.failedToPresent.subscribe(
              onMainLoop([this] { setStatus("Rewarded Interstitial failed to present."); }));
        });
      });
}

void AdController::ShowRewardedInterstitialAd() {
  if (!rewardedInterstitialAd) {
    setStatus("Rewarded ad is not ready yet.");
    return;
  }
  std::weak_ptr<engine::Lifetime> life = lifetime();
  ads::AdNetwork* network = &engine().ads();
  rewardedInterstitialAd->show([this, life, network](ads::Reward reward) {
    network->runOnMainLoop([this, life, reward] {
      if (auto alive = life.lock(); alive && alive->alive) {
        char amount[32];
        // %g drops trailing zeros: an amount of 10.0 reads "10" and 2.5 reads "2.5".
        std::snprintf(amount, sizeof amount, "%g", reward.amount);
        setStatus(std::string("User Rewarded: ") + amount);
      }
    });
  });
}

}  // namespace torreta
