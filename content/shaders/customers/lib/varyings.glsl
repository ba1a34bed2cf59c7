// The vertex stage of face and cloth, which both read a second pair of coordinates.
#include "shaders/lib/vertex.glsl"

// Unlike vUv this is not taken at the centroid, which would spoil its derivatives along the edges of triangles.
VARYING vec2 vPlace;
VARYING vec2 vUv1;

#ifdef VERTEX
void main() {
  Emit(WorldVertex());
  vPlace = aUv0.xy;
  vUv1 = aUv1;
}
#endif
