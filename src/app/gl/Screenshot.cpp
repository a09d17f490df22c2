/*
 * Reads the back buffer into memory, turns its rows over and writes it as an opaque PNG through
 * stb_image_write.
 */
#include "app/gl/Screenshot.h"

#include <stb_image_write.h>

#include <cstdint>
#include <vector>

#include "app/gl/Gl.h"
#include "platform/core/Log.h"

namespace torreta::frontend {

bool saveScreenshot(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
  // Rows come with no padding between them, so `rowBytes` is the exact stride for the flip and for
  // the PNG writer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom-up; a PNG's top-down. The picture is opaque whatever the alpha left.
  std::vector<std::uint8_t> image(pixels.size());
  for (int y = 0; y < height; ++y) {
    // With a height of 720, row 0 of the picture is read from GL's row 719 and row 719 from GL's
    // row 0.
    const std::uint8_t* from = &pixels[static_cast<std::size_t>(height - 1 - y) * rowBytes];
    std::uint8_t* to = &image[static_cast<std::size_t>(y) * rowBytes];
    for (std::size_t i = 0; i < rowBytes; i += 4) {
      to[i] = from[i];
      to[i + 1] = from[i + 1];
      to[i + 2] = from[i + 2];
      to[i + 3] = 255;
    }
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, image.data(), static_cast<int>(rowBytes))) {
    engine::logError("cannot write the screenshot " + path);
    return false;
  }
  engine::logInfo("screenshot saved: " + path);
  return true;
}

}  // namespace torreta::frontend
