#pragma once

#include "flow/stages/stage_config.hpp"
#include "flow/tools/tools_config.hpp"
#include "hair/strands/strands_config.hpp"
#include "minigames/path/ktip/layout/ktip_points.hpp"

namespace tresses {

class KTipHairColorButton;

/// What an `Id<KTipColorChannel>` names: a colour index for which the K-tip window has a paint.
struct KTipColorChannel {};

/// The strand lengths that suit some final hairstyles, in the order of a point's `hairStrandIndex`.
struct KtipStrandForHair {
  std::vector<Asset<StrandConfig>> strandConfig;
  std::vector<Id<HairBaseConfig>> hairIds;

  REFLECT(KtipStrandForHair, strandConfig, hairIds)
};

/// The texture of the strands for some final hairstyles.
struct KitpStrandsAlbedoConfig {
  Asset<Texture> albedoTexture;
  std::vector<Id<HairBaseConfig>> hairIds;

  REFLECT(KitpStrandsAlbedoConfig, albedoTexture, hairIds)
};

struct KTipExtensionConfig : Config {
  Id<ToolConfig> toolId;
  /// Seconds in which the pressed colour button grows, and its scale then.
  float buttonScaleTime = 0.5f, buttonScaleSize = 1.2f;
  float spawnRate = 1;              ///< strands a stroke
  float spawnTimeInterval = 0.25f;  ///< seconds between the strokes of a hold
  /// Makes up for the last point, which counts in the accuracy but takes no strand.
  float correctPercentMultiplier = 1;
  float spawnOffset = 0;  ///< metres from a point to its strand, along the point's right axis
  /// A strand's pitch (x) and roll (z), in degrees. Its yaw is the point's.
  Vec3 spawnRotaionConstraint = kZero;
  Template<KTipHairColorButton> colorButton;
  /// The current stage's choice of `strandForHair`.
  std::vector<Asset<StrandConfig>> ktipLengthConfigs;
  std::vector<Template<KTipPointList>> pointList;
  /// The colours. Each id is "Ktip" and the colour id that stages use.
  std::vector<Asset<StrandConfig>> strandConfigs;
  std::vector<KtipStrandForHair> strandForHair;
  std::vector<KitpStrandsAlbedoConfig> albedoConfigs;
  /// The final styles that have a lock for each strand, and so need no vertex painting.
  std::vector<Id<HairBaseConfig>> oneToOneHairIDList;
  /// The camera's yaws and pitches that a group chooses from, in degrees.
  std::vector<float> cameraYConfigs, cameraXConfigs;
  /// For each colour index, the property that tells the hair's shader what that paint looks like.
  std::vector<std::string> ktipColorProperty;
  /// A lower accuracy costs a star.
  float missTwoStarsProgress = 70;
  /// These three are not read.
  float hairClearDelay = 1.5f, missStarProgress = 90;
  std::vector<int> ftueSkipLevels;

  /// None when there is no such colour.
  Asset<StrandConfig> FindColor(std::string_view colorId) const;
  /// None when the strands keep their material's texture.
  Asset<Texture> FindAlbedo(const StageConfig& stage) const;
  bool IsOneToOne(const StageConfig& stage) const;
  /// In whole percent, rounded down.
  int Accuracy(int correctCount, int pointCount) const;
  /// Puts a strand on a point of the layout. How it stands there decides what it paints.
  void PlaceStrand(SceneObject& strand, const KTipPointList& layout, int pointIndex) const;
  /// Tells the renderers of a style which colours the stage's paints stand for.
  void AddKtipColorsToMaterial(const StageConfig& stage, std::span<const Ref<Renderer>> renderers) const;

  void Check(const Checker& check) const override;
  /// Reports what keeps a stage from being played with this content.
  void CheckStage(const StageConfig& stage, const Checker& check) const;

  REFLECT(KTipExtensionConfig, toolId, buttonScaleTime, buttonScaleSize, spawnRate, spawnTimeInterval,
          correctPercentMultiplier, spawnOffset, spawnRotaionConstraint, colorButton, ktipLengthConfigs,
          pointList, strandConfigs, strandForHair, albedoConfigs, oneToOneHairIDList, cameraYConfigs,
          cameraXConfigs, ktipColorProperty, missTwoStarsProgress, hairClearDelay, missStarProgress,
          ftueSkipLevels)
};

}  // namespace tresses
