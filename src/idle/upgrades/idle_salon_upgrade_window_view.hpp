#pragma once

#include "idle/upgrades/idle_upgrade_button_view.hpp"
#include "platform/scene/template.hpp"

namespace tresses {

class IIdleAscensionNarrationService;
class IIdleNarrationService;
class IIdleSalonService;
class IIdleService;
class ITranslationService;
struct IdleSalonUpgradesConfig;

/// Offers the selected spot's decorations in the window of its object.
class IdleSalonUpgradeWindowView final : public Component {
 public:
  /// Holds the buttons.
  Ref<SceneObject> _itemSpawnpanel;
  Ref<Button> _closeButton;
  /// The HUD's, which is hidden while the window is open.
  Optional<Ref<SceneObject>> _mapButton;
  /// The first-use hints: at the decorations, and then at the close button.
  Ref<SceneObject> _itemSelectFtue, _panelCloseFtue;
  Template<> cashParticle;
  Ref<Label> _headerText;

  void Construct(IdleSalonUpgradesConfig& config, IGoldService& goldService,
                 ITranslationService& translationService, IIdleService& idleService,
                 IIdleSalonService& salonService, IIdleSalonUpgradesService& upgradesService,
                 IIdleNarrationService& narrationService, IIdleAscensionNarrationService& completionService);

  /// `position` is in pixels.
  void SpawnCashParticle(Vec3 position);
  /// Ends the choosing that the first-use hint insists on: from now on the window can be closed.
  void DisableItemFtue();
  void ChangeHeaderText(std::string_view text) { _headerText->SetText(text); }

  REFLECT(IdleSalonUpgradeWindowView, _itemSpawnpanel, _closeButton, _mapButton, _itemSelectFtue,
          _panelCloseFtue, cashParticle, _headerText)

 private:
  void Show();
  void SpawnButtons();
  Routine ShowItemHintAfter(float seconds);
  void Cancel();
  void HidePanel();

  const IdleSalonUpgradesConfig* _config = nullptr;
  IGoldService* _goldService = nullptr;
  ITranslationService* _translationService = nullptr;
  IIdleSalonService* _salonService = nullptr;
  IIdleSalonUpgradesService* _upgradesService = nullptr;
  IIdleNarrationService* _narrationService = nullptr;
  std::vector<Ref<IdleUpgradeButtonView>> _spawnedButtons;
};

}  // namespace tresses
