/*
 * Checks the authored bangs and the stages that offer them, and picks the styles for a parting. A
 * hairstyle's id gives the EPartition, that value indexes wigMasterConfig, and FindStyle then
 * searches the chosen list by id. CheckStage walks the same path, so a stage is tested against the
 * list that the service reads.
 */
#include "minigames/styling/wig_master/wig_master_config.hpp"

#include "minigames/shared/has_state.hpp"
#include "minigames/shared/item_purchases.hpp"
#include "minigames/styling/wig_master/pulling/follow_path_group.hpp"

namespace tresses {
namespace {

template <class List>
bool Lists(const List& ids, std::string_view id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

REGISTER_TYPE(WigMasterStyleConfig);
REGISTER_TYPE(WigMasterConfig);
REGISTER_TYPE(WigMasterBaseHairConfig);

void WigMasterStyleConfig::Check(const Checker& check) const {
  check.That(!followPathGroup.empty(), "followPathGroup", "a style needs at least one group");
  check.That(!isFTUE || static_cast<bool>(ftue), "ftue", "must be given with isFTUE");
  check.That(unlockCost >= 0, "unlockCost", "must not be negative");
  CheckItemId(check, "bangStyleId", bangStyleId);
  OfferId<WigMasterStyleConfig>(bangStyleId);
}

// Ids are compared in list order, so the first of two equal ids wins.
const WigMasterStyleConfig* WigMasterConfig::FindStyle(std::string_view id) const {
  for (const Asset<WigMasterStyleConfig>& style : wigMasterStyleConfig) {
    if (style->bangStyleId == id) return style.Get();
  }
  return nullptr;
}

void WigMasterConfig::Check(const Checker& check) const {
  check.That(!wigMasterStyleConfig.empty(), "wigMasterStyleConfig", "a parting needs at least one style");
}

EPartition PartitionOf(const HairBaseConfig& hairFinal) {
  // Slick is tested first, so an id holding both words counts as Slick; an id with neither word is
  // Middle. The search is case-sensitive.
  if (hairFinal.id.find("Slick") != std::string::npos) return EPartition::Slick;
  return hairFinal.id.find("Side") != std::string::npos ? EPartition::Side : EPartition::Middle;
}

void WigMasterBaseHairConfig::Check(const Checker& check) const {
  check.Unique(defaultUnlockedBangs, "defaultUnlockedBangs", [](const std::string& id) { return id; });
}

void WigMasterBaseHairConfig::CheckStage(const StageConfig& stage, const Checker& check) const {
  // A stage without this state is left before hairFinal is read.
  if (!HasState(stage, EGameplayState::WigMaster)) return;
  constexpr std::string_view kOffer = "wigMasterStrandStyles";
  const auto partition = static_cast<size_t>(PartitionOf(*stage.hairFinal));
  check.That(partition < wigMasterConfig.size(), "hairFinal", "there are no bangs for its parting");

  const std::vector<std::string>& offered = stage.wigMasterStrandStyles;
  check.Unique(offered, kOffer, [](const std::string& id) { return id; });
  for (const std::string& id : offered) {
    check.That(wigMasterConfig[partition]->FindStyle(id) != nullptr, kOffer,
               fmt::format("the parting of \"{}\" has no bangs \"{}\"", stage.hairFinal->id, id));
  }
  const auto isFree = [this](const std::string& id) { return Lists(defaultUnlockedBangs, id); };
  // Without a free style, a player with too little gold could not choose any.
  check.That(std::any_of(offered.begin(), offered.end(), isFree), kOffer, "one of the styles must be free");

  const CustomerRequestConfig* request = stage.customerRequest.Get();
  // A request made for another state says nothing about the bangs, so its conditionId is not
  // compared.
  if (!request || request->promptState != EGameplayState::WigMaster) return;
  check.That(Lists(offered, request->conditionId), "customerRequest",
             fmt::format("the bangs \"{}\" are not offered", request->conditionId));
}

}  // namespace tresses
