/*
 * Runs one decoration's button: fades it in after its neighbours, shows price, lock and selection,
 * and hands taps to the upgrades service. The service answers with OnSelectionChanged, on which
 * the button redraws itself from the service's state, and after a purchase also with OnPurchased,
 * which has the window show particles.
 */
#include "idle/upgrades/idle_upgrade_button_view.hpp"

#include "core/timer/timer.hpp"
#include "flow/gold/gold_service.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "idle/upgrades/idle_salon_upgrade_window_view.hpp"
#include "idle/upgrades/idle_salon_upgrades_config.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {

REGISTER_TYPE(IdleUpgradeButtonView);

void IdleUpgradeButtonView::SetUp(IIdleSalonUpgradesService& upgradesService,
                                  IdleSalonUpgradeWindowView& window, const IdleSalonUpgradeData& upgrade,
                                  IGoldService& goldService, int index, float delay, int count) {
  _upgradesService = &upgradesService;
  _window = window;
  _upgradeData = &upgrade;
  _goldService = &goldService;
  TweenField(*canvasGroup, &CanvasGroup::alpha, 1, fadeInDelay).Delay(static_cast<float>(index) * delay);
  // With 4 buttons, a delay of 0.2 and a fade of 0.25, input opens after 4 * 0.2 + 0.25 = 1.05
  // seconds, when the last fade, over at 0.85, is done.
  Timer::Delay(static_cast<float>(count) * delay + fadeInDelay, *this,
               [this] { canvasGroup->SetInput(true); });

  itemIcon->picture = upgrade.uiSprite;
  ShowState();
  upgradesService.OnSelectionChanged.Add(this, &IdleUpgradeButtonView::HandleSelectionChanged);
  buttonCached->OnClick.Add(this, [this] { _upgradesService->OnItemUpgradeSelected(*_upgradeData, *this); });
}

void IdleUpgradeButtonView::OnPurchased() { _window->SpawnCashParticle(Owner().Position()); }

void IdleUpgradeButtonView::ShowState() {
  locked->SetActive(!_upgradesService->IsUpgradeUnLocked(_upgradeData->id));
  cashImage->picture = _goldService->HasGold(_upgradeData->cost) ? cashSprite : noCashSprite;
  cashText->Format("{}", _upgradeData->cost);
  selectedImage->SetActive(_upgradesService->IsUpgradeSelected(_upgradeData->id));
}

void IdleUpgradeButtonView::HandleSelectionChanged() {
  // Must be read before ShowState, which overwrites it. Only a button whose decoration was just
  // bought sees its lock go.
  const bool wasForSale = locked->IsActiveSelf();
  ShowState();
  if (wasForSale && !locked->IsActiveSelf()) _window->DisableItemFtue();
}

}  // namespace tresses
