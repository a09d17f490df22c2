/*
 * Checks the two panels that the main menu shows until they are answered: the privacy consent and
 * the invitation to another game. Each test starts the real menu scene, once or several times, on
 * an engine whose settings outlive the scene. An answer is stored as 1, and the panel it belongs
 * to is gone from then on. The language is set before a start, so that the panels come up with
 * their texts in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/SceneContract.h"
#include "base/SettingsKeys.h"
#include "menus/MainMenu.h"
#include "menus/StorePage.h"
#include "menus/UrlQuaral2.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/Scenes.h"
#include "support/SceneFixture.h"

namespace {

namespace keys = torreta::keys;
namespace names = torreta::menuNames;

// The real main menu on a store that keeps its values from one start of the scene to the next.
struct Panels {
  explicit Panels(std::string language = "English") {
    fixture.engine().app().setLanguageOverride(std::move(language));
    // Records addresses instead of opening them, and reads the stored answer at that moment, which
    // is how the order of storing and opening is tested. The lambda keeps this, so a Panels must
    // stay where it was built.
    fixture.engine().app().setUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      answeredBeforeOpening = store().getInt(keys::kSaveURL) == 1;
    });
    torreta::registerScenes(fixture.engine());
  }
  void start() {
    fixture.engine().loadSceneNow(torreta::kSceneMenu);
    fixture.frames(1);
  }
  engine::SettingsStore& store() { return fixture.engine().settings(); }
  engine::SceneObject* find(const char* name) { return fixture.scene().find(name); }
  // False both for a hidden object and for one that is gone, so removal is checked with find()
  // instead.
  bool shown(const char* name) { return find(name) && find(name)->activeInHierarchy(); }
  void click(const char* name) { find(name)->get<engine::Button>()->click(); }

  testing_support::SceneFixture fixture;
  std::vector<std::string> opened;
  bool answeredBeforeOpening = false;
};

TEST(Privacidad, ShowsAtEveryStartUntilAcceptedThenNeverAgain) {
  Panels p;
  p.start();
  ASSERT_TRUE(p.shown(names::kPanelPrivacidad))
      << "the scene saves the consent panel inactive; the start shows it";
  p.click(names::kBtnVerPrivacidad);
  EXPECT_FALSE(p.shown(names::kPanelPrivacidad));
  EXPECT_TRUE(p.shown(names::kTextoPrivacidad));
  p.click(names::kBtnAtrasPrivacidad);
  EXPECT_TRUE(p.shown(names::kPanelPrivacidad));
  EXPECT_FALSE(p.shown(names::kTextoPrivacidad));

  p.start();  // reading the text and coming back is no answer
  EXPECT_TRUE(p.shown(names::kPanelPrivacidad));
  p.click(names::kBtnAceptar);
  EXPECT_EQ(p.store().getInt(keys::kPrivacidad), 1);
  // No frame has run since the click: a removed object stops being found at once.
  EXPECT_EQ(p.find(names::kPrivacidad), nullptr);

  p.start();  // its start, before the first frame is drawn, removes it
  EXPECT_EQ(p.find(names::kPrivacidad), nullptr);
}

// The policy's paragraphs are left to wrap at the label's width: a hard break inside one, wider
// than the label once drawn, would wrap again and leave a word alone on a line.
TEST(Privacidad, ThePolicyBreaksOnlyBetweenParagraphsInEveryLanguage) {
  for (const char* language : {"English", "Spanish", "Portuguese", "French"}) {
    SCOPED_TRACE(language);
    Panels p(language);
    p.start();
    const engine::SceneObject* policy = p.find(names::kTextoPrivacidad)->findChild("Politica");
    ASSERT_NE(policy, nullptr);
    const std::string& text = policy->get<engine::Text>()->text;
    std::size_t paragraphs = 0;
    // The bound is <= so that a text ending in a blank line yields an empty last paragraph and
    // fails. With one letter, two breaks and one letter, size 4, from goes 0, 3, 6 and the count
    // is 2.
    for (std::size_t from = 0; from <= text.size(); ++paragraphs) {
      std::size_t end = text.find("\n\n", from);
      if (end == std::string::npos) end = text.size();
      const std::string paragraph = text.substr(from, end - from);
      EXPECT_FALSE(paragraph.empty());
      EXPECT_EQ(paragraph.find('\n'), std::string::npos) << paragraph;
      from = end + 2;
    }
    EXPECT_EQ(paragraphs, 3u);
  }
}

TEST(UrlQuaral2, TheInvitationSpeaksTheSystemsLanguage) {
  // Texts are compared whole, breaks and trailing spaces included. Italian has no invitation of
  // its own and gets the English one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"English", "I want to\ninvite you to\nvisit my new game\nSkyrampart\nI hope you\nlike it."},
      {"Spanish", "Quiero \ninvitaros a visitar \nmi nuevo juego\nSkyrampart \nEspero que \nos guste."},
      {"Portuguese", "Quero\nconvidá-lo a\nvisitar meu novo\njogo Skyrampart\nEspero que\ngoste."},
      {"French",
       "Je veux vous\ninviter à visiter\nmon nouveau jeu\nSkyrampart\nJ'espère que ça\nvous plait."},
      {"Italian", "I want to\ninvite you to\nvisit my new game\nSkyrampart\nI hope you\nlike it."},
  };
  for (const auto& [language, text] : cases) {
    SCOPED_TRACE(language);
    Panels p(language);
    p.start();
    EXPECT_EQ(p.find(names::kTextoInvitacion)->get<engine::Text>()->text, text);
  }
}

TEST(UrlQuaral2, EitherAnswerIsStoredFirstAndRemovesThePanelForGood) {
  Panels visit;
  visit.start();
  // The consent panel is still unanswered here; the invitation does not wait for it.
  visit.click(names::kBtnVisitar);
  EXPECT_EQ(visit.opened, std::vector<std::string>{torreta::kSkyrampartStorePage});
  EXPECT_TRUE(visit.answeredBeforeOpening);
  EXPECT_EQ(visit.find(names::kInvitacion), nullptr);
  visit.start();
  EXPECT_EQ(visit.find(names::kInvitacion), nullptr);

  // The other answer needs an engine of its own, since the first already holds a stored one.
  Panels close;
  close.start();
  close.click(names::kBtnCerrarInvitacion);
  EXPECT_EQ(close.store().getInt(keys::kSaveURL), 1);
  EXPECT_TRUE(close.opened.empty());
  close.start();
  EXPECT_EQ(close.find(names::kInvitacion), nullptr);
}

}  // namespace
