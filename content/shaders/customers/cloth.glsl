// A customer's clothes, seen from both sides. The print shows where uv1.x is 1.
#include "shaders/customers/lib/varyings.glsl"
#include "shaders/lib/lighting.glsl"

#ifdef FRAGMENT
#include "shaders/customers/lib/prints.glsl"

uniform vec3 _ShadowTint = "#E7CBDF";

void main() {
  vec3 albedo = mix(vColor.rgb, Printed(vColor.rgb, vPlace), vUv1.x);
  Surface surface = SurfaceAt(vPosition, vNormal, albedo, vOcclusion);
  if (!gl_FrontFacing) {
    surface.normal = -surface.normal;
    surface.occlusion = 0.35;
  }
  surface.shadowTint = _ShadowTint;
  surface.gloss = 0.05;
  fragColor = Finish(Shade(surface), 1.0);
}
#endif
