/*
 * Keeps a table of voices keyed by caller-given ids and mirrors it onto OpenAL sources and
 * buffers. Playing records the voice first and touches OpenAL only when a context exists, so the
 * table outlives a device and can rebuild its looping sounds on another one. Sources go back to a
 * free list when a voice stops or ends, and new ones are generated only when that list is empty.
 * The regular update call drives the rest: recycling ended voices, polling for a lost device and
 * retrying it.
 */
#include "app/audio/OpenAlBackend.h"

#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif
#ifndef ALC_CONNECTED
// The browser's OpenAL (on Web Audio) has no extension header; ALC_EXT_disconnect's constant.
#define ALC_CONNECTED 0x313
#endif

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"

namespace torreta::frontend {
namespace {
// Both counts are in calls to update(), so the real delay depends on how often it is called.
constexpr int kDisconnectCheckFrames = 30;
constexpr int kReopenWaitFrames = 120;

// The game's frame has +z forward (left-handed); OpenAL's has -z forward.
engine::Vec3 toAl(engine::Vec3 v) {
  // Rotations are applied before this flip: an unrotated forward of (0, 0, 1) becomes (0, 0, -1).
  return {v.x, v.y, -v.z};
}
}  // namespace

OpenAlBackend::OpenAlBackend(const char* deviceName) : useDefault_(deviceName == nullptr) {
  if (deviceName) deviceName_ = deviceName;
  if (!openDevice()) {
    engine::logWarning("no audio device could be opened: the game runs silent");
  }
}

OpenAlBackend::~OpenAlBackend() {
  closeDevice();
}

// On failure both handles are left null; the rest of the class takes a null context_ to mean there
// is no device.
bool OpenAlBackend::openDevice() {
  device_ = alcOpenDevice(useDefault_ ? nullptr : deviceName_.c_str());
  if (!device_) return false;
#ifdef ALC_OUTPUT_LIMITER_SOFT
  // The attribute list is key and value pairs ended by a 0.
  const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  const bool limiter = alcIsExtensionPresent(device_, "ALC_SOFT_output_limiter") == ALC_TRUE;
  context_ = alcCreateContext(device_, limiter ? attributes : nullptr);
#else
  context_ = alcCreateContext(device_, nullptr);
#endif
  if (!context_ || !alcMakeContextCurrent(context_)) {
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
    return false;
  }
  canDetectDisconnect_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;
  // Listener gain belongs to the context, so a new one needs the stored master volume applied
  // again.
  alListenerf(AL_GAIN, master_ * kMakeUpGain);
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
  engine::logInfo(std::string("audio device: ") + (name ? name : "default"));
  return true;
}

// Voices stay in the table with source 0, since source names die with the context; update() can
// then restart the looping ones.
void OpenAlBackend::closeDevice() {
  if (context_) {
    for (auto& [id, voice] : voices_)
      if (voice.source) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
        voice.source = 0;
      }
    if (!freeSources_.empty())
      alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
    freeSources_.clear();
    // Buffers go after the sources, because OpenAL refuses to delete a buffer still attached to a
    // source.
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    buffers_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    context_ = nullptr;
  }
  if (device_) alcCloseDevice(device_);
  device_ = nullptr;
}

ALuint OpenAlBackend::bufferFor(const engine::AudioClipRef& clip) {
  if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return 0;
  auto it = buffers_.find(clip.get());
  // The key is a raw address, which a new clip may reuse once the old one is freed. The expired
  // weak pointer exposes that, and the stale buffer is replaced below.
  if (it != buffers_.end() && !it->second.clip.expired()) return it->second.id;
  if (it != buffers_.end()) {
    alDeleteBuffers(1, &it->second.id);
    buffers_.erase(it);
  }
  // Samples are clamped before scaling, so 1.5 becomes 32767 instead of overflowing; 0.5 becomes
  // 16383. The format stays mono because OpenAL does not position multi-channel buffers.
  std::vector<std::int16_t> pcm(clip->samples.size());
  std::transform(clip->samples.begin(), clip->samples.end(), pcm.begin(),
                 [](float s) { return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f); });
  ALuint id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
               clip->sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    return 0;
  }
  buffers_.emplace(clip.get(), Buffer{clip, id});
  return id;
}

ALuint OpenAlBackend::takeSource(std::uint64_t forVoice) {
  // The voice being started has no source yet and would look finished; passing its id keeps it
  // from being erased while start() holds a reference to it.
  if (freeSources_.empty()) recycleFinished(forVoice);
  if (!freeSources_.empty()) {
    const ALuint id = freeSources_.back();
    freeSources_.pop_back();
    return id;
  }
  // Clears any earlier error, so the check below reflects only alGenSources.
  alGetError();
  ALuint id = 0;
  alGenSources(1, &id);
  return alGetError() == AL_NO_ERROR ? id : 0;  // out of sources: this sound is skipped
}

void OpenAlBackend::start(std::uint64_t id, Voice& voice) {
  const ALuint buffer = bufferFor(voice.clip);
  if (!buffer) return;
  if (!voice.source) voice.source = takeSource(id);
  if (!voice.source) return;
  const ALuint s = voice.source;
  // A source's buffer cannot be changed while it plays, and a replayed voice keeps its old source.
  alSourceStop(s);
  alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
  applyPlace(voice);
  alSourcef(s, AL_GAIN, std::max(voice.gain, 0.0f));
  alSourcef(s, AL_PITCH, std::clamp(voice.pitch, 0.05f, 8.0f));
  alSourcei(s, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
  alSourcePlay(s);
}

void OpenAlBackend::applyPlace(const Voice& voice) {
  const ALuint s = voice.source;
  // Recycled sources may still carry another voice's position, so an unplaced voice is explicitly
  // pinned to the listener.
  if (!voice.placed) {
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    return;
  }
  const engine::Vec3 at = toAl(voice.position);
  alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
  alSource3f(s, AL_POSITION, at.x, at.y, at.z);
  // With the clamped inverse model and rolloff 1 the gain is 12 / distance: full up to 12, half at
  // 24, and about 0.013 from 900 on.
  alSourcef(s, AL_REFERENCE_DISTANCE, kNearDistance);
  alSourcef(s, AL_MAX_DISTANCE, kFarDistance);
  alSourcef(s, AL_ROLLOFF_FACTOR, 1.0f);
}

void OpenAlBackend::place(std::uint64_t voiceId, engine::Vec3 position) {
  auto it = voices_.find(voiceId);
  if (it == voices_.end()) return;
  it->second.placed = true;
  it->second.position = position;
  if (it->second.source) applyPlace(it->second);
}

void OpenAlBackend::setListener(engine::Vec3 position, engine::Quat rotation) {
  if (!context_) return;
  const engine::Vec3 at = toAl(position);
  const engine::Vec3 forward = toAl(rotation * engine::kForward), up = toAl(rotation * engine::kUp);
  const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  alListener3f(AL_POSITION, at.x, at.y, at.z);
  alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlBackend::play(std::uint64_t voiceId, const engine::AudioClipRef& clip, float gain, float pitch,
                         bool loop) {
  Voice& voice = voices_[voiceId];
  voice.clip = clip;
  voice.gain = gain;
  voice.pitch = pitch;
  voice.loop = loop;
  // Replaying an id drops its earlier position, so place() has to come after play().
  voice.placed = false;
  if (context_) start(voiceId, voice);
}

void OpenAlBackend::stop(std::uint64_t voiceId) {
  auto it = voices_.find(voiceId);
  if (it == voices_.end()) return;
  if (it->second.source) {
    alSourceStop(it->second.source);
    alSourcei(it->second.source, AL_BUFFER, 0);
    freeSources_.push_back(it->second.source);
  }
  voices_.erase(it);
}

void OpenAlBackend::setParams(std::uint64_t voiceId, float gain, float pitch, bool loop) {
  auto it = voices_.find(voiceId);
  if (it == voices_.end()) return;
  Voice& voice = it->second;
  // Stored even without a source, so a later start() uses the latest values.
  voice.gain = gain;
  voice.pitch = pitch;
  voice.loop = loop;
  if (!voice.source) return;
  alSourcef(voice.source, AL_GAIN, std::max(gain, 0.0f));
  alSourcef(voice.source, AL_PITCH, std::clamp(pitch, 0.05f, 8.0f));
  alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::setMasterVolume(float volume) {
  master_ = std::max(volume, 0.0f);
  if (context_) alListenerf(AL_GAIN, master_ * kMakeUpGain);
}

// Voices whose one pass has ended give their source back.
void OpenAlBackend::recycleFinished(std::uint64_t keep) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    if (it->first == keep) {
      ++it;
      continue;
    }
    // A voice without a source counts as stopped: one-shots that never got one are dropped here,
    // while looping voices stay until stop().
    ALint state = AL_STOPPED;
    if (voice.source) alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED && !voice.loop) {
      if (voice.source) {
        alSourcei(voice.source, AL_BUFFER, 0);
        freeSources_.push_back(voice.source);
      }
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

bool OpenAlBackend::deviceLost() {
  if (!canDetectDisconnect_ || !device_) return false;
  ALCint connected = 1;
  alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
  return connected == 0;
}

void OpenAlBackend::update() {
  if (!context_) {
    // One-shots are forgotten while silent, so they do not play late on a reopened device.
    std::erase_if(voices_, [](const auto& entry) { return !entry.second.loop; });
    // A device that went away is tried again now and then; its looping sounds come back.
    if (!lostDevice_ || ++reopenWait_ < kReopenWaitFrames) return;
    reopenWait_ = 0;
    if (!openDevice()) return;
    engine::logInfo("audio device reopened");
    for (auto& [id, voice] : voices_)
      if (voice.loop) start(id, voice);
    return;
  }
  recycleFinished();
  if (++framesSinceCheck_ < kDisconnectCheckFrames) return;
  framesSinceCheck_ = 0;
  if (deviceLost()) {
    engine::logWarning("the audio device was lost: sound stops until it can be reopened");
    closeDevice();
    lostDevice_ = true;
  }
}

}  // namespace torreta::frontend
