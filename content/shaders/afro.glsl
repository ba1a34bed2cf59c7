// The puffs of an afro. A picture of coils frays each puff's outline into curls, and eats into the rest as the
// vertex alpha drops. Its colours are those of hair.glsl, and come from the scalp's material.
#include "shaders/lib/lighting.glsl"
#include "shaders/lib/vertex.glsl"

centroid VARYING vec3 vCrest;   // the lit colour on top of a curl
centroid VARYING vec3 vHollow;  // and between curls
centroid VARYING vec3 vGlint;
centroid VARYING vec2 vWear;    // how squarely the puff faces the camera, and how much of it is left

#ifdef VERTEX
#include "shaders/hair/dye.glsl"

uniform float _RevealObject = 1;

const vec3 kCranium = vec3(0, 0.024, -0.008);
// The share of a puff's own normal in its light. The rest is the whole afro's, which keeps it one soft mass.
const float kLumpiness = 0.42;

void main() {
  Vertex world = WorldVertex();
  Emit(world);
  vec3 outwards = Direction(_NormalToWorld * (aPosition - kCranium));
  Dye dye = DyeAt(Place(aUv1.x, 1.0 - aUv1.y, fract(aUv1.x * 9.0)), vec4(0), _Time);
  float open = smoothstep(0.0, 0.9, aOcclusion);
  Surface surface = SurfaceAt(world.position, mix(outwards, world.normal, kLumpiness), dye.body, 0.5 + 0.5 * open);
  float peak = max(dye.body.r, max(dye.body.g, dye.body.b));
  surface.shadowTint = mix(vec3(0.86, 0.6, 0.7), dye.body / max(peak, 0.001), 0.4);
  surface.rim = 0.22;
  vec3 diffuse = Diffuse(surface) * mix(0.8, 1.15, open);
  vCrest = diffuse + Rim(surface);
  vHollow = diffuse * surface.shadowTint * 0.55;
  vGlint = _LightColor * mix(dye.shine, sqrt(dye.body), 0.5) * Lobe(dot(surface.normal, HalfVector(surface)), 14.0) * open * 0.3;
  vWear = vec2(dot(world.normal, surface.view), aColor.a * _RevealObject);
}

#else
uniform sampler2D _Curls = "pictures/hair/curls.png";

const float kTiles = 2.0;

void main() {
  vec2 curl = texture(_Curls, vUv * kTiles).rg;  // height and light
  float fray = max(1.15 - vWear.x * 2.1, 1.3 - vWear.y * 1.45);
  if (curl.x < fray) discard;
  float shine = curl.y * curl.y;
  fragColor = Finish(mix(vHollow, vCrest, curl.y) + vGlint * shine * shine, 1.0);
}
#endif
