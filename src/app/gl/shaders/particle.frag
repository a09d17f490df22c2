#version 330 core
// The fragment side of particle.vert.
in vec2 vCorner;
in vec4 vColor;
in float vKind;
in float vSeed;
out vec4 fragColor;
void main() {
  float alpha;
  vec3 rgb = vColor.rgb;
  if (vKind > 1.5) {
    float across = 1.0 - abs(vCorner.x);
    float ends = 1.0 - smoothstep(0.5, 1.0, abs(vCorner.y));
    alpha = vColor.a * across * sqrt(across) * ends;
    rgb = mix(rgb, vec3(1.0), across * across * 0.6);
  } else {
    float r = length(vCorner);
    float lump = 0.14 * sin(vCorner.x * 5.0 + vSeed * 31.0) * sin(vCorner.y * 4.0 + vSeed * 17.0);
    alpha = vColor.a * (1.0 - smoothstep(0.25 + lump, 1.0 + lump, r));
    rgb *= vKind > 0.5 ? 1.25 - 0.5 * r : 1.1 - 0.35 * r;
  }
  if (alpha <= 0.003) discard;
  fragColor = vec4(rgb * alpha, vKind > 0.5 ? 0.0 : alpha);
}
