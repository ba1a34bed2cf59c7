#pragma once

#include "minigames/styling/extendable_strands/move_nodes.hpp"
#include "minigames/styling/extendable_strands/strand_parts.hpp"

namespace tresses {

class IStagesService;
class IStrandsService;

/// The lengths that the guiding strands are to be pulled to.
struct WigMasterStrandConfig : Config {
  /// Of each logic strand, as its scale along y.
  std::vector<float> strandTargets;
  /// A picture of each subdivision.
  std::vector<Asset<Texture>> reference;

  REFLECT(WigMasterStrandConfig, strandTargets, reference)
};

/// A fan of strands along a path, whose tips follow a blend of the few logic strands below this object.
class ExtandableStrandsView final : public Component {
 public:
  /// Whether the fan closes, so that its end follows the first logic strand again.
  bool areStrandsLooped = false;
  int logicStrandsAmount = 4;
  int spawnAmount = 20;
  int totalSubDivisions = 1;
  std::vector<Ref<WigMasterMoveNodes>> _moveNodes;
  Optional<Ref<SceneObject>> strandHolder;
  Asset<WigMasterStrandConfig> strandConfig;
  /// From 1.
  int currSubDivision = 1;
  /// The tips of the logic strands.
  std::vector<Vec3> CurrentTargetPositions;
  /// The targets in use.
  std::vector<float> referenceProgress;
  Color unselectedColor, selectedColor, matchColor;

  void Construct(IStrandsService& strandsService, IStagesService& stagesService);

  /// Sets the level up and spawns the fan. The strands are of the stage's `wigMasterStrandId`, and belong to
  /// the state that is being played.
  void SetPathView(ExtandableStrandsSpawnPathView& pathView);
  void SetupLevel(const WigMasterStrandConfig& config);
  void SpawnHairStrandsForLevel(bool asLooped);

  int GetCurrSubDivision() const { return currSubDivision; }
  const Asset<Texture>& GetReferenceImg() const { return strandConfig->reference.at(currSubDivision - 1); }
  void HideAllMoveNodes();
  void DestroyExtendableStrandView() { Destroy(Owner()); }

  /// How much each of `logicStrands` guides the strand at `index` of `count`. The weights add up to 1.
  static std::vector<float> InfluenceOn(int index, int count, int logicStrands, bool looped);

  void Check(const Checker& check) const override;

  REFLECT(ExtandableStrandsView, areStrandsLooped, logicStrandsAmount, spawnAmount, totalSubDivisions,
          _moveNodes, strandHolder, strandConfig, currSubDivision, unselectedColor, selectedColor, matchColor,
          HideAllMoveNodes, DestroyExtendableStrandView)

 private:
  void OnFrame() override;

  IStrandsService* _strandsService = nullptr;
  IStagesService* _stagesService = nullptr;
  Ref<ExtandableStrandsSpawnPathView> _spawnPathView;
  std::vector<Ref<ExtandableStrandView>> _spawnedExtandableStrands;
  std::vector<std::vector<float>> _strandsInfluence;  ///< in the same order
  std::vector<Ref<WigMasterStrand>> _strandComponents;
};

}  // namespace tresses
