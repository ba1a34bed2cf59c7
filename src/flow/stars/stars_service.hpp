#pragma once

#include <string_view>

#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"
#include "platform/store/saved_keys.hpp"

namespace tresses {

/// The rating of a stage without a miss.
inline constexpr int kMaxStars = 3;

struct StarsPrefs {
  static constexpr std::string_view StarsAmount = "STARS_AMOUNT";
  static inline const SavedKeys::Known known{SavedKeys::Kind::Int(), {StarsAmount}};
};

/// Rates the current stage, and keeps a saved total to which the ratings do not add.
class IStarsService : public Service {
 public:
  /// The total changed.
  Event<> OnAmountChanged;
  /// The flying stars were launched.
  Event<> OnAnimationShown;
  /// A stage finished with success, and this is its rating.
  Event<int> OnStarsCollectedOnStageDefined;

  virtual int AmountTotal() const = 0;
  /// `kMaxStars` whenever a stage is spawned.
  virtual int AmountCollectedOnStage() const = 0;

  /// Lowers the stage's rating, but not below the configured floor.
  virtual void MissStars(int amount) = 0;
  virtual bool HasStars(int amount) const = 0;
  virtual void SpendStars(int amount) = 0;

  /// Gives the stage its full rating back.
  virtual void PrepareStars() = 0;
  /// Shows three stars, of which the first `activeStars` fly across the screen.
  virtual void SpawnStars(int activeStars) = 0;
};

}  // namespace tresses
