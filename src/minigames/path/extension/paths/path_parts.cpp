#include "minigames/path/extension/paths/path_view.hpp"
#include "platform/editing/editable.hpp"
#include "platform/spline/bezier_spline.hpp"

namespace tresses {

// Pieces for authoring paths of other kinds. The game's own paths use none of them.

class HairExtensionPathTriggers final : public Component {
 public:
  int id = 0;

  REFLECT(HairExtensionPathTriggers, id)
};

/// A marker that is a mesh, and shows its result by its material.
class HairExtensionPathPointView final : public Component {
 public:
  Ref<MeshRenderer> _meshRenderer;
  bool isFinished = false;
  Ref<HairExtensionPathTriggers> trigger;
  Asset<Material> finishedSuccessMaterial, finishedFailureMaterial;

  /// Only the first call counts.
  void SetFinished(bool success) {
    if (std::exchange(isFinished, true)) return;
    _meshRenderer->SetSharedMaterial(success ? finishedSuccessMaterial : finishedFailureMaterial);
  }

  void Reset() {
    _meshRenderer = Owner().GetInChildren<MeshRenderer>();
    trigger = Owner().GetInChildren<HairExtensionPathTriggers>();
  }

  REFLECT(HairExtensionPathPointView, _meshRenderer, isFinished, trigger, finishedSuccessMaterial,
          finishedFailureMaterial, Reset)
};

/// Runs a spline through the points of a path.
class HairExtensionPathBezierCreator final : public Component {
 public:
  Ref<HairExtensionPathView> pathView;
  Ref<BezierSpline> spline;

  void CreateBezierCurve() {
    for (size_t i = 0; i < pathView->spawnPoints.size(); ++i) {
      const SceneObject& point = pathView->spawnPoints[i]->Owner();
      spline->InsertPoint(i, point.Position(), point.Rotation());
    }
  }

  REFLECT(HairExtensionPathBezierCreator, pathView, spline, CreateBezierCurve)
};

/// A drawing aid: describes a sphere cast for the editor to show. It does nothing in the game.
class HairExtensionDebugSphereCast final : public Component, public IEditable {
 public:
  float radius = 0;
  float offset = 0;  ///< from the object to the sphere, along `direction`
  Vec3 direction = kZero;

  Vec3 Centre() const { return Owner().Position() + direction * offset; }

  void OnDraw() const override {
    DebugDraw::Sphere(Centre(), radius, DebugDraw::kRed);
    DebugDraw::Ray(Centre(), direction, DebugDraw::kRed);
  }

  REFLECT(HairExtensionDebugSphereCast, radius, offset, direction)
};

REGISTER_TYPE(HairExtensionDebugSphereCast);
REGISTER_TYPE(HairExtensionPathBezierCreator);
REGISTER_TYPE(HairExtensionPathPointView);
REGISTER_TYPE(HairExtensionPathTriggers);

}  // namespace tresses
