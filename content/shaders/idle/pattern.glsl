// Wallpapers, floors and pavements: the vertex colour, printed with a second one. The pattern is projected along the
// model's axes, so a mesh needs no mapping: uv0 and uv1.x hold the ink (linear), and uv1.y one repeat in metres.
// Defines: one of the patterns below, WORN for stains and ROUND for curved surfaces.
#include "shaders/lib/lighting.glsl"
#include "shaders/lib/vertex.glsl"

VARYING vec2 vMetres;
centroid VARYING vec3 vLight;
flat VARYING vec4 vInk;

#ifdef VERTEX
void main() {
  Vertex world = WorldVertex();
  Emit(world);
#ifdef ROUND
  // One slanted plane, about square to the cameras: switching between axes would smear the print on a ball.
  vMetres = vec2(dot(aPosition, vec3(0.91, 0.0, 0.41)), dot(aPosition, vec3(0.24, 0.81, -0.54)));
#else
  vec3 facing = abs(aNormal);
  vMetres = facing.y > 0.7 ? aPosition.xz : facing.x > facing.z ? aPosition.zy : aPosition.xy;
#endif
  vInk = vec4(aUv0.xy, aUv1);
  vLight = Diffuse(SurfaceAt(world.position, world.normal, vec3(1.0), aOcclusion));
}
#else
float pixel;  // its width in repeats

// How much of this pixel lies where a signed distance is negative.
float Within(float distance) { return Saturate(0.5 - distance / pixel); }
float FromWhole(float value) { return abs(fract(value + 0.5) - 0.5); }
float Random(vec2 cell) { return fract(dot(cell, vec2(0.7549, 0.5698)) * (3.0 + fract(cell.x * 0.37 + cell.y * 0.71))); }
vec2 Staggered(vec2 point) { return point + vec2(0.5 * floor(point.y), 0.0); }
vec2 Diagonal(vec2 point) { return vec2(point.x + point.y, point.x - point.y) * 0.7071; }

// The share of ink. Below 0 it moves the colour away from the ink's, which varies boards and bricks both ways.
float Ink(vec2 point) {
#if defined(STRIPES)
  return Within(FromWhole(point.x) - 0.25);
#elif defined(CHECKS)
  point = Diagonal(point);
  return abs(Within(FromWhole(point.x) - 0.25) - Within(FromWhole(point.y) - 0.25));
#elif defined(PLANKS)
  float along = 0.2 * point.y + 0.37 * floor(point.x);
  float seam = Within(min(FromWhole(point.x), 5.0 * FromWhole(along)) - 0.025);
  return mix(0.55 * Random(floor(vec2(point.x, along))) - 0.1, 1.0, seam);
#elif defined(BRICKS)
  point = Staggered(point * vec2(1.0, 2.4));
  float mortar = Within(min(FromWhole(point.x), FromWhole(point.y) / 2.4) - 0.024);
  return mix(0.3 * Random(floor(point)) - 0.08, 1.0, mortar);
#elif defined(SLABS)
  return mix(0.35 * Random(floor(point)), 1.0, Within(min(FromWhole(point.x), FromWhole(point.y)) - 0.02));
#elif defined(DOTS)
  return Within(length(fract(Diagonal(point)) - 0.5) - 0.17);
#elif defined(HEARTS)
  point = fract(Staggered(point)) - 0.5;
  return Within(0.7 * (length(vec2(point.x, 1.2 * point.y - 0.75 * sqrt(0.3 * abs(point.x)) + 0.1)) - 0.25));
#elif defined(TRELLIS)
  point = Diagonal(point * vec2(1.3, 0.85));
  return Within(min(min(FromWhole(point.x), FromWhole(point.y)) - 0.03, length(fract(point) - 0.5) - 0.07));
#elif defined(CHEVRONS)
  return Within(0.7 * (FromWhole(point.y + FromWhole(point.x)) - 0.25));
#elif defined(WAVES)
  return Within(FromWhole(point.y + 0.14 * sin(point.x * 5.0 + floor(point.y + 0.5))) - 0.13);
#elif defined(SCALES)
  point = fract(Staggered(point * vec2(1.0, 2.0))) - vec2(0.5, 0.0);
  float radius = length(point * vec2(1.0, 0.5));
  return max(Within(abs(radius - 0.48) - 0.025), radius < 0.48 ? 0.5 * radius : 0.0);
#elif defined(SPECKLES)
  point = Staggered(point);
  float chance = Random(floor(point));
  return Within(length(fract(point) - 0.3 - 0.4 * fract(chance * vec2(7.0, 13.0))) - 0.06 - 0.2 * chance);
#endif
}

// Blotches with a darker tide line, as damp leaves them.
vec3 Stains(vec2 metres) {
  vec2 ripple = sin(metres.yx * vec2(2.3, 1.9) + 1.3 * sin(metres * vec2(3.1, 2.7) + 1.0));
  float damp = ripple.x * ripple.y + 0.08 * sin(metres.x * 17.0) * sin(metres.y * 13.0);
  float stain = smoothstep(0.52, 0.58, damp) * (1.0 - 0.5 * smoothstep(0.58, 0.8, damp)) + 0.35 * damp;
  return mix(vec3(1.0), vec3(0.8, 0.75, 0.7), stain);
}

void main() {
  vec2 point = vMetres / vInk.w;
  pixel = 0.7 * length(fwidth(point)) + 1e-5;
  vec3 color = max(mix(vColor.rgb, vInk.rgb, Ink(point)), 0.0);
#ifdef WORN
  color *= Stains(vMetres);
#endif
  fragColor = Finish(color * vLight, 1.0);
}
#endif
