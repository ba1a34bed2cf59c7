// Bulbs and their halos, as discs that face the camera. A card's four vertices share one position; uv0 names the
// corner, and uv1 is the radius in metres and then 0 for a bulb or 1 for a halo.
#include "shaders/lib/vertex.glsl"

VARYING float vIsHalo;

#ifdef VERTEX
void main() {
  Vertex world = WorldVertex();
  vec2 corner = aUv0.xy * 2.0 - 1.0;
  // As far forward as the front of the ball that it stands for, so that its own fitting does not cut it.
  vec3 toCamera = normalize(_CameraPosition - world.position);
  world.position += (_CameraRight * corner.x + _CameraUp * corner.y + toCamera) * aUv1.x;
  Emit(world);
  vUv = corner;
  vIsHalo = aUv1.y;
}
#else
uniform vec3 _CoreColor = "#FFFFFA";
uniform vec3 _HaloColor = "#FFE9B8";
uniform float _HaloStrength = 0.8;

void main() {
  float radius = length(vUv);
  float inside = Saturate(1.0 - radius);
  float edge = radius * radius * radius;
  vec4 bulb = vec4(mix(_CoreColor, _HaloColor, edge * edge), Saturate(inside * 10.0));
  vec4 halo = vec4(_HaloColor, _HaloStrength * inside * sqrt(inside));
  vec4 color = mix(bulb, halo, vIsHalo);
  fragColor = vec4(ToScreen(color.rgb), color.a);
}
#endif
