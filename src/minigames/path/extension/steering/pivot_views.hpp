#pragma once

#include <functional>

#include "minigames/path/extension/steering/pivot_rotation.hpp"

namespace tresses {

class IToolsService;

/// Puts a pivot's tool down on the hair while a finger is down.
class PathToolPositionHandler final : public Component {
 public:
  /// True when the tool is put down, and false when it is lifted.
  static inline Event<bool> OnToolStateChanged;

  Ref<HairExtensionPivotRotation> pivotRotation;
  float toolMoveTime = 0.5f;  ///< seconds
  /// Local z positions, for callers of `MoveToolTo`.
  float toolPlacedValue = 0, toolHoverValue = 0;

  void Construct(IPlayerControlService& playerControlService) {
    _playerControlService = &playerControlService;
  }

  /// Slides the object to that local z. A later call drops this one with its `onComplete`.
  void MoveToolTo(float endValue, std::function<void()> onComplete);
  /// For authoring, as is every `Reset` here: fills the references from the objects around.
  void Reset() { pivotRotation = Owner().GetInParents<HairExtensionPivotRotation>(); }

  REFLECT(PathToolPositionHandler, pivotRotation, toolMoveTime, toolPlacedValue, toolHoverValue, Reset)

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void PlaceTool() { OnToolStateChanged.Raise(true); }
  void RemoveTool() { OnToolStateChanged.Raise(false); }
  void SetDisable();

  IPlayerControlService* _playerControlService = nullptr;
  Tween _tweener;
};

/// Carries the tool on an arm that the stick turns.
class ToolPivotView final : public Component {
 public:
  Ref<HairExtensionPivotRotation> pivotRotation;
  Ref<SceneObject> toolTransform;

  void Construct(HairExtensionPathConfig& config, IToolsService& toolsService);

  /// Spawns the tool below `toolTransform`.
  void Initialize();
  /// True starts the tool's animation, and false ends it.
  void AnimationState(bool state);
  void Reset();

  REFLECT(ToolPivotView, pivotRotation, toolTransform, Reset)

 private:
  const HairExtensionPathConfig* _config = nullptr;
  IToolsService* _toolsService = nullptr;
};

/// The root of a tool pivot, with the limits that go with it.
class HairExtensionPivotView final : public Component {
 public:
  Asset<HairExtensionPathBoundsConfig> toolBounds;
  Asset<HairExtensionCameraConfig> cameraConfig;
  std::string id;
  Ref<ToolPivotView> toolPivot;

  void Initialize() { toolPivot->Initialize(); }
  void Reset() { toolPivot = Owner().GetInChildren<ToolPivotView>(); }

  REFLECT(HairExtensionPivotView, toolBounds, cameraConfig, id, toolPivot, Reset)
};

/// The same kind of arm for a camera.
class CameraPivotView final : public Component {
 public:
  Ref<HairExtensionPivotRotation> pivotRotation;
  Ref<SceneObject> cameraTransform;

  /// It has nothing to spawn.
  void Initialize() {}
  void Reset();

  REFLECT(CameraPivotView, pivotRotation, cameraTransform, Reset)
};

}  // namespace tresses
