#version 330 core
// Soft shadows: a dark round spot laid flat on the land for each copy (centre, radius,
// darkness), blended over what is drawn.
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreRadius;
layout(location = 2) in float aDarkness;
uniform mat4 uViewProj;
out vec2 vCorner;
out float vDarkness;
void main() {
  vec3 world = aCentreRadius.xyz + vec3(aCorner.x, 0.0, aCorner.y) * aCentreRadius.w;
  vCorner = aCorner;
  vDarkness = aDarkness;
  gl_Position = uViewProj * vec4(world, 1.0);
}
