// Walls, floor and ceiling: a painted colour under the baked light map, which uv0 addresses.
// _Pattern: 0 plain, 1 stripes (uv1.x counts their repeats) or 2 tiles (uv1 counts them). A property rather than a
// define, so that all rooms share one program.
#include "shaders/lib/lighting.glsl"
#include "shaders/lib/vertex.glsl"

VARYING vec2 vPattern;

#ifdef VERTEX
void main() {
  Emit(WorldVertex());
  vPattern = aUv1;
}
#else
uniform sampler2D _LightMap;
uniform vec3 _Color = "#FFFFFF";
uniform float _Pattern = 0;
uniform vec3 _PatternColor = "#FFFFFF";
uniform float _StripeWidth = 0.5;  // as a share of one repeat

// The light that white stands for in the map, as art/models/studio/baking/light_map.py writes it.
const float kBrightestLight = 1.6;

// How much of this pixel lies on stripes that are centred on the whole numbers. Far away they fade to their mean.
float Stripes(float along, float width) {
  float pixel = fwidth(along) + 1e-5;
  float fromCentre = abs(fract(along + 0.5) - 0.5);
  return mix(Saturate((0.5 * width - fromCentre) / pixel + 0.5), width, Saturate(3.0 * pixel - 0.5));
}

float Pattern() {
  if (_Pattern == 1.0) return Stripes(vPattern.x, _StripeWidth);
  if (_Pattern == 2.0) {
    float rows = Stripes(0.5 * vPattern.x, 0.5), columns = Stripes(0.5 * vPattern.y, 0.5);
    return rows + columns - 2.0 * rows * columns;
  }
  return 0.0;
}

void main() {
  // The map is smooth and its charts lie close together, so it is never read at a smaller size.
  vec3 light = ToLinear(textureLod(_LightMap, vUv, 0.0).rgb) * kBrightestLight;
  fragColor = Finish(vColor.rgb * mix(_Color, _PatternColor, Pattern()) * light, 1.0);
}
#endif
