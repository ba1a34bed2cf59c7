#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "flow/customers/customer_config.hpp"
#include "flow/gameplay_states/gameplay_state.hpp"
#include "flow/requests/customer_request_config.hpp"
#include "hair/model/hair_config.hpp"

namespace tresses {

struct AccessoryItemsCategoryConfig;

/// One visit: who comes, what she asks for, and the games played on her hair.
struct StageConfig : Config {
  Asset<CustomerConfig> customer;
  Optional<Asset<CustomerRequestConfig>> customerRequest;
  /// Animator triggers: at the desk, after three stars, and after fewer.
  std::vector<std::string> customerAnimationsStart, customerAnimationsWin, customerAnimationsFail;
  Asset<HairBaseConfig> hairInitial, hairLifted, hairFinal;
  Asset<HairColorConfig> hairColor;
  /// In the order of play.
  std::vector<EGameplayState> states;

  std::string hairPathId;
  /// One for each group of K-tip points.
  std::vector<Asset<Texture>> ktipReferenceSprites;
  std::string wigMasterStrandId;  ///< a note for authors
  std::string ktipId;
  std::string bangId;  ///< a note for authors
  std::string hairCuttingPathId;
  std::string hairBraidingPathId;
  /// How many hints the K-tip window gives.
  int ktipFtueCount = 0;
  bool noReferenceKtipLevel = false;
  /// The choices of the extension window.
  std::vector<Id<HairBaseConfig>> finalHairStyles;
  std::vector<std::string> ktipColorsId;
  std::vector<std::string> wigMasterStrandStyles;
  /// The tabs of the accessories game.
  std::vector<Asset<AccessoryItemsCategoryConfig>> accessoriesTypes;

  void Check(const Checker& check) const override;

  REFLECT(StageConfig, customer, customerRequest, customerAnimationsStart, customerAnimationsWin,
          customerAnimationsFail, hairInitial, hairLifted, hairFinal, hairColor, states, hairPathId,
          ktipReferenceSprites, wigMasterStrandId, ktipId, bangId, hairCuttingPathId, hairBraidingPathId,
          ktipFtueCount, noReferenceKtipLevel, finalHairStyles, ktipColorsId, wigMasterStrandStyles,
          accessoriesTypes)
};

/// Stages in the order of play, which starts over after the last.
struct StagesSet : Config {
  std::string setId = "Control";
  /// Stage 0 starts without the start button.
  bool autostartFirstStage = true;
  std::vector<Asset<StageConfig>> stages;

  void Check(const Checker& check) const override;

  REFLECT(StagesSet, setId, autostartFirstStage, stages)
};

/// The first record whose list `styleIds` holds the stage's final hairstyle, or else the first of all.
template <class Record, class StyleIds>
const Record& ChooseByFinalHairstyle(const std::vector<Record>& records, StyleIds Record::*styleIds,
                                     const StageConfig& stage) {
  if (records.empty()) Fail("there is nothing to choose for the hairstyle \"{}\"", stage.hairFinal->id);
  for (const Record& record : records) {
    const StyleIds& ids = record.*styleIds;
    if (std::find(ids.begin(), ids.end(), stage.hairFinal->id) != ids.end()) return record;
  }
  return records.front();
}

/// The same picture of a choice (a hair style, bangs, a dye, a piece to wear), but on the stage's customer in
/// the stage's hair colour, where the art kit made one: "pictures/hair/clover_bob_icon.png" for the customer
/// "configs/customers/mia.json" in "configs/hair/colors/honey.json" is
/// "pictures/looks/mia/honey/clover_bob_icon.png". Else `picture` itself.
Asset<Texture> PictureOnCustomer(const StageConfig& stage, const Asset<Texture>& picture);

}  // namespace tresses
