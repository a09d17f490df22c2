#pragma once
// Application services: the system language by its English name, and opening a web address.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

class AppServices {
 public:
  AppServices();

  // "Spanish", "English", "Portuguese", "French", ... from the override or the system's locale
  // (platform::systemLocale).
  std::string systemLanguage() const;
  void setLanguageOverride(std::string language) { override_ = std::move(language); }
  // The English name of a POSIX locale's language: "es_ES.UTF-8" -> "Spanish", "pt_BR" ->
  // "Portuguese"; "C", "POSIX", "" and codes it does not know -> "English".
  static std::string languageFromLocale(std::string_view locale);

  // Opens an http(s) address in the system's browser (platform::openInBrowser: on a desktop
  // xdg-open, spawned without a shell and reaped in the background, see Spawn.h; in a page a
  // new tab). Anything else is refused with a log line and false. Tests replace the opener.
  bool openUrl(const std::string& url);
  void setUrlOpener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }

 private:
  std::string override_;
  std::function<void(const std::string&)> opener_;
};

// Device input: the accelerometer reading and the gyroscope switch. The reading is the pull of
// gravity in g, in the frame of the screen as the game is shown (x right, y up, z toward the
// player): (0, -1, 0) held upright, (0, 0, -1) lying face up. The front end writes it once a
// frame (or a script, or a test).
class DeviceInput {
 public:
  Vec3 acceleration{0, 0, -1};
  bool gyroEnabled = false;
};

}  // namespace engine
