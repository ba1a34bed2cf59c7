/*
 * Keeps a mesh in step with the path beside it. ResetMesh samples the path, hands a new mesh to
 * the renderer, builds it and subscribes to path changes. From then on FollowPath samples again at
 * each change and chooses between moving the vertices and a full build. The derived class supplies
 * the drawn share, the mesh and both ways of filling it.
 */
#include "hair/bezier/path_mesh.hpp"

#include <utility>

namespace tresses {

// This is not the square of the length: steps of 1 and 2 give 5, not 9. Fewer than two points give
// 0.
float PathMesh::SqrLength() const {
  float sum = 0;
  for (size_t i = 1; i < _pathPoints.size(); ++i)
    sum += tresses::SqrLength(_pathPoints[i].pos - _pathPoints[i - 1].pos);
  return sum;
}

void PathMesh::ResetMesh() {
  _pathController = Owner().Require<BezierPathController>();
  _meshCollider = Owner().Get<MeshCollider>();
  Resample();
  _mesh = NewMesh();
  Owner().Require<MeshRenderer>().mesh = _mesh;
  Rebuild();
  // Removing first leaves a single subscription, however often the mesh is reset.
  _pathController->OnPathChanged.Remove(this, &PathMesh::FollowPath);
  _pathController->OnPathChanged.Add(this, &PathMesh::FollowPath);
}

void PathMesh::Check(const Checker& check) const {
  check.That(segmentResulotion >= BezierMath::kLeastResolution, "segmentResulotion", "must be at least 2");
  check.That(Owner().Get<BezierPathController>() && Owner().Get<MeshRenderer>(), "",
             "needs a BezierPathController and a MeshRenderer beside it");
}

void PathMesh::Resample() {
  _pathController->Refit();
  _pathController->Sample(_pathPoints, segmentResulotion);
}

void PathMesh::Rebuild() {
  // FollowPath compares against this count to tell whether the vertices still fit.
  _builtPointCount = DrawnPoints().size();
  Build();
}

std::span<const PathPoint> PathMesh::DrawnPoints() const {
  const float share = DrawnShare(), total = static_cast<float>(_pathPoints.size());
  // Of 10 points, a share of 0.5 keeps 6, as 5 / 10 is no longer above it. A share of 0 still
  // keeps the first point, and an empty path never reaches the division.
  size_t count = _pathPoints.size();
  while (count > 0 && static_cast<float>(count - 1) / total > share) --count;
  return {_pathPoints.data(), count};
}

void PathMesh::OnFrame() {
  // The flag is cleared as it is read, so several edits before a frame cost one reset.
  if (std::exchange(_validated, false)) ResetMesh();
}

void PathMesh::FollowPath(BezierPathController::Change change) {
  using Change = BezierPathController::Change;
  _pathController->Sample(_pathPoints, segmentResulotion);
  // The sampled points are fresh even now; only the mesh is left alone.
  if (change == Change::None) return;
  if (change == Change::Transform && DrawnPoints().size() == _builtPointCount) return MoveVertices();
  Rebuild();
}

// For a unit quaternion the conjugate is the inverse.
LocalSpace::LocalSpace(const Transform& object) : _unturn(glm::conjugate(object.Rotation())) {
  const Mat4& toWorld = object.LocalToWorld();
  const glm::mat3 axes(toWorld);
  _origin = toWorld[3];
  // In an object that is scaled to nothing, all is at the origin.
  _axes = std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) : glm::mat3(0);
}

float BlendProfiles(const Curve& from, const Curve& to, float blend, float t) {
  // Without a blend the second curve is not evaluated at all.
  if (blend <= 0) return from.Evaluate(t);
  return Lerp(from.Evaluate(t), to.Evaluate(t), blend);
}

}  // namespace tresses
