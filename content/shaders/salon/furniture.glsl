// Glossy furniture. It fills much of the screen and is finely enough cut, so all but the highlight is lit at the
// vertices.
#include "shaders/lib/lighting.glsl"
#include "shaders/lib/vertex.glsl"

centroid VARYING vec3 vLight;
VARYING vec3 vHalfVector;

#ifdef VERTEX
uniform float _Rim = 0.22;

void main() {
  Vertex world = WorldVertex();
  Emit(world);
  Surface surface = SurfaceAt(world.position, world.normal, aColor.rgb, aOcclusion);
  surface.rim = _Rim;
  vLight = Diffuse(surface) + Rim(surface);
  vHalfVector = HalfVector(surface);
}
#else
uniform float _Gloss = 0.3;
uniform float _Sharpness = 55;

void main() {
  float highlight = _Gloss * vOcclusion * Lobe(dot(normalize(vNormal), vHalfVector), _Sharpness);
  fragColor = Finish(vLight + highlight, 1.0);
}
#endif
