/*
 * Checks what the application asks of the desktop: the user's language, opening a web address and
 * starting a separate program. The language tests change the locale variables for a limited scope,
 * and the address test puts a recording function in place of the real opener. The spawn tests
 * start real processes, and the last one joins both halves by letting openUrl go through to a
 * program that cannot be found.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/AppServices.h"
#include "platform/services/Spawn.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing_support::ScopedEnv;

// Only the part before the territory, encoding or modifier decides: pt_BR and pt_PT.UTF-8 both
// give Portuguese. Codes that name no known language, and the empty string, fall back to English.
TEST(AppServicesLanguage, LocaleNamesTheLanguageInEnglish) {
  const std::pair<const char*, const char*> cases[] = {
      {"es_ES.UTF-8", "Spanish"},
      {"es", "Spanish"},
      {"en_US", "English"},
      {"en_GB.UTF-8", "English"},
      {"pt_BR", "Portuguese"},
      {"pt_PT.UTF-8", "Portuguese"},
      {"fr", "French"},
      {"fr_CA.UTF-8@euro", "French"},
      {"de_DE.UTF-8", "German"},
      {"it_IT", "Italian"},
      {"ja_JP.UTF-8", "Japanese"},
      {"C", "English"},
      {"POSIX", "English"},
      {"C.UTF-8", "English"},
      {"", "English"},
      {"xx_YY", "English"},
  };
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(AppServices::languageFromLocale(locale), language) << locale;
}

TEST(AppServicesLanguage, LcAllThenLcMessagesThenLang) {
  ScopedEnv all("LC_ALL", "fr_FR.UTF-8");
  ScopedEnv messages("LC_MESSAGES", "pt_BR.UTF-8");
  ScopedEnv lang("LANG", "es_ES.UTF-8");
  // One object serves the whole test, so the variables have to be read at each call and not once
  // at construction.
  AppServices app;
  EXPECT_EQ(app.systemLanguage(), "French");
  {
    ScopedEnv noAll("LC_ALL", "");  // empty counts as unset
    EXPECT_EQ(app.systemLanguage(), "Portuguese");
    ScopedEnv noMessages("LC_MESSAGES", nullptr);
    EXPECT_EQ(app.systemLanguage(), "Spanish");
    ScopedEnv noLang("LANG", nullptr);
    EXPECT_EQ(app.systemLanguage(), "English");
  }
  // The inner variables are restored by now, so LC_ALL says French again; the override wins over
  // it until an empty string lifts it.
  app.setLanguageOverride("Spanish");
  EXPECT_EQ(app.systemLanguage(), "Spanish");
  app.setLanguageOverride("");
  EXPECT_EQ(app.systemLanguage(), "French");
}

TEST(AppServicesUrl, OnlyWebAddressesReachTheOpener) {
  AppServices app;
  std::vector<std::string> opened;
  app.setUrlOpener([&](const std::string& url) { opened.push_back(url); });
  LogCapture log;
  EXPECT_TRUE(app.openUrl("https://example.org/torreta?a=1&b=$(reboot)"));
  EXPECT_TRUE(app.openUrl("HTTP://example.org"));
  // The scheme has to stand at the very start, so even a good address after a blank is turned
  // down, as is text that a program could take for an option or a path.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-h", "", "ftp://x", "/usr/bin/xterm",
                          " https://example.org"})
    EXPECT_FALSE(app.openUrl(bad)) << bad;
  EXPECT_EQ(opened,
            (std::vector<std::string>{"https://example.org/torreta?a=1&b=$(reboot)", "HTTP://example.org"}));
  EXPECT_TRUE(log.contains("refused"));
}

bool reaped(pid_t pid) {
  // Signal 0 delivers nothing and only asks whether the process exists. A zombie still does, so
  // ESRCH comes only once its parent has waited for it.
  return kill(pid, 0) != 0 && errno == ESRCH;
}

bool becomesTrue(const std::function<bool()>& condition) {
  // Polls for about 5 seconds at most (500 times 10 ms) and returns as soon as the condition
  // holds.
  for (int i = 0; i < 500; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(AppServicesSpawn, TheArgumentsArriveVerbatimAndTheChildIsReaped) {
  testing_support::TempDir dir;
  // One argument full of shell syntax: without a shell it is just a file name.
  const std::string tricky = dir.file("a b;$(touch injected)`touch injected2`'\"&|");
  const pid_t pid = spawnDetached({"touch", tricky});
  // Stops here on failure, because kill() takes 0 and -1 to mean groups of processes instead of
  // one.
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(becomesTrue([&] { return reaped(pid); })) << "the child was left a zombie";
  EXPECT_TRUE(std::filesystem::exists(tricky));
  // A single entry shows that the name was not split at its blank into several files.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
      1);
}

TEST(AppServicesSpawn, AMissingProgramIsReportedNotFatal) {
  EXPECT_EQ(spawnDetached({"torreta-no-such-program"}), -1);
  EXPECT_EQ(spawnDetached({}), -1);
  // With no usable PATH the default opener cannot find its program.
  ScopedEnv path("PATH", "/nonexistent");
  AppServices app;
  LogCapture log;
  // True means that the address was accepted, not that a browser started; the failed start is only
  // logged.
  EXPECT_TRUE(app.openUrl("https://example.org"));
  EXPECT_TRUE(log.contains("could not start xdg-open"));
}

}  // namespace
}  // namespace engine
