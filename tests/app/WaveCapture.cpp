/*
 * Makes OpenAL Soft write its mix to a WAV file and turns that file back into floats for the
 * tests. The constructor makes a directory, writes a configuration naming the output file, and
 * points the environment at it. From then on the two sides share only the file: samples() reads it
 * afresh on each call, and peak() measures a time window of the result.
 */
#include "app/WaveCapture.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/ChildProcess.h"

namespace app_tests {
namespace {

// The copy allows any offset, aligned or not. Callers check the bounds first.
std::uint32_t u32(const std::string& d, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, d.data() + at, 4);
  return v;
}
std::uint16_t u16(const std::string& d, std::size_t at) {
  std::uint16_t v = 0;
  std::memcpy(&v, d.data() + at, 2);
  return v;
}

}  // namespace

WaveCapture::WaveCapture() {
  char pattern[] = "/tmp/torreta-openal-XXXXXX";
  dir_ = mkdtemp(pattern) ? pattern : "/tmp";
  file_ = dir_ + "/out.wav";
  const std::string conf = dir_ + "/alsoft.conf";
  std::ofstream(conf) << "[general]\nchannels = stereo\nsample-type = int16\nfrequency = 22050\n"
                      << "[wave]\nfile = " << file_ << "\n";
  setenv("ALSOFT_DRIVERS", "wave", 1);
  setenv("ALSOFT_CONF", conf.c_str(), 1);
}

WaveCapture::~WaveCapture() {
  // The shared /tmp, used when no private directory could be made, must never be deleted.
  if (dir_ != "/tmp") std::filesystem::remove_all(dir_);
}

const WaveCapture& WaveCapture::instance() {
  static const WaveCapture capture;
  return capture;
}

std::vector<float> WaveCapture::samples() const {
  const std::string data = readFile(file_);
  std::vector<float> out;
  if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0) return out;
  int bits = 16;
  for (std::size_t at = 12; at + 8 <= data.size();) {
    const std::string id = data.substr(at, 4);
    std::size_t size = u32(data, at + 4);
    const std::size_t body = at + 8;
    // The bit depth lies 14 bytes into the format chunk. It has to be read before the data chunk,
    // where the walk ends.
    if (id == "fmt " && body + 16 <= data.size()) bits = u16(data, body + 14);
    if (id == "data") {
      // A file still being written may not have its length filled in yet.
      if (size == 0 || body + size > data.size()) size = data.size() - body;
      const std::size_t bytes = static_cast<std::size_t>(bits / 8);
      // Widths other than 16 bits give an empty result, and an odd last byte is dropped. 0x8000
      // becomes -1.0.
      for (std::size_t i = body; bytes == 2 && i + 2 <= body + size; i += 2)
        out.push_back(static_cast<float>(static_cast<std::int16_t>(u16(data, i))) / 32768.0f);
      return out;
    }
    // RIFF pads chunks to even lengths, so a 5-byte body is stepped over as 6.
    at = body + size + (size & 1);
  }
  return out;
}

float peak(const std::vector<float>& samples, int rate, int channels, double from, double to) {
  // Truncating to whole frames before multiplying keeps the window on a frame's first channel: 0.5
  // s at 22050 Hz stereo starts at index 22050.
  const auto begin =
      std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, from) * rate) * channels);
  const auto end = std::min(samples.size(), static_cast<std::size_t>(std::max(0.0, to) * rate) * channels);
  float most = 0;
  for (std::size_t i = begin; i < end; ++i) most = std::max(most, std::abs(samples[i]));
  return most;
}

}  // namespace app_tests
