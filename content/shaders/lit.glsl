// Solid things in the game's light. Defines: TEXTURED, TWO_SIDED (for materials that cull nothing). _Metal 1 shades
// polished metal: a property rather than a define, so that metal shares the program of what is not.
#include "shaders/lib/albedo.glsl"
#include "shaders/lib/lighting.glsl"

#ifdef VERTEX
void main() { Emit(WorldVertex()); }
#else
uniform vec3 _ShadowTint = "#E7CBDF";
uniform float _Wrap = 0.45;
uniform float _Gloss = 0.03;
uniform float _Sharpness = 16;
uniform float _Rim = 0.3;
uniform vec3 _Emission = "#000000";
uniform float _Metal = 0;

void main() {
  vec4 albedo = Albedo();
  Surface surface = SurfaceAt(vPosition, vNormal, albedo.rgb, vOcclusion);
#ifdef TWO_SIDED
  if (!gl_FrontFacing) surface.normal = -surface.normal;
#endif
  surface.shadowTint = _ShadowTint;
  surface.wrap = _Wrap;
  surface.gloss = _Gloss;
  surface.sharpness = _Sharpness;
  surface.rim = _Rim;
  if (_Metal > 0.5) fragColor = Finish(ShadeMetal(surface) + _Emission, albedo.a);
  else fragColor = Finish(Shade(surface) + _Emission, albedo.a);
}
#endif
