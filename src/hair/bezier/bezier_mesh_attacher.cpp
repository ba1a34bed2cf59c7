/*
 * Hands the drawn part of a path to a mesh creator, which builds a tube round it or moves the
 * vertices it has. NewMesh makes that creator and the scaled cross-section, so it must run before
 * Build or MoveVertices.
 */
#include "hair/bezier/bezier_mesh_attacher.hpp"

namespace tresses {

REGISTER_TYPE(HairStrandGeometryConfig);
REGISTER_TYPE(BezierMeshAttacher);

void BezierMeshAttacher::UpdatePercentageDrawn(float percentage) {
  _precentDrawn = percentage;
  // A tube that was never enabled has nothing to rebuild, and will start from this share.
  if (!_meshCreator || std::abs(_precentDrawn - _peviousDrawnState) <= _remeshTreshold) return;
  // Stored only on a rebuild, so small steps add up: at a threshold of 0.005, steps of 0.002
  // rebuild on the third.
  _peviousDrawnState = _precentDrawn;
  Resample();
  Rebuild();
}

void BezierMeshAttacher::OnEnabled() {
  _peviousDrawnState = _precentDrawn;
  ResetMesh();
}

Asset<Mesh> BezierMeshAttacher::NewMesh() {
  // A copy is scaled, which leaves the config's own points alone.
  _edgeLoop = _config->vertices;
  for (Vec3& point : _edgeLoop) point *= thickness;
  _meshCreator.emplace(static_cast<int>(ReturnPathPoints().size()), Owner());
  const Asset<Mesh>& mesh = _meshCreator->GetMesh();
  if (_meshCollider) _meshCollider->mesh = mesh;
  return mesh;
}

void BezierMeshAttacher::Build() {
  _meshCreator->ClearMesh();
  _meshCreator->GenerateMeshOnCurve(DrawnPoints(), _edgeLoop, taperCurve, animationCurve, _animateThickness);
  _meshCreator->GetMesh();
}

void BezierMeshAttacher::MoveVertices() {
  _meshCreator->UpdateMeshShape(DrawnPoints(), taperCurve, animationCurve, _animateThickness);
  _meshCreator->GetMesh();
}

}  // namespace tresses
