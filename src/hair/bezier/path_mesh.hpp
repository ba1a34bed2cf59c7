#pragma once

#include <span>
#include <vector>

#include "hair/bezier/bezier_path_controller.hpp"
#include "platform/content/curve.hpp"
#include "platform/physics/mesh_collider.hpp"

namespace tresses {

/// What ribbons and tubes share: a mesh along the path of the controller beside it, drawn by the mesh
/// renderer beside it. Moving anchors rewrites the vertices in place, which allocates nothing.
class PathMesh : public Component, public IEditable {
 public:
  /// Samples of each segment, its ends included.
  int segmentResulotion = 2;

  /// None until the component is first enabled.
  const Asset<Mesh>& GetMesh() const { return _mesh; }
  /// Of the whole path, however much of it is drawn.
  const std::vector<PathPoint>& ReturnPathPoints() const { return _pathPoints; }
  /// The sum of the squares of the steps from point to point.
  float SqrLength() const;
  Vec3 StartPos() const { return _pathPoints.at(0).pos; }
  Quat StartRot() const { return _pathPoints.at(0).rot; }

  /// Builds a new mesh from scratch.
  void ResetMesh();
  /// The next frame builds the mesh anew.
  void OnEdited() override { _validated = true; }
  bool RunsWhileEditing() const override { return true; }

  void Check(const Checker& check) const override;

  REFLECT(PathMesh, segmentResulotion, ResetMesh)

 protected:
  /// Samples the path as its anchors stand now, which the controller by itself learns only once a frame.
  void Resample();
  void Rebuild();
  /// The leading path points that the drawn share covers.
  std::span<const PathPoint> DrawnPoints() const;

  Asset<Mesh> _mesh;
  Ref<MeshCollider> _meshCollider;  ///< may be none

 private:
  /// From 0 to 1.
  virtual float DrawnShare() const = 0;
  /// An empty mesh to build into.
  virtual Asset<Mesh> NewMesh() = 0;
  virtual void Build() = 0;
  /// Only ever called with as many drawn points as the last `Build` had.
  virtual void MoveVertices() = 0;

  void OnFrame() override;
  void FollowPath(BezierPathController::Change change);

  Ref<BezierPathController> _pathController;
  std::vector<PathPoint> _pathPoints;
  size_t _builtPointCount = 0;
  bool _validated = false;
};

/// Takes world space into an object's own, without walking up its parents for every point.
class LocalSpace {
 public:
  explicit LocalSpace(const Transform& object);

  Vec3 Position(Vec3 world) const { return _axes * (world - _origin); }
  Quat Rotation(Quat world) const { return _unturn * world; }

 private:
  Vec3 _origin;
  glm::mat3 _axes;
  Quat _unturn;
};

/// How far along `count` evenly spaced things the one at `index` is, from 0 to 1. A single one is at 0.
inline float ShareAlong(size_t index, size_t count) {
  return count < 2 ? 0 : static_cast<float>(index) / static_cast<float>(count - 1);
}

/// The value at `t` of a profile that is `blend` of the way from one curve to the other.
float BlendProfiles(const Curve& from, const Curve& to, float blend, float t);

}  // namespace tresses
