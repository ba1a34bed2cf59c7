#pragma once

#include <string>
#include <vector>

#include "minigames/shared/point_marker.hpp"
#include "platform/editing/editable.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

/// A place in a list of camera angles or of colours.
REFLECTED_ENUM(EKTipIndex, Index1, Index2, Index3, Index4, Index5)

inline size_t IndexOf(EKTipIndex index) { return static_cast<size_t>(index); }

/// The marker of one point: open, then a tick that fades or a cross that stays.
class KTipPointView final : public PointMarker {
 public:
  /// The strand here is left unturned.
  bool rotationZeroed = false;
  /// Which of the stage's strand lengths hangs here.
  int hairStrandIndex = 0;
  bool correctKtip = false;

  /// Only the first call counts, until `ReEnable`.
  void SetFinished(bool success);
  void ReEnable() { Reopen(); }

  REFLECT_DERIVED(KTipPointView, PointMarker, rotationZeroed, hairStrandIndex, correctKtip)

 private:
  bool Fades() const override { return correctKtip; }
};

/// The points that are its children share a colour and a camera angle.
class KTipPointGroup final : public Component {
 public:
  EKTipIndex cameraYIndex = EKTipIndex::Index1;
  EKTipIndex cameraXIndex = EKTipIndex::Index1;
  EKTipIndex colorIndex = EKTipIndex::Index1;

  int GetGroupCount() const { return static_cast<int>(Owner().Children().size()); }

  REFLECT(KTipPointGroup, cameraYIndex, cameraXIndex, colorIndex)

 private:
  void OnCreated() override { _attachedCollider = Owner().Get<Collider>(); }

  Ref<Collider> _attachedCollider;
};

/// A layout: a row of points in the order in which they are filled. The last only ends the row, and takes no
/// strand. A point's right axis leaves the head, and its forward axis follows the row.
class KTipPointList final : public Component, public IEditable {
 public:
  std::string id;
  Template<KTipPointView> pointViewPrefab;
  std::vector<Ref<SceneObject>> pointTransform;
  /// One for each point.
  std::vector<Ref<KTipPointView>> pointViews;
  /// Their children, group after group, are exactly the points.
  std::vector<Ref<KTipPointGroup>> pointGroups;

  int PointCount() const { return static_cast<int>(pointTransform.size()); }
  KTipPointGroup& GetGroup(int index) const { return *pointGroups.at(index); }
  void AddGroup(KTipPointGroup& group) { pointGroups.emplace_back(group); }
  void AddPoint(SceneObject& point) { pointTransform.emplace_back(point); }

  /// For authoring: replaces the markers by new ones, and removes them.
  void AddPointViews();
  void DestroyPointView();

  void Check(const Checker& check) const override;

  void OnDraw() const override;

  REFLECT(KTipPointList, id, pointViewPrefab, pointTransform, pointViews, pointGroups, AddPointViews,
          DestroyPointView)
};

/// Layouts that belong together.
struct KTipPointsForPathConfig : Config {
  std::string id;
  std::vector<Template<KTipPointList>> pointLists;

  REFLECT(KTipPointsForPathConfig, id, pointLists)
};

}  // namespace tresses
