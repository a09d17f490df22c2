#pragma once
// Saving the frame just drawn (the back buffer, before the swap) as a PNG file.

#include <string>

namespace torreta::frontend {

// False, with a log line naming the file, when the picture cannot be written.
bool saveScreenshot(const std::string& path, int width, int height);

}  // namespace torreta::frontend
