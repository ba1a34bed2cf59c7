/*
 * Connects clicks in the bangs window to the service. A style button selects its style, or buys it
 * first while it is locked; the other two close the choice and finish the step. Construct hooks up
 * the click, so _buttonCached has to be set before it runs, which Reset does while authoring.
 */
#include "minigames/styling/wig_master/window/wig_master_buttons.hpp"

#include "minigames/shared/item_button.hpp"

namespace tresses {

void WigMasterStyleSelectionButton::Construct(IWigMasterService& service, IGoldService& goldService) {
  _service = &service;
  _goldService = &goldService;
  _buttonCached->OnClick.Add(this, &WigMasterStyleSelectionButton::SelectBangStyle);
}

void WigMasterStyleSelectionButton::SetUp(Asset<Texture> icon, bool isUnlocked, int unlockCost) {
  _iconCached->picture = std::move(icon);
  // isLocked is raised below but not lowered here, so an unlocked style relies on a button that
  // starts out unlocked.
  if (isUnlocked) return;
  isLocked = true;
  // GoldAmount is read at set-up and not again by this class.
  ShowPrice(*_locked, *txt_cost, *_noCash, unlockCost, _goldService->GoldAmount());
}

void WigMasterStyleSelectionButton::SelectBangStyle() {
  if (isLocked) return UnlockBangs();
  _service->SelectBangStyle(bangStyleId);
  ToggleSelectionState(true);
}

void WigMasterStyleSelectionButton::UnlockBangs() {
  // A purchase selects the style, and the choice destroys every style button.
  _service->UnlockBangs(bangStyleId, [button = Ref(this)](bool bought) {
    // A refused purchase leaves the lock in place. The Ref tests false once the button is
    // destroyed, so its members are not touched then.
    if (!bought || !button) return;
    button->isLocked = false;
    button->_locked->SetActive(false);
  });
}

void WigMasterStyleSelectionButton::Reset() {
  _buttonCached = Owner().Get<Button>();
  _iconCached = Owner().Get<CanvasImage>();
}

/// What the two buttons that end a step share.
class WigMasterStepButton : public Component {
 public:
  Ref<Button> _buttonCached;

  /// For authoring: finds the button.
  void Reset() { _buttonCached = Owner().Get<Button>(); }

  REFLECT(WigMasterStepButton, _buttonCached, Reset)

 protected:
  IWigMasterService* _service = nullptr;
};

class WigMasterFinishStateButtonView final : public WigMasterStepButton {
 public:
  void Construct(IWigMasterService& service) {
    _service = &service;
    _buttonCached->OnClick.Add(this, &WigMasterFinishStateButtonView::RequestStateFinish);
  }

  void RequestStateFinish() { _service->FinishLevel(); }

  REFLECT_DERIVED(WigMasterFinishStateButtonView, WigMasterStepButton, RequestStateFinish)
};

class WigMasterFinishStyleSelectionView final : public WigMasterStepButton {
 public:
  void Construct(IWigMasterService& service) {
    _service = &service;
    _buttonCached->OnClick.Add(this, &WigMasterFinishStyleSelectionView::StyleSelectedFinish);
  }

  // The service fails when no bangs have been chosen, so this button must not be usable before a
  // choice.
  void StyleSelectedFinish() { _service->StyleSelectionDone(); }

  REFLECT_DERIVED(WigMasterFinishStyleSelectionView, WigMasterStepButton, StyleSelectedFinish)
};

REGISTER_TYPE(WigMasterStyleSelectionButton);
REGISTER_TYPE(WigMasterFinishStateButtonView);
REGISTER_TYPE(WigMasterFinishStyleSelectionView);

}  // namespace tresses
