// The mesh's attributes, and their way into the world. A plain vertex stage is `Emit(WorldVertex());`.
#include "shaders/lib/common.glsl"

VARYING vec3 vPosition;  // these three are in the world
VARYING vec3 vNormal;
VARYING vec3 vTangent;
// At the edge of a thin triangle the pixel's centre lies outside it, where values would overshoot.
centroid VARYING vec4 vColor;
centroid VARYING float vOcclusion;
centroid VARYING vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;       // linear; white if the mesh has none
layout(location = 4) in float aOcclusion;  // 1 is open, as is a mesh without any
layout(location = 5) in vec3 aUv0;
layout(location = 6) in vec2 aUv1;
layout(location = 7) in vec2 aUv2;
layout(location = 8) in vec3 aUv7;

uniform mat4 _WorldToClip;
uniform mat4 _ObjectToWorld;
uniform mat3 _NormalToWorld;

struct Vertex {
  vec3 position;
  vec3 normal;
  vec3 tangent;
};

// Unlike `normalize` it takes the zero vector, which is what an object scaled to nothing has for normals.
vec3 Direction(vec3 vector) { return vector * inversesqrt(max(dot(vector, vector), 1e-20)); }

#ifdef SKINNED
layout(location = 9) in vec4 aJoints;
layout(location = 10) in vec4 aWeights;
uniform mat3x4 _Joints[MOST_JOINTS];  // the rows of each joint's matrix

Vertex ToWorld(Vertex local) {
  mat3x4 skin = _Joints[int(aJoints.x)] * aWeights.x + _Joints[int(aJoints.y)] * aWeights.y +
                _Joints[int(aJoints.z)] * aWeights.z + _Joints[int(aJoints.w)] * aWeights.w;
  return Vertex(vec4(local.position, 1.0) * skin, Direction(vec4(local.normal, 0.0) * skin),
                Direction(vec4(local.tangent, 0.0) * skin));
}
#else
Vertex ToWorld(Vertex local) {
  return Vertex((_ObjectToWorld * vec4(local.position, 1.0)).xyz, Direction(_NormalToWorld * local.normal),
                Direction(mat3(_ObjectToWorld) * local.tangent));
}
#endif

Vertex LocalVertex() { return Vertex(aPosition, aNormal, aTangent.xyz); }
Vertex WorldVertex() { return ToWorld(LocalVertex()); }

// Places the vertex and fills in the values above. Those that the fragment stage ignores cost nothing.
void Emit(Vertex world) {
  vPosition = world.position;
  vNormal = world.normal;
  vTangent = world.tangent;
  vColor = aColor;
  vOcclusion = aOcclusion;
  vUv = aUv0.xy;
  gl_Position = _WorldToClip * vec4(world.position, 1.0);
}
#endif
