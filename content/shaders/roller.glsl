// The roller that pulls bangs: glossy plastic that blinks until they are long enough.
#include "shaders/lib/blink.glsl"
#include "shaders/lib/lighting.glsl"
#include "shaders/lib/vertex.glsl"

#ifdef VERTEX
void main() { Emit(WorldVertex()); }
#else
void main() {
  // Only the coloured parts blink, so that its white ends and dark outline keep its shape readable.
  float high = max(vColor.r, max(vColor.g, vColor.b)), low = min(vColor.r, min(vColor.g, vColor.b));
  vec3 lit = Blinking(_BlinkingColorIndex > 0.5 ? vec3(0.1, 0.9, 0.1) : vColor.rgb, _Time);
  vec3 albedo = mix(vColor.rgb, lit, smoothstep(0.35, 0.55, high - low));
  Surface surface = SurfaceAt(vPosition, vNormal, albedo, vOcclusion);
  surface.shadowTint = mix(vec3(0.9), albedo, 0.3);
  surface.gloss = 0.3;
  surface.sharpness = 55.0;
  fragColor = Finish(Shade(surface), 1.0);
}
#endif
