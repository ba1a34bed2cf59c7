#pragma once

#include <string_view>

#include "platform/core/event.hpp"
#include "platform/core/math.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

class IdleSalonUpgradeSpot;
class IdleUpgradeButtonView;
class SceneObject;
struct IdleSalonUpgradeData;

/// How full a salon's bar is for a progress of (purchases, threshold). It passes 1 with further purchases.
inline float ShareOf(Vec2 progress) { return progress.y == 0 ? 0 : progress.x / progress.y; }

/// The decorations of the salons: it places them, sells them and counts each salon's progress.
class IIdleSalonUpgradesService : public Service {
 public:
  /// A spot was tapped.
  Event<> OnUpgradeStarted;
  Event<> OnUpgradePurchased;
  /// The spot's window was closed.
  Event<> OnUpgradeCancelled;
  /// After every choice in that window, bought or not.
  Event<> OnSelectionChanged;
  /// With (purchases, threshold), and whether the salon was locked or finished when it was selected.
  Event<Vec2, bool> OnSalonProgressed;

  virtual void UpgradeSpot(IdleSalonUpgradeSpot& spot) = 0;
  /// Decorations are made in the salon's space, and take its pose.
  virtual SceneObject& CurrentSalonTransform() const = 0;
  virtual void CancelUpgrade() = 0;
  /// The spot whose window is open, or null.
  virtual IdleSalonUpgradeSpot* SelectedSpot() const = 0;

  /// Bought at the selected spot.
  virtual bool IsUpgradeUnLocked(std::string_view upgradeId) const = 0;
  /// Shown at the selected spot.
  virtual bool IsUpgradeSelected(std::string_view upgradeId) const = 0;
  /// Whether that spot of the current salon shows something that was bought.
  virtual bool IsUpgradeSpotUsed(std::string_view spotId) const = 0;
  virtual bool IsSpotUpgradePurchased(std::string_view spotId, std::string_view upgradeId) const = 0;

  /// The first-use hint is running.
  virtual bool IsOnboarding() const = 0;
  virtual void SetOnboarding(bool isOnboarding) = 0;

  /// Shows a decoration at the selected spot, after buying it if need be.
  virtual void OnItemUpgradeSelected(const IdleSalonUpgradeData& upgrade, IdleUpgradeButtonView& button) = 0;
  /// Shows the current salon's spots, one after another.
  virtual void EnableUpgradeView() = 0;
  virtual void DisableUpgradeView(std::string_view salonId) = 0;
  /// (purchases, threshold)
  virtual Vec2 GetSalonProgress(std::string_view salonId) const = 0;
  /// Whether the player can afford a decoration of the current salon. False before a run's first interlude.
  virtual bool IsSalonUpgradable() const = 0;
};

}  // namespace tresses
