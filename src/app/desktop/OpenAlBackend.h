#pragma once
// The audio model's OpenAL Soft back end: one OpenAL source per voice, buffers made once per
// clip, the listener gain as the master volume. Without a device the game runs silent and
// says so once; a device that goes away (ALC_EXT_disconnect) is reopened, and the looping
// voices that were playing start again on the new one.

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace torreta::desktop {

class OpenAlBackend : public engine::AudioBackend {
 public:
  // `deviceName` null opens the default device.
  explicit OpenAlBackend(const char* deviceName = nullptr);
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  bool hasDevice() const { return context_ != nullptr; }

  void play(std::uint64_t voice, const engine::AudioClipRef& clip, float gain, float pitch,
            bool loop) override;
  void stop(std::uint64_t voice) override;
  void setParams(std::uint64_t voice, float gain, float pitch, bool loop) override;
  void setMasterVolume(float volume) override;
  void update() override;

  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    ALuint source = 0;
    engine::AudioClipRef clip;
    float gain = 1, pitch = 1;
    bool loop = false;
  };
  struct Buffer {
    std::weak_ptr<const engine::AudioClip> clip;
    ALuint id = 0;
  };

  bool openDevice();
  void closeDevice();
  bool deviceLost();
  ALuint bufferFor(const engine::AudioClipRef& clip);
  ALuint takeSource(std::uint64_t forVoice);
  void start(std::uint64_t id, Voice& voice);
  // Frees the sources of voices whose pass has ended, except `keep`'s.
  void recycleFinished(std::uint64_t keep = 0);

  std::string deviceName_;
  bool useDefault_ = true;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool canDetectDisconnect_ = false;
  float master_ = 1;
  std::map<std::uint64_t, Voice> voices_;
  std::vector<ALuint> freeSources_;
  std::unordered_map<const engine::AudioClip*, Buffer> buffers_;
  int framesSinceCheck_ = 0;
  int reopenWait_ = 0;
  bool lostDevice_ = false;
};

}  // namespace torreta::desktop
