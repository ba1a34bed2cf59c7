#pragma once

#include "minigames/styling/wig_master/i_wig_master_service.hpp"
#include "platform/ui/canvas_image.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/label.hpp"

namespace tresses {

/// Chooses one style of bangs, after buying it if it is locked.
class WigMasterStyleSelectionButton final : public Component {
 public:
  Ref<Button> _buttonCached;
  Ref<CanvasImage> _iconCached;
  Ref<SceneObject> _selectedCached;
  Ref<SceneObject> _locked;
  Ref<SceneObject> _noCash;
  Ref<Label> txt_cost;
  std::string bangStyleId;
  bool isLocked = false;

  void Construct(IWigMasterService& service, IGoldService& goldService);

  void SetUp(const Asset<Texture>& icon, bool isUnlocked, int unlockCost);
  void SelectBangStyle();
  void UnlockBangs();
  void ToggleSelectionState(bool selected) { _selectedCached->SetActive(selected); }

  /// For authoring: finds the button and the image beside it.
  void Reset();

  REFLECT(WigMasterStyleSelectionButton, _buttonCached, _iconCached, _selectedCached, _locked, _noCash,
          txt_cost, bangStyleId, isLocked, Reset)

 private:
  IWigMasterService* _service = nullptr;
  const IGoldService* _goldService = nullptr;
};

}  // namespace tresses
