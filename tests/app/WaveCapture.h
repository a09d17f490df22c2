#pragma once
// OpenAL Soft's wave-file output for the audio tests: a private configuration that sends the
// mix to a WAV file (16-bit stereo at 22050 Hz), and a reader for that file. OpenAL Soft reads
// its configuration once per process, so every test of a process shares one capture file,
// rewritten each time a device is opened.

#include <string>
#include <vector>

namespace app_tests {

class WaveCapture {
 public:
  // Sets ALSOFT_DRIVERS and ALSOFT_CONF for this process (before OpenAL's first use).
  static const WaveCapture& instance();
  ~WaveCapture();
  const std::string& file() const { return file_; }
  int sampleRate() const { return 22050; }
  // The captured samples (channels interleaved, -1..1); empty when there is no file.
  std::vector<float> samples() const;
  int channels() const { return 2; }

 private:
  WaveCapture();
  std::string dir_;
  std::string file_;
};

// Largest absolute sample in [from, to) seconds of a capture.
float peak(const std::vector<float>& samples, int rate, int channels, double from, double to);

}  // namespace app_tests
