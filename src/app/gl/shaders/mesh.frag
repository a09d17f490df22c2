#version 330 core
// The fragment side of mesh.vert.
in vec4 vColor;
in vec3 vLight;
in vec3 vFog;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec2 uOffset;
uniform vec2 uScale;
out vec4 fragColor;
void main() {
#ifdef SILHOUETTE
  fragColor = uColor;
#else
  vec4 base = vColor * uColor;
#ifdef TEXTURED
  base *= texture(uTexture, vUv * uScale + uOffset);
#endif
  fragColor = vec4(base.rgb * vLight + vFog, base.a);
#endif
}
