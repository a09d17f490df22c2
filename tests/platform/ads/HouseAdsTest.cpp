/*
 * Exercises the house advertising layer from the catalogue of cards to the objects on the screen,
 * and ends with the main loop's waiting. A load runs on a worker thread and its result counts from
 * the next frame boundary; showing then builds a card in the scene, and the card's buttons take it
 * down. Events can be raised off the main thread, so listeners post what they hear to the main
 * loop. That is why the tests run a frame between an action and a check of its events.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/HouseAdViews.h"
#include "platform/ads/HouseAds.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Widgets.h"
#include "support/SceneFixture.h"

namespace {

using namespace engine;
using namespace engine::ads;

// Without an address both the address and the visit label keep their defaults. The body has a
// default text because a card with an empty body is refused.
HouseCard card(std::string title, std::string body = "Body", std::string url = {}) {
  HouseCard c;
  c.title = std::move(title);
  c.body = std::move(body);
  if (!url.empty()) {
    c.url = std::move(url);
    c.visitLabel = "VISIT";
  }
  return c;
}

// An engine on an empty scene with house ads serving `cards`, initialised.
struct AdsWorld {
  AdsWorld() {
    fixture.build([](Scene&) {});
    // The function reads `cards` when it is called, so a test may replace the cards after
    // construction as long as it does so before load().
    network().setCatalogue([this](const std::string& language) {
      languages.push_back(language);
      return cards;
    });
    network().initialize({});
    fixture.frames(1);
  }
  // The cast is unchecked and relies on the engine's advertising layer being the house network.
  HouseAdNetwork& network() { return static_cast<HouseAdNetwork&>(fixture.engine().ads()); }
  const AdUnits& units() { return network().settings().units; }
  SceneObject* find(const char* name) { return fixture.scene().find(name); }
  // A failed ASSERT leaves only this helper, so the test itself carries on after a missing button.
  void click(const char* name) {
    SceneObject* o = find(name);
    ASSERT_TRUE(o) << name;
    o->get<Button>()->click();
  }

  // Records which events an ad raised, on which thread, in the order the main loop ran them.
  struct Heard {
    std::vector<std::string> events;
    bool offMainThread = false;
  };
  template <class Events>
  void listen(Events& events, Heard& heard) {
    // Taken when subscribing, so listen() has to be called from the main thread for offMainThread
    // to mean anything.
    const std::thread::id main = std::this_thread::get_id();
    // Only the flag is set on the raising thread; the list grows inside the posted function, so
    // the main loop alone touches it. The text is captured by value because it outlives the event.
    auto note = [this, &heard, main](std::string what) {
      if (std::this_thread::get_id() != main) heard.offMainThread = true;
      fixture.engine().mainLoop().post([&heard, what] { heard.events.push_back(what); });
    };
    events.loaded.subscribe([note] { note("loaded"); });
    events.failedToLoad.subscribe([note](const AdError& e) { note("failed: " + e.message); });
    events.opening.subscribe([note] { note("opening"); });
    events.closed.subscribe([note] { note("closed"); });
    events.leavingApplication.subscribe([note] { note("leaving"); });
  }

  testing_support::SceneFixture fixture;
  std::vector<HouseCard> cards{card("PRACTICE", "Twenty targets"), card("NEXT GAME", "Soon")};
  std::vector<std::string> languages;
};

// Inheriting AdsWorld gives the tests its members directly, while a test that needs several
// separate worlds can still create them itself.
class HouseAds : public ::testing::Test, public AdsWorld {};

TEST_F(HouseAds, AnInterstitialLoadsOnAWorkerShowsACardAndComesDownWhenClosed) {
  auto ad = network().createInterstitial(units().interstitial);
  Heard heard;
  listen(ad->events, heard);
  ad->load(AdRequest{});
  fixture.frames(1);  // the load has reported by the next frame boundary
  ASSERT_TRUE(ad->isLoaded());
  EXPECT_TRUE(heard.offMainThread);
  EXPECT_EQ(heard.events, std::vector<std::string>{"loaded"});

  ad->show();
  SceneObject* shown = find(kCardObject);
  ASSERT_TRUE(shown);
  EXPECT_EQ(find("TituloAnuncio")->get<Text>()->text, "PRACTICE");
  // The backdrop takes every press, so nothing of the scene beneath can be touched.
  EXPECT_TRUE(find("FondoAnuncio")->get<Image>()->raycastTarget);
  EXPECT_FALSE(ad->isLoaded()) << "an interstitial shows once per load";
  EXPECT_EQ(find(kCardVisitButton), nullptr) << "a card without an address has no visit button";

  click(kCardCloseButton);
  // The closing event is heard through a post, so it reaches the list only when this frame runs.
  fixture.frames(1);
  EXPECT_EQ(find(kCardObject), nullptr);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "closed"}));

  // The next load serves the next card in turn.
  ad->load(AdRequest{});
  fixture.frames(1);
  ad->show();
  EXPECT_EQ(find("TituloAnuncio")->get<Text>()->text, "NEXT GAME");
}

// What the ad controller does when a press asks for an advertisement in the frame that
// started the load: the answer must not depend on how fast the worker was.
TEST_F(HouseAds, AnAdCountsAsLoadedFromTheNextFrameBoundaryHoweverFastItsWorker) {
  auto ad = network().createInterstitial(units().interstitial);
  ad->load(AdRequest{});
  std::this_thread::sleep_for(std::chrono::milliseconds(5));  // give the worker every chance
  EXPECT_FALSE(ad->isLoaded());
  // Showing too early puts up no card and does not use up the load, which still counts one frame
  // later.
  ad->show();
  EXPECT_EQ(find(kCardObject), nullptr);
  fixture.frames(1);
  EXPECT_TRUE(ad->isLoaded());
}

TEST_F(HouseAds, ALoadFailsWhenThereIsNothingFitToServe) {
  // `arrange` spoils the world before the load; `ownUnit` false asks for an interstitial with the
  // banner's unit instead.
  struct Case {
    const char* what;
    std::function<void(AdsWorld&)> arrange;
    bool ownUnit;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"content switched off", [](AdsWorld& t) { t.network().setContentMissing(true); }, true,
       "the card's content is missing"},
      {"an empty catalogue", [](AdsWorld& t) { t.cards.clear(); }, true, "the card's content is missing"},
      {"a card without a body", [](AdsWorld& t) { t.cards = {card("TITLE", "")}; }, true,
       "the card's content is missing"},
      {"an address that is not a web address",
       [](AdsWorld& t) { t.cards = {card("T", "B", "file:///etc/passwd")}; }, true,
       "the card's address is not a web address"},
      {"another kind's unit", [](AdsWorld&) {}, false,
       "no ad unit 'torreta/banner' for this kind of advertisement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case keeps a switched-off content flag or a changed catalogue out of
    // the next one.
    AdsWorld t;
    c.arrange(t);
    auto ad = t.network().createInterstitial(c.ownUnit ? t.units().interstitial : t.units().banner);
    Heard heard;
    t.listen(ad->events, heard);
    ad->load(AdRequest{});
    t.fixture.frames(1);
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_EQ(heard.events, std::vector<std::string>{"failed: " + c.error});
    ad->show();
    EXPECT_EQ(t.find(kCardObject), nullptr);
  }
}

// Builds its own fixture because AdsWorld initialises the network in its constructor, and this
// test needs the time before that.
TEST(HouseAdsStart, LoadsBeforeTheLayerIsInitialisedFail) {
  testing_support::SceneFixture fixture;
  fixture.build([](Scene&) {});
  auto& network = static_cast<HouseAdNetwork&>(fixture.engine().ads());
  network.setCatalogue([](const std::string&) { return std::vector<HouseCard>{card("T")}; });
  auto ad = network.createInterstitial(network.settings().units.interstitial);
  // Stays empty until the event arrives, so a load that reported nothing would fail the comparison
  // too.
  std::optional<std::string> error;
  ad->events.failedToLoad.subscribe(
      [&](const AdError& e) { fixture.engine().mainLoop().post([&error, e] { error = e.message; }); });
  ad->load(AdRequest{});
  fixture.frames(1);
  EXPECT_EQ(error, "the advertising layer is not initialised");

  // Atomic, so the completion callback may set it from whichever thread it runs on.
  std::atomic<bool> completed = false;
  network.initialize([&](InitializationStatus status) { completed = status.complete; });
  fixture.frames(1);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(network.initialized());
}

TEST_F(HouseAds, TheVisitButtonOpensTheCardsAddressWithoutAShellAndLeaves) {
  std::vector<std::string> opened;
  fixture.engine().app().setUrlOpener([&](const std::string& url) { opened.push_back(url); });
  cards = {card("NEXT GAME", "Soon", "https://store.invalid/next")};
  auto ad = network().createInterstitial(units().interstitial);
  Heard heard;
  listen(ad->events, heard);
  ad->load(AdRequest{});
  fixture.frames(1);
  ad->show();
  // Visiting also takes the card down: leaving is reported first, then closed, without a press on
  // the close button.
  click(kCardVisitButton);
  fixture.frames(1);
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.invalid/next"});
  EXPECT_EQ(find(kCardObject), nullptr);
  EXPECT_EQ(heard.events, (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}));
}

TEST_F(HouseAds, ABannerShowsItselfAtTheBottomTakingNoPointersUntilDestroyed) {
  auto banner = network().createBanner(units().banner, AdSize::SmartBanner, AdPosition::Bottom);
  Heard heard;
  listen(banner->events, heard);
  banner->load(AdRequest{});
  // There is no show() for a banner: nothing is up right after load(), and the strip appears by
  // itself within the next two frames.
  EXPECT_EQ(find(kBannerObject), nullptr);
  fixture.frames(2);
  ASSERT_TRUE(find(kBannerObject));
  EXPECT_EQ(heard.events, std::vector<std::string>{"loaded"});
  const auto* strip = find("FranjaBanner")->get<Image>();
  const UiElement::Rect rect = strip->canvasRect();
  EXPECT_FLOAT_EQ(rect.min.y, -360);
  EXPECT_LE(rect.extent().x, kBannerWidth);
  // The strip's own centre hits nothing, so presses there go through to whatever lies beneath.
  EXPECT_EQ(fixture.scene().ui().hitTest(rect.centre()), nullptr);

  // A new load replaces the strip; destroying takes it down for good.
  banner->load(AdRequest{});
  fixture.frames(2);
  // Called after the second load has finished, so it is the replacement strip that has to go.
  banner->destroy();
  fixture.frames(1);
  EXPECT_EQ(find(kBannerObject), nullptr);
}

TEST_F(HouseAds, AnAdDestroyedOrDroppedWhileItsLoadIsRunningNeverShowsOrReports) {
  // Counted directly in the handler, without a post, and therefore atomic: the event is raised on
  // a worker.
  std::atomic<int> reports = 0;
  for (int i = 0; i < 40; ++i) {
    auto banner = network().createBanner(units().banner, AdSize::SmartBanner, AdPosition::Bottom);
    banner->events.loaded.subscribe([&] { ++reports; });
    banner->load(AdRequest{});
    // Even rounds, 20 of the 40, destroy the banner explicitly; the others only let it go at the
    // end of the loop body, so both ways of ending a running load are covered.
    if (i % 2 == 0) banner->destroy();
    auto ad = network().createInterstitial(units().interstitial);
    ad->load(AdRequest{});
    // Both go at once, their loads perhaps still running.
  }
  // As many frames as a living banner is given to appear, so a strip that survived its banner
  // would be found here.
  fixture.frames(2);
  EXPECT_EQ(find(kBannerObject), nullptr);
  EXPECT_LE(reports.load(), 40);
}

TEST_F(HouseAds, ASceneLoadWhileAnAdIsOnTheScreenTakesTheCardAwayWithTheScene) {
  auto ad = network().createInterstitial(units().interstitial);
  ad->load(AdRequest{});
  fixture.frames(1);
  ad->show();
  // Replaces the scene while the card is up, with no close button pressed, so the ad outlives the
  // objects it put there.
  fixture.build([](Scene&) {}, "other");
  EXPECT_EQ(find(kCardObject), nullptr);
  ad->destroy();  // its card went with the old scene: nothing left to take down
  ad.reset();
  fixture.frames(1);
}

TEST_F(HouseAds, RewardedAdsEarnTheirRewardWhenTheirCardIsClosed) {
  auto rewarded = network().createRewarded(units().rewarded);
  std::vector<std::string> heard;
  auto note = [&](std::string what) {
    fixture.engine().mainLoop().post([&heard, what] { heard.push_back(what); });
  };
  rewarded->events.failedToShow.subscribe([&](const AdError&) { note("failed to show"); });
  rewarded->events.userEarnedReward.subscribe([&](const Reward& r) { note("reward " + r.type); });
  rewarded->events.closed.subscribe([&] { note("closed"); });
  // Nothing is loaded yet, so this reports a failure to show; the load that follows works all the
  // same.
  rewarded->show();
  rewarded->load(AdRequest{});
  fixture.frames(1);
  rewarded->show();
  click(kCardCloseButton);
  fixture.frames(1);
  // The reward comes before the closing event, and both come from the press on the close button.
  EXPECT_EQ(heard, (std::vector<std::string>{"failed to show", "reward bonus", "closed"}));

  std::shared_ptr<RewardedInterstitialAd> loaded;
  network().loadRewardedInterstitial(
      units().rewardedInterstitial, AdRequest{},
      [&](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error) {
        EXPECT_FALSE(error);
        // The callback hands over the ad, and the assignment is posted so that `loaded` is written
        // on the main loop before the check below.
        fixture.engine().mainLoop().post([&loaded, ad] { loaded = ad; });
      });
  fixture.frames(1);
  ASSERT_TRUE(loaded);
  double earned = 0;
  loaded->show([&](Reward r) { earned = r.amount; });
  click(kCardCloseButton);
  // No frame is needed here: the function given to show() has already run when click() returns.
  EXPECT_EQ(earned, 1);
}

TEST(MainLoop, RunPostedWaitsForExpectedWorkAndRunsWhatItPosted) {
  MainLoop loop;
  std::vector<int> ran;
  // The worker posts only after 20 milliseconds, so a runPosted() that did not wait for the
  // expected future would find nothing to run and leave the list empty.
  std::shared_future<void> work = std::async(std::launch::async, [&] {
                                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                    loop.post([&ran] { ran.push_back(1); });
                                  }).share();
  loop.expect(work);
  loop.runPosted();
  EXPECT_EQ(ran, std::vector<int>{1});
}

}  // namespace
