#include "flow/stages/i_stages_service.hpp"
#include "minigames/styling/wig_master/wig_master_config.hpp"
#include "minigames/styling/wig_master/window/wig_master_buttons.hpp"
#include "platform/scene/destroy_all.hpp"
#include "platform/store/saved_keys.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/controls/scroll_area.hpp"

namespace tresses {
namespace {

/// Saved as 1 once the hint has done its work.
constexpr std::string_view kSelectionHintKey = "firstBangSelection", kSelectedHintKey = "firstBangSelected";
const SavedKeys::Known knownHintKeys{SavedKeys::Kind::Flag(), {kSelectionHintKey, kSelectedHintKey}};
/// Seconds from the choice until the game can be finished: time to try the roller.
constexpr float kFinishDelay = 3;

/// True the first time ever that it is called for `key`.
bool IsFirstTime(std::string_view key) {
  if (Store::GetInt(key) != 0) return false;
  Store::SetInt(key, 1);
  return true;
}

}  // namespace

/// The stage's styles, until one is chosen; then the button that ends the game.
class WigMasterWindow final : public Component {
 public:
  Ref<SceneObject> StyleSelectedButton;
  Ref<SceneObject> FinishStepButton;
  Template<WigMasterStyleSelectionButton> buttonView;
  /// Holds the styles' buttons. Its parent is the scroll area.
  Ref<SceneObject> scrolView;
  Ref<SceneObject> styleSelectionPanel;
  Ref<SceneObject> FTUE_styleSelection, FTUE_styleSelected;

  void Construct(IWigMasterService& service, IStagesService& stages) {
    _service = &service;
    _stages = &stages;
  }

  bool IsBangsUnlocked(std::string_view styleId) const {
    return OwnsItem(_service->UnlockedBangs(), styleId);
  }
  void DelayFinishStepButtonActive() { FinishStepButton->SetActive(true); }

  void Check(const Checker& check) const override {
    check.That(scrolView->Parent() && scrolView->Parent()->Get<ScrollArea>(), "scrolView",
               "its parent must have a ScrollArea");
  }

  REFLECT(WigMasterWindow, StyleSelectedButton, FinishStepButton, buttonView, scrolView, styleSelectionPanel,
          FTUE_styleSelection, FTUE_styleSelected, DelayFinishStepButtonActive)

 private:
  void OnEnabled() override {
    _service->OnBegin.Add(this, &WigMasterWindow::SpawnButtons);
    _service->OnStyleSelected.Add(this, &WigMasterWindow::OnStyleSelected);
    _service->OnStyleSelectionDone.Add(this, &WigMasterWindow::OnStyleSelectionDone);
  }

  void OnDisabled() override {
    _service->OnBegin.RemoveAll(this);
    _service->OnStyleSelected.RemoveAll(this);
    _service->OnStyleSelectionDone.RemoveAll(this);
  }

  void SpawnButtons() {
    // A game that was left half way leaves its buttons, or its wait for the finish button, behind.
    DestroyButtons();
    CancelInvoke();

    Log::Info("normalise position");
    scrolView->Parent()->Require<ScrollArea>().SetPosition(0);
    FTUE_styleSelection->SetActive(Store::GetInt(kSelectionHintKey) == 0);
    FTUE_styleSelected->SetActive(false);
    FinishStepButton->SetActive(false);
    StyleSelectedButton->SetActive(false);
    styleSelectionPanel->SetActive(true);
    for (const std::string& id : _stages->CurrentStage()->wigMasterStrandStyles) SpawnButton(id);
  }

  void SpawnButton(const std::string& id) {
    WigMasterStyleSelectionButton& button = Instantiate(buttonView, scrolView.Get());
    button.Owner().SetActive(true);
    button.bangStyleId = id;
    list_spawnedStyles.emplace_back(button);
    if (const WigMasterStyleConfig* style = _service->GetCurrentConfig().FindStyle(id)) {
      const Asset<Texture> icon = PictureOnCustomer(*_stages->CurrentStage(), style->icon);
      button.SetUp(icon, IsBangsUnlocked(id), _service->GetUnlockCost(id));
    }
  }

  void DestroyButtons() { DestroyAll(list_spawnedStyles); }

  void OnStyleSelected() {
    for (const auto& button : list_spawnedStyles) button->ToggleSelectionState(false);
    if (IsFirstTime(kSelectionHintKey)) {
      FTUE_styleSelection->SetActive(false);
      FTUE_styleSelected->SetActive(true);
    }
    StyleSelectedButton->SetActive(true);
    // A choice needs no confirming.
    OnStyleSelectionDone();
  }

  void OnStyleSelectionDone() {
    styleSelectionPanel->SetActive(false);
    StyleSelectedButton->SetActive(false);
    DestroyButtons();
    Invoke("DelayFinishStepButtonActive", kFinishDelay);
    if (IsFirstTime(kSelectedHintKey)) FTUE_styleSelected->SetActive(false);
  }

  IWigMasterService* _service = nullptr;
  const IStagesService* _stages = nullptr;
  std::vector<Ref<WigMasterStyleSelectionButton>> list_spawnedStyles;
};

REGISTER_TYPE(WigMasterWindow);

}  // namespace tresses
