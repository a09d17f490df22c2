#pragma once
// The audio model's OpenAL Soft back end: one OpenAL source per voice, buffers made once per
// clip, the listener gain as the master volume. Spatial voices are placed in the world and fade
// with their distance from the listener (the camera); the rest sound at the listener.
//
// Loudness: the clips peak near full scale and the settings' volumes multiply them as they are,
// so a volume keeps its meaning (0 is silent, half a volume is half the amplitude). On top, the
// listener gain carries a fixed make-up gain that puts the mix of a first game, at the volumes
// the main menu first writes, near -3 dBFS at its peaks; the device's output limiter (where the
// device has one) keeps louder settings from clipping. Without a device the game runs silent and
// says so once; a device that goes away (ALC_EXT_disconnect) is reopened, and the looping
// voices that were playing start again on the new one.

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace torreta::frontend {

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
  void place(std::uint64_t voice, engine::Vec3 position) override;
  // The listener's pose, in world coordinates (the camera: forward +z, up +y).
  void setListener(engine::Vec3 position, engine::Quat rotation);
  // The listener gain over the master volume.
  static constexpr float kMakeUpGain = 36.0f;
  // Distance at which a spatial voice starts to fade, and beyond which it fades no further.
  static constexpr float kNearDistance = 12.0f;
  static constexpr float kFarDistance = 900.0f;
  void update() override;

  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    ALuint source = 0;
    engine::AudioClipRef clip;
    float gain = 1, pitch = 1;
    bool loop = false;
    bool placed = false;
    engine::Vec3 position{0, 0, 0};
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
  void applyPlace(const Voice& voice);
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

}  // namespace torreta::frontend
