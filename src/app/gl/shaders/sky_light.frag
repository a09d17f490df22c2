#version 330 core
// The fragment side of sky_light.vert.
in vec2 vCorner;
in vec3 vColor;
in float vDisc;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float disc = 1.0 - smoothstep(vDisc * 0.85, vDisc, r);
  float halo = 1.0 - min(r, 1.0);
  halo *= halo;
  fragColor = vec4(vColor * (disc + halo * halo * 0.35 * step(vDisc, 0.5)), 1.0);
}
