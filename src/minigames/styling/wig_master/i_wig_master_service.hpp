#pragma once

#include <functional>

#include "hair/strands/strand_view.hpp"
#include "minigames/shared/item_purchases.hpp"

namespace tresses {

struct WigMasterConfig;

/// The bangs game: the player picks or buys one style, and pulls it to length. Only the style is judged.
class IWigMasterService : public Service {
 public:
  Event<> OnBegin;
  Event<> OnEnd;
  Event<> OnStyleSelectionDone;
  /// Before the bangs are there.
  Event<> OnStyleSelected;

  virtual void FinishLevel() = 0;
  /// Takes the pulling hint away.
  virtual void RemoveFTUE() = 0;
  /// An id that the parting does not have gives its first style.
  virtual void SelectBangStyle(std::string bangStyleId) = 0;
  /// Lets the pulling begin, and judges the choice.
  virtual void StyleSelectionDone() = 0;

  virtual int TotalNodesAmount() const = 0;
  /// From the choice until the finish.
  virtual bool IsReadyForMove() const = 0;
  /// Of the bangs; empty once the game has ended.
  virtual const std::vector<Ref<Renderer>>& strandRenderers() const = 0;
  /// These stay listed for the rest of the stage, so that a later game can dye them.
  virtual const std::vector<Ref<StrandView>>& strandViews() const = 0;

  /// The styles for the parting of the stage's final hair.
  virtual const WigMasterConfig& GetCurrentConfig() const = 0;
  virtual int GetUnlockCost(std::string_view bangStyleId) const = 0;
  virtual const UnlockedItemIds& UnlockedBangs() const = 0;
  /// Buys the style and selects it. `callback` is told whether the gold was enough.
  virtual void UnlockBangs(const std::string& styleId, const std::function<void(bool)>& callback) = 0;
};

}  // namespace tresses
