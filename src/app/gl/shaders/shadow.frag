#version 330 core
// The fragment side of shadow.vert.
in vec2 vCorner;
in float vDarkness;
uniform float uStrength;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float alpha = uStrength * vDarkness * (1.0 - smoothstep(0.45, 1.0, r));
  if (alpha <= 0.003) discard;
  fragColor = vec4(0.0, 0.0, 0.0, alpha);
}
