#pragma once

#include "flow/stages/stage_config.hpp"

namespace tresses {

class FollowPathGroup;

/// One style of bangs, cut for one parting.
struct WigMasterStyleConfig : Config {
  /// Each has a roller of its own.
  std::vector<Template<FollowPathGroup>> followPathGroup;
  /// With `isFTUE`, it shows on her hair from the choice until the next touch.
  Optional<Template<>> ftue;
  bool isFTUE = false;
  /// Also what a request names, and the saved key of a purchase.
  std::string bangStyleId;
  Asset<Texture> icon;
  int unlockCost = 0;  ///< gold

  void Check(const Checker& check) const override;

  REFLECT(WigMasterStyleConfig, followPathGroup, ftue, isFTUE, bangStyleId, icon, unlockCost)
};

/// The styles of one parting.
struct WigMasterConfig : Config {
  std::vector<Asset<WigMasterStyleConfig>> wigMasterStyleConfig;

  /// Null when there is none of that id.
  const WigMasterStyleConfig* FindStyle(std::string_view id) const;

  void Check(const Checker& check) const override;

  REFLECT(WigMasterConfig, wigMasterStyleConfig)
};

enum class EPartition { Middle, Side, Slick };

/// A final hairstyle's id tells how it is parted.
EPartition PartitionOf(const HairBaseConfig& hairFinal);

struct WigMasterBaseHairConfig : Config {
  /// By `EPartition`.
  std::vector<Asset<WigMasterConfig>> wigMasterConfig;
  /// The ids of the styles that cost nothing.
  std::vector<Id<WigMasterStyleConfig>> defaultUnlockedBangs;
  /// From this drawn share on, a roller stops blinking.
  float rollerPassThreshold = 0.8f;

  void Check(const Checker& check) const override;
  /// The rules for a stage that has bangs: the player can always choose, and can meet the request.
  void CheckStage(const StageConfig& stage, const Checker& check) const;

  REFLECT(WigMasterBaseHairConfig, wigMasterConfig, defaultUnlockedBangs, rollerPassThreshold)
};

}  // namespace tresses
