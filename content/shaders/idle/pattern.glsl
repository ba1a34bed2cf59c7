// Wallpapers, floors and pavements: the vertex colour, printed with a second one. The pattern is projected along the
// model's axes, so a mesh needs no mapping: uv0 and uv1.x hold the ink (linear), and uv1.y one repeat in metres.
// Properties: _Pattern numbers the print, as in Ink below; _Worn 1 adds stains and _Round 1 suits curved surfaces.
// They are properties rather than defines so that all patterns share one program, as each program costs the driver
// memory.
#include "shaders/lib/lighting.glsl"
#include "shaders/lib/vertex.glsl"

VARYING vec2 vMetres;
centroid VARYING vec3 vLight;
flat VARYING vec4 vInk;

#ifdef VERTEX
uniform float _Round = 0;

void main() {
  Vertex world = WorldVertex();
  Emit(world);
  if (_Round > 0.5) {
    // One slanted plane, about square to the cameras: switching between axes would smear the print on a ball.
    vMetres = vec2(dot(aPosition, vec3(0.91, 0.0, 0.41)), dot(aPosition, vec3(0.24, 0.81, -0.54)));
  } else {
    vec3 facing = abs(aNormal);
    vMetres = facing.y > 0.7 ? aPosition.xz : facing.x > facing.z ? aPosition.zy : aPosition.xy;
  }
  vInk = vec4(aUv0.xy, aUv1);
  vLight = Diffuse(SurfaceAt(world.position, world.normal, vec3(1.0), aOcclusion));
}
#else
uniform float _Pattern = 0;
uniform float _Worn = 0;

float pixel;  // its width in repeats

// How much of this pixel lies where a signed distance is negative.
float Within(float distance) { return Saturate(0.5 - distance / pixel); }
float FromWhole(float value) { return abs(fract(value + 0.5) - 0.5); }
float Random(vec2 cell) { return fract(dot(cell, vec2(0.7549, 0.5698)) * (3.0 + fract(cell.x * 0.37 + cell.y * 0.71))); }
vec2 Staggered(vec2 point) { return point + vec2(0.5 * floor(point.y), 0.0); }
vec2 Diagonal(vec2 point) { return vec2(point.x + point.y, point.x - point.y) * 0.7071; }

// The share of ink. Below 0 it moves the colour away from the ink's, which varies boards and bricks both ways.
// _Pattern: 0 stripes, 1 checks, 2 planks, 3 bricks, 4 slabs, 5 dots, 6 hearts, 7 trellis, 8 chevrons, 9 waves,
// 10 scales, 11 speckles.
float Ink(vec2 point) {
  switch (int(_Pattern)) {
    case 0: return Within(FromWhole(point.x) - 0.25);
    case 1:
      point = Diagonal(point);
      return abs(Within(FromWhole(point.x) - 0.25) - Within(FromWhole(point.y) - 0.25));
    case 2: {
      float along = 0.2 * point.y + 0.37 * floor(point.x);
      float seam = Within(min(FromWhole(point.x), 5.0 * FromWhole(along)) - 0.025);
      return mix(0.55 * Random(floor(vec2(point.x, along))) - 0.1, 1.0, seam);
    }
    case 3: {
      point = Staggered(point * vec2(1.0, 2.4));
      float mortar = Within(min(FromWhole(point.x), FromWhole(point.y) / 2.4) - 0.024);
      return mix(0.3 * Random(floor(point)) - 0.08, 1.0, mortar);
    }
    case 4: return mix(0.35 * Random(floor(point)), 1.0, Within(min(FromWhole(point.x), FromWhole(point.y)) - 0.02));
    case 5: return Within(length(fract(Diagonal(point)) - 0.5) - 0.17);
    case 6:
      point = fract(Staggered(point)) - 0.5;
      return Within(0.7 * (length(vec2(point.x, 1.2 * point.y - 0.75 * sqrt(0.3 * abs(point.x)) + 0.1)) - 0.25));
    case 7:
      point = Diagonal(point * vec2(1.3, 0.85));
      return Within(min(min(FromWhole(point.x), FromWhole(point.y)) - 0.03, length(fract(point) - 0.5) - 0.07));
    case 8: return Within(0.7 * (FromWhole(point.y + FromWhole(point.x)) - 0.25));
    case 9: return Within(FromWhole(point.y + 0.14 * sin(point.x * 5.0 + floor(point.y + 0.5))) - 0.13);
    case 10: {
      point = fract(Staggered(point * vec2(1.0, 2.0))) - vec2(0.5, 0.0);
      float radius = length(point * vec2(1.0, 0.5));
      return max(Within(abs(radius - 0.48) - 0.025), radius < 0.48 ? 0.5 * radius : 0.0);
    }
    case 11: {
      point = Staggered(point);
      float chance = Random(floor(point));
      return Within(length(fract(point) - 0.3 - 0.4 * fract(chance * vec2(7.0, 13.0))) - 0.06 - 0.2 * chance);
    }
  }
  return 0.0;  // a number that names no pattern prints nothing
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
  if (_Worn > 0.5) color *= Stains(vMetres);
  fragColor = Finish(color * vLight, 1.0);
}
#endif
