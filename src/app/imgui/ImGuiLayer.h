#pragma once
// Dear ImGui as a 2D drawing layer: its context and a TrueType font with the Spanish letters
// (Latin-1) at a few sizes, so that big labels stay sharp. No ImGui windows are used; the UI
// painter draws on the foreground draw list, and DrawListRenderer puts the lists on the screen.

#include <array>
#include <string>

struct ImDrawData;
struct ImDrawList;
struct ImFont;

namespace torreta::frontend {

class ImGuiLayer {
 public:
  // `preferredFont`: a DejaVu Sans file to try before the system's places ("" for none).
  explicit ImGuiLayer(const std::string& preferredFont = "");
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Starts a frame over `width` x `height` pixels; returns the list to draw on.
  ImDrawList& beginFrame(int width, int height, float dt);
  // Ends the frame; returns its draw lists.
  const ImDrawData& endFrame();
  // The loaded font that best renders text of `pixels` height.
  ImFont* fontFor(float pixels) const;
  bool hasTrueTypeFont() const { return trueType_; }

 private:
  static constexpr std::array<float, 3> kSizes{22.0f, 44.0f, 88.0f};
  std::array<ImFont*, 3> fonts_{};
  bool trueType_ = false;
};

}  // namespace torreta::frontend
