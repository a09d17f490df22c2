#version 330 core
// Dear ImGui's draw lists: vertices in pixels (top left, y down) at the depth uDepth, coloured
// and textured (the font atlas, whose white texel draws plain shapes).
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
uniform float uDepth;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, uDepth, 1.0);
}
