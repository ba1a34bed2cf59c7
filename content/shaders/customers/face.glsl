// A customer's face. Its features are drawn from distances, so they are crisp at any size and can move.
#include "shaders/customers/lib/varyings.glsl"
#include "shaders/lib/lighting.glsl"

#ifdef FRAGMENT
#include "shaders/customers/lib/features.glsl"

void main() {
  vec3 skin = vColor.rgb;
  vec4 bright = PaintFace(vPlace, vUv1, skin);

  // The same numbers as materials/customers/skin.json, so that face and neck match.
  Surface surface = SurfaceAt(vPosition, vNormal, skin, vOcclusion);
  surface.shadowTint = vec3(0.965, 0.578, 0.558);
  surface.wrap = 0.55;
  surface.gloss = 0.06;
  surface.sharpness = 28.0;
  // Lashes and brows stay matt.
  float bare = Saturate(skin.r / vColor.r);
  surface.gloss *= bare;
  surface.rim = 0.22 * bare;

  // Eyes and teeth are nearly unlit, which keeps them bright on the shaded side.
  fragColor = Finish(mix(Shade(surface), bright.rgb * (0.8 + 0.2 * KeyLight(surface)), bright.a), 1.0);
}
#endif
