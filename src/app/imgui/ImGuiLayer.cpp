#include "app/imgui/ImGuiLayer.h"

#include <imgui.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"

namespace torreta::frontend {
namespace {

// Latin-1 covers á é í ó ú ñ ü ¡ ¿ and the rest of Spanish, Portuguese and French; then quotes,
// dashes, the ellipsis, the euro sign, arrows and a few symbols the menus may use.
const ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x0152, 0x0153, 0x2013, 0x2026, 0x20AC, 0x20AC,
                                0x2190, 0x2193, 0x25A0, 0x25CF, 0x2605, 0x2606, 0};

// Where the system keeps DejaVu Sans (the browser build preloads it at the first place).
const char* const kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans-Bold.ttf",
};

// The font the caller prefers (the game's data folder's) first, then the system's.
std::string findFont(const std::string& preferred) {
  if (!preferred.empty() && std::filesystem::exists(preferred)) return preferred;
  for (const char* path : kFontPaths)
    if (std::filesystem::exists(path)) return path;
  return "";
}

}  // namespace

ImGuiLayer::ImGuiLayer(const std::string& preferredFont) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of ImGui's own is saved
  io.LogFilename = nullptr;
  if (const std::string path = findFont(preferredFont); !path.empty()) {
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
      ImFontConfig config;
      config.OversampleH = 2;
      config.OversampleV = 1;
      fonts_[i] = io.Fonts->AddFontFromFileTTF(path.c_str(), kSizes[i], &config, kGlyphRanges);
    }
    trueType_ = fonts_[0] != nullptr;
  }
  if (!trueType_) {
    engine::logWarning(
        "no DejaVu Sans font found (package fonts-dejavu-core): texts use ImGui's small built-in font");
    ImFont* fallback = io.Fonts->AddFontDefault();
    fonts_.fill(fallback);
  }
}

ImGuiLayer::~ImGuiLayer() {
  ImGui::DestroyContext();
}

ImDrawList& ImGuiLayer::beginFrame(int width, int height, float dt) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  ImGui::NewFrame();
  return *ImGui::GetForegroundDrawList();
}

const ImDrawData& ImGuiLayer::endFrame() {
  ImGui::Render();
  return *ImGui::GetDrawData();
}

ImFont* ImGuiLayer::fontFor(float pixels) const {
  for (std::size_t i = 0; i < kSizes.size(); ++i)
    if (pixels <= kSizes[i] * 1.15f) return fonts_[i];
  return fonts_.back();
}

}  // namespace torreta::frontend
