/*
 * Gives the drawing code a mesh and its place, and for a skinned mesh also joint matrices and
 * vertices moved by blend shapes. Both are worked out from the shared mesh into buffers of this
 * renderer, so drawing leaves that mesh unchanged. Joints are computed on each call, while the
 * blended copy is kept until the weights or the source change.
 */
#include "platform/render/mesh_renderer.hpp"

namespace tresses {
namespace {

// Starts from the resting vertices, so weights do not pile up over calls. An offset of 0.2 at
// weight 0.5 moves a vertex by 0.1.
void Blend(const MeshData& rest, std::span<const float> weights, MeshData& blended) {
  blended.positions = rest.positions;
  blended.normals = rest.normals;
  for (size_t i = 0; i < std::min(weights.size(), rest.blendShapes.size()); ++i) {
    if (weights[i] == 0) continue;
    for (const BlendShape::Offset& offset : rest.blendShapes[i].offsets) {
      blended.positions[offset.vertex] += offset.position * weights[i];
      if (!blended.normals.empty()) blended.normals[offset.vertex] += offset.normal * weights[i];
    }
  }
}

}  // namespace

REGISTER_TYPE(MeshRenderer);
REGISTER_TYPE(SkinnedMeshRenderer);

Mesh& MeshRenderer::OwnMesh() {
  // A mesh assigned since the last call differs from `_ownMesh` and is copied in its turn;
  // otherwise the same copy comes back with its edits.
  if (!mesh || mesh.Get() != _ownMesh.Get()) {
    mesh = mesh ? Asset<Mesh>::Create(mesh->name, mesh->Data()) : Asset<Mesh>::Create();
    _ownMesh = *mesh;
  }
  return *mesh;
}

Geometry MeshRenderer::GeometryFor(const Camera&) { return {mesh.Get(), Owner().LocalToWorld()}; }

float SkinnedMeshRenderer::BlendShapeWeight(size_t index) const {
  return index < blendShapeWeights.size() ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(size_t index, float weight) {
  constexpr size_t kMostShapes = 256;  // catches a negative index before it asks for all memory
  if (index >= kMostShapes) Fail("{} has no blend shape {}", Owner().Path(), index);
  // Shapes skipped over get 0: setting index 3 in an empty list makes it four long.
  if (index >= blendShapeWeights.size()) blendShapeWeights.resize(index + 1);
  blendShapeWeights[index] = weight;
}

size_t SkinnedMeshRenderer::BlendShapeIndex(std::string_view name) const {
  const std::vector<BlendShape>& shapes = mesh->Data().blendShapes;
  for (size_t i = 0; i < shapes.size(); ++i) {
    if (shapes[i].name == name) return i;
  }
  Fail("{} has no blend shape {}", Owner().Path(), name);
}

Geometry SkinnedMeshRenderer::GeometryFor(const Camera& camera) {
  Geometry geometry = MeshRenderer::GeometryFor(camera);
  if (!mesh) return geometry;
  geometry.joints = PoseJoints();
  geometry.shape = BlendShapes();
  return geometry;
}

std::span<const Mat4> SkinnedMeshRenderer::PoseJoints() {
  const std::vector<Mat4>& bindPoses = mesh->Data().bindPoses;
  if (!bones.empty() && bones.size() != bindPoses.size())
    Fail("there are {} bones for the mesh's {} joints", bones.size(), bindPoses.size());
  _joints.resize(bones.size());
  // The bind pose takes a vertex into the joint's space, and the bone takes it from there into the
  // world.
  for (size_t i = 0; i < bones.size(); ++i) _joints[i] = bones[i]->LocalToWorld() * bindPoses[i];
  return _joints;
}

const Mesh* SkinnedMeshRenderer::BlendShapes() {
  if (mesh->Data().blendShapes.empty()) return nullptr;
  const bool sameSource = _shapeSource == mesh->GetHandle() && _shapeSourceVersion == mesh->Version();
  if (!sameSource || _shapeWeights != blendShapeWeights) {
    // `Blend` indexes by the offsets' vertex numbers without a check, so a new or edited source is
    // validated first; new weights alone need no such test.
    if (!sameSource) mesh->Data().Validate();
    Blend(mesh->Data(), blendShapeWeights, _shape.Edit());
    _shapeWeights = blendShapeWeights;
    _shapeSource = mesh->GetHandle();
    _shapeSourceVersion = mesh->Version();
  }
  return &_shape;
}

}  // namespace tresses
