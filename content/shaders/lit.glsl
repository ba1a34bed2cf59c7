// Solid things in the game's light. Defines: TEXTURED, METAL, TWO_SIDED (for materials that cull nothing).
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
#ifdef METAL
  fragColor = Finish(ShadeMetal(surface) + _Emission, albedo.a);
#else
  fragColor = Finish(Shade(surface) + _Emission, albedo.a);
#endif
}
#endif
