#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A mono clip: samples in -1..1 at `sampleRate` samples per second. Clips are immutable once
// made and shared between sources by AudioClipRef; the OpenAL back end uploads each distinct
// clip once.
struct AudioClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<float> samples;
  // Seconds at pitch 1.
  float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
