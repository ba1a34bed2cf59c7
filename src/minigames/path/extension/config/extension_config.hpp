#pragma once

#include "flow/camera/camera_config.hpp"
#include "flow/stages/stage_config.hpp"
#include "flow/tools/tools_config.hpp"
#include "hair/strands/strands_config.hpp"
#include "minigames/path/extension/config/rotation_configs.hpp"
#include "platform/scene/layers.hpp"

namespace tresses {

class HairExtensionBezierPathView;
class HairExtensionPathView;
class HairExtensionPivotView;
class HairStyleSelectButton;

struct HairExtensionStrandForHair {
  std::vector<Asset<StrandConfig>> strandConfig;
  std::vector<Id<HairBaseConfig>> hairIds;

  REFLECT(HairExtensionStrandForHair, strandConfig, hairIds)
};

struct HairExtensionRotationForHair {
  Asset<HairExtensionRotationPresetConfig> rotationPresetConfig;
  std::vector<Id<HairBaseConfig>> finalHairId;

  REFLECT(HairExtensionRotationForHair, rotationPresetConfig, finalHairId)
};

struct HairExtensionPivotSpeedForHair {
  Asset<HairExtensionPivotSpeedConfig> toolPivotSpeed, cameraPivotSpeed;
  std::vector<Id<HairBaseConfig>> hairID;

  REFLECT(HairExtensionPivotSpeedForHair, toolPivotSpeed, cameraPivotSpeed, hairID)
};

/// How the point under the tool is found, and what it is given. Lengths are metres.
struct HairExtensionStrandSpawnConfig : Config {
  /// From the tool to where the cast starts. The held tool takes only z, towards the head.
  Vec3 rayCastOffset = kZero;
  float sphereCastRadius = 0;
  float minimumDistance = 0;  ///< not read
  float strandOffset = 0;     ///< along the normal of the hit
  LayerMask spawnLayerMask;
  LayerMask stitchLayerMask;  ///< not read
  Template<HairStyleSelectButton> buttonView;
  /// One of `strandConfigs`, chosen when the game begins. A point's `hairStrandIndex` counts in it.
  std::vector<Asset<StrandConfig>> currentStrandConfig;
  std::vector<HairExtensionStrandForHair> strandConfigs;

  void Check(const Checker& check) const override;

  REFLECT(HairExtensionStrandSpawnConfig, rayCastOffset, sphereCastRadius, minimumDistance, strandOffset,
          spawnLayerMask, stitchLayerMask, buttonView, currentStrandConfig, strandConfigs)
};

/// Shared by all of the game, which also keeps its choices for the stage here. Nothing restores them.
struct HairExtensionPathConfig : Config {
  Id<ToolConfig> toolID;
  Id<CameraStateConfig> initilCamera, finalCamera;
  /// Shares of the points that have a strand: above the first the player may stop, and below the second
  /// that costs a star.
  float passThreshold = 0, missStarProgress = 0.6f;
  float revealTime = 0, hairClearDelay = 0;  ///< not read
  /// Metres from each point to the tool's curve, against the point's right axis.
  float pathTooolOffset = 0;
  float pathHoldMoveSpeed = 0;  ///< not read: each path has its own speed
  /// For the steered tool: shares of the free path a second, and metres along the tool's right axis.
  Vec2 toolMoveSpeed{0};
  float moveOffset = 0;
  /// These four are overwritten from the path or pivot that is spawned.
  Optional<Asset<HairExtensionPivotSpeedConfig>> pivotSpeedConfig, cameraSpeedConfig;
  Optional<Asset<HairExtensionPathBoundsConfig>> toolBounds;
  Optional<Asset<HairExtensionCameraConfig>> cameraConfig;
  Asset<HairExtensionStrandSpawnConfig> strandSpawnConfig;
  Optional<Template<HairExtensionBezierPathView>> bezierPathView;
  /// Both are chosen by the stage's `hairPathId`.
  std::vector<Template<HairExtensionPathView>> pathPrefabs;
  std::vector<Template<HairExtensionPivotView>> pivotViews;
  std::vector<HairExtensionRotationForHair> rotationPresets;
  std::vector<HairExtensionPivotSpeedForHair> pivotSpeeds;

  const Asset<HairExtensionRotationPresetConfig>& RotationPresetFor(const StageConfig& stage) const;
  void Check(const Checker& check) const override;
  void CheckStage(const StageConfig& stage, const Checker& check) const;

  REFLECT(HairExtensionPathConfig, toolID, initilCamera, finalCamera, passThreshold, missStarProgress,
          revealTime, hairClearDelay, pathTooolOffset, pathHoldMoveSpeed, toolMoveSpeed, moveOffset,
          pivotSpeedConfig, cameraSpeedConfig, toolBounds, cameraConfig, strandSpawnConfig, bezierPathView,
          pathPrefabs, pivotViews, rotationPresets, pivotSpeeds)
};

}  // namespace tresses
