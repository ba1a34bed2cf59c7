#pragma once

#include <string>
#include <vector>

#include "flow/gameplay_states/gameplay_state.hpp"
#include "platform/content/id.hpp"
#include "platform/inject/installer.hpp"
#include "platform/render/material.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

class StrandView;

/// One kind of strand. An `Id<StrandConfig>` names one that `StrandsConfig` lists.
struct StrandConfig : Config {
  std::string id;
  Template<StrandView> prefab;
  Asset<Material> material;
  Optional<Asset<Material>> secondaryMaterial;
  std::string uiName;
  /// Of its button, and what the K-tip game records.
  Color uiColor;
  Optional<Asset<Texture>> uiSprite;

  REFLECT(StrandConfig, id, prefab, material, secondaryMaterial, uiName, uiColor, uiSprite)
};

struct StrandsConfig : Config {
  std::vector<Asset<StrandConfig>> strands;
  /// The strands of these states are deleted when the next stage is spawned.
  std::vector<EGameplayState> statesToRemoveAtStageFinished;
  float removeDuplicateStrandsDistance = 0.01f;  ///< metres
  Asset<Material> finalLookStrandMaterial;
  float hideStrandsOnLevelEndDelay = 0.5f;  ///< seconds
  /// Whether new strands are wiped in.
  bool revealSpawnedStrands = true;

  /// Fails when an id is listed twice.
  void Initialize();
  /// Fails for an unknown id.
  const Asset<StrandConfig>& GetStrand(std::string_view strandId) const;

  void Check(const Checker& check) const override;

  REFLECT(StrandsConfig, strands, statesToRemoveAtStageFinished, removeDuplicateStrandsDistance,
          finalLookStrandMaterial, hideStrandsOnLevelEndDelay, revealSpawnedStrands)

 private:
  NameMap<Asset<StrandConfig>> _strandsById;
};

struct StrandsInstaller : Installer {
  Asset<StrandsConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(StrandsInstaller, config)
};

}  // namespace tresses
