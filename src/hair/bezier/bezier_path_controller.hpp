#pragma once

#include <optional>
#include <vector>

#include "hair/bezier/bezier_path.hpp"
#include "platform/editing/editable.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

/// Keeps a path running through the objects below it, its anchors.
class BezierPathController final : public Component, public IEditable {
 public:
  enum class Change {
    None,
    Transform,  ///< anchors were moved, turned or scaled
    Count,      ///< anchors were added or removed
  };

  /// The length of the handles, in metres.
  float forwardSize = 0.1f;
  /// Physics pins the anchors up to and including this index.
  int staticParticles = 0;
  /// Gathered when the component is created.
  std::vector<Ref<SceneObject>> anchorPoints;
  /// Content may give `{}`: the points are worked out from the anchors.
  std::optional<BezierPath> path;

  /// Raised as the controller is destroyed. The name `OnDestroyed` is taken by the step that raises it.
  Event<> OnControllerDestroyed;
  /// In every frame, also with `None`.
  Event<Change> OnPathChanged;

  int AnchorCount() const { return static_cast<int>(anchorPoints.size()); }
  /// Gathers every object below this one, depth first.
  void SetAnchors();
  /// What happened since the last call. It brings the path up to date.
  Change HasChanged();
  /// Brings anchors and path up to date, and leaves the change for `HasChanged` to report.
  void Refit();
  /// Replaces `pathPoints` by samples of the path; none when there is no path.
  void Sample(std::vector<PathPoint>& pathPoints, int segmentResulotion) const;

  /// For authoring: makes the path, and two anchors if there are none.
  void CreatePath();

  bool RunsWhileEditing() const override { return true; }

  REFLECT(BezierPathController, forwardSize, staticParticles, anchorPoints, path, CreatePath)

 private:
  void OnCreated() override { Refit(); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override { OnControllerDestroyed.Raise(); }
  void FitPath();

  int _lastCount = 0;
};

/// A numbered marker on a path.
class Point final : public Component {
 public:
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }

 private:
  int _index = 0;

  REFLECT(Point, _index)
};

}  // namespace tresses
