/*
 * Decides what is playing from the game clock and tells the back end about it. play() and
 * playOneShot() start a Playhead beside a numbered voice; settle(), run on each update and before
 * a pitch or loop change, drops the passes that have ended and stops their voices. A pitch change
 * has to settle, rebase at the old rate and only then store the new one, because a Playhead works
 * out its position from whichever pitch it is handed.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  pushParams();
}

void AudioSource::setPitch(float pitch) {
  settle();
  // The part already played keeps the old rate.
  rebaseAll(time().now());
  // With a 2 s clip at pitch 1, going to pitch 2 after 1 s leaves 1 clip second, which then takes
  // 0.5 s.
  pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
  pushParams();
}

// A 2 s clip that has looped for 5 s at pitch 1 folds to 1 s, so with loop off it ends 1 s later;
// unfolded, 5 s would count as already ended.
void AudioSource::setLoop(bool on) {
  // A finished clip that no update has settled yet must be dropped first, or turning loop on would
  // make isPlaying() report it as playing again.
  settle();
  // Folding a looping position into its pass is what lets that pass finish once loop is off.
  if (playing_) head_.rebase(time().now(), pitch_, loop_);
  loop_ = on;
  pushParams();
}

bool AudioSource::canPlay(const AudioClipRef& c, const char* what) const {
  if (!c || c->samples.empty()) {
    logWarning("AudioSource on \"" + object().name() + "\": " + what + " has no clip to play");
    return false;
  }
  if (!isActiveAndEnabled()) {
    logWarning("AudioSource on \"" + object().name() + "\": " + what +
               " ignored, the source is inactive or disabled");
    return false;
  }
  return true;
}

void AudioSource::play() {
  if (!canPlay(clip, "play()")) return;
  if (voice_ == 0) voice_ = audio().newVoice();
  const double now = time().now();
  head_ = Playhead(clip->length(), now);
  playing_ = true;
  audio().backend().play(voice_, clip, volume_, pitch_, loop_);
  if (spatial) audio().backend().place(voice_, object().position());
  audio().record({clip->name, volume_, pitch_, loop_, now, voice_, false, object().name()});
}

void AudioSource::stop() {
  if (playing_) audio().backend().stop(voice_);
  playing_ = false;
  for (const OneShot& s : oneShots_) audio().backend().stop(s.voice);
  oneShots_.clear();
}

void AudioSource::playOneShot(AudioClipRef oneShot, float volumeScale) {
  if (!canPlay(oneShot, "playOneShot()")) return;
  const double now = time().now();
  // A negative scale becomes silence, but there is no upper limit: volume 0.5 with scale 3 gives a
  // gain of 1.5.
  const float scale = std::max(volumeScale, 0.0f);
  const std::uint64_t voice = audio().newVoice();
  oneShots_.push_back({voice, scale, Playhead(oneShot->length(), now)});
  audio().backend().play(voice, oneShot, volume_ * scale, pitch_, false);
  if (spatial) audio().backend().place(voice, object().position());
  audio().record({oneShot->name, volume_ * scale, pitch_, false, now, voice, true, object().name()});
}

void AudioSource::placeVoices(AudioBackend& backend) const {
  const Vec3 at = object().position();
  if (playing_) backend.place(voice_, at);
  for (const OneShot& s : oneShots_) backend.place(s.voice, at);
}

// Asks the clock as well as the flag, so the answer turns false when the pass ends, even before
// settle() clears playing_.
bool AudioSource::isPlaying() const {
  return playing_ && (loop_ || !head_.passEnded(time().now(), pitch_));
}

int AudioSource::oneShotsPlaying() const {
  const double now = time().now();
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                        [&](const OneShot& s) { return !s.head.passEnded(now, pitch_); }));
}

float AudioSource::playbackTime() const {
  if (!isPlaying() || head_.length() <= 0) return 0;
  const double p = head_.position(time().now(), pitch_);
  // Without loop no fmod is needed: isPlaying() has already ruled out a position at or past the
  // length.
  return static_cast<float>(loop_ ? std::fmod(p, head_.length()) : p);
}

void AudioSource::settle() {
  const double now = time().now();
  if (playing_ && !loop_ && head_.passEnded(now, pitch_)) {
    playing_ = false;
    audio().backend().stop(voice_);
  }
  std::erase_if(oneShots_, [&](const OneShot& s) {
    if (!s.head.passEnded(now, pitch_)) return false;
    audio().backend().stop(s.voice);
    return true;
  });
}

void AudioSource::rebaseAll(double now) {
  if (playing_) head_.rebase(now, pitch_, loop_);
  for (OneShot& s : oneShots_) s.head.rebase(now, pitch_, false);
}

void AudioSource::pushParams() {
  if (playing_) audio().backend().setParams(voice_, volume_, pitch_, loop_);
  for (const OneShot& s : oneShots_)
    audio().backend().setParams(s.voice, volume_ * s.volumeScale, pitch_, false);
}

void AudioSource::onEnable() {
  if (playOnActivation) play();
}

void AudioSource::onDisable() {
  stop();
}
void AudioSource::onUpdate() {
  settle();
}
void AudioSource::onRemove() {
  stop();
}

}  // namespace engine
