/*
 * Shows the choices of the customization game: a page of item types, then a tray with the items of
 * the chosen type. The pages follow the service's events, which Construct subscribes to, while
 * type presses are heard only between Begin and End. A press stores the type before the tray is
 * filled, since the tray is built from it. A pick comes back from the service as OnItemSelected,
 * which retires the tutorial hint.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "minigames/styling/customization/customization_buttons.hpp"
#include "platform/scene/destroy_all.hpp"
#include "platform/store/saved_keys.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/controls/scroll_area.hpp"

namespace tresses {

/// Two pages: the types, and then the items of the one that was chosen. There is no way back.
class CustomizationWindow final : public Component {
 public:
  Ref<SceneObject> typeSpawnPanel, itemSpawnPanel;
  Ref<SceneObject> typePanel, itemPanel;
  Ref<ScrollArea> scrollRect;
  Template<CustomizationTypeView> typeView;
  Template<CustomizationButtonView> buttonView;
  Ref<SceneObject> _FTUE;
  Ref<Button> finishButton;

  void Construct(const CustomizationConfig& config, ICustomizationService& service, IStagesService& stages,
                 ICameraService& camera) {
    _config = &config;
    _service = &service;
    _stagesService = &stages;
    _cameraService = &camera;
    service.OnBegin.Add(this, &CustomizationWindow::Begin);
    service.OnEnd.Add(this, &CustomizationWindow::End);
    service.OnItemSelected.Add(this, &CustomizationWindow::OnItemSelected);
    finishButton->OnClick.Add(this, &CustomizationWindow::FinishState);
  }

  void FinishState() const { _service->FinishState(); }

  REFLECT(CustomizationWindow, typeSpawnPanel, itemSpawnPanel, typePanel, itemPanel, scrollRect, typeView,
          buttonView, _FTUE, finishButton)

 private:
  static constexpr std::string_view kTutorialKey = "CustomizationTut";
  static inline const SavedKeys::Known known{SavedKeys::Kind::Flag(), {kTutorialKey}};

  void Begin() {
    DestroyAll(_spawnedTypeView);
    for (const auto& type : _config->itemTypes) {
      CustomizationTypeView& view =
          *_spawnedTypeView.emplace_back(Instantiate(typeView, typeSpawnPanel.Get()));
      // The unlock level itself counts as reached: with unlockLevel 5, stage id 4 passes false and
      // 5 passes true. Setup runs first, because the picture is read back from the view below and
      // then replaced.
      view.Setup(*type, _stagesService->CurrentStageId() >= type->unlockLevel);
      // A kind shown on a face is shown on hers.
      view.image->picture = PictureOnCustomer(*_stagesService->CurrentStage(), view.image->picture);
    }
    scrollRect->SetPosition(0);
    typePanel->SetActive(true);
    _FTUE->SetActive(false);
    // The event belongs to the class and not to one view, so this must be paired with the Remove
    // in End; otherwise the subscription would outlast the game.
    CustomizationTypeView::OnButtonPressed.Add(this, &CustomizationWindow::CustomizationTypeSelected);
  }

  void CustomizationTypeSelected(const CustomizationTypeConfig& type) {
    typePanel->SetActive(false);
    _selectedType = &type;
    _cameraService->ChangeCameraState(type.cameraConfig->stateId, false);
    SpawnItemsToTray();
  }

  void SpawnItemsToTray() {
    // The hint shows as long as the stored flag is 0, which it stays until OnItemSelected writes
    // 1.
    _FTUE->SetActive(Store::GetInt(kTutorialKey) == 0);
    DestroyAll(_spawnedButtonView);
    for (const auto& item : _selectedType->items) {
      auto& button = *_spawnedButtonView.emplace_back(Instantiate(buttonView, itemSpawnPanel.Get()));
      // Ownership is looked up while the tray is built, after the service has refilled its unlocks
      // for this game.
      button.SetUp(*item, IsItemUnlocked(*item));
      button.ShowIcon(PictureOnCustomer(*_stagesService->CurrentStage(), item->icon));
    }
    itemPanel->SetActive(true);
  }

  bool IsItemUnlocked(const CustomizationItemConfig& item) const {
    return OwnsItem(_service->UnlockedItems(), item.itemID);
  }

  void OnItemSelected() const {
    Store::SetInt(kTutorialKey, 1);
    _FTUE->SetActive(false);
  }

  // The item buttons go and their page is hidden as well, so that the next Begin opens on the
  // types without the old tray.
  void End() {
    DestroyAll(_spawnedTypeView);
    DestroyAll(_spawnedButtonView);
    itemPanel->SetActive(false);
    CustomizationTypeView::OnButtonPressed.Remove(this, &CustomizationWindow::CustomizationTypeSelected);
  }

  const CustomizationConfig* _config = nullptr;
  ICustomizationService* _service = nullptr;
  IStagesService* _stagesService = nullptr;
  ICameraService* _cameraService = nullptr;
  std::vector<Ref<CustomizationTypeView>> _spawnedTypeView;
  std::vector<Ref<CustomizationButtonView>> _spawnedButtonView;
  const CustomizationTypeConfig* _selectedType = nullptr;
};
REGISTER_TYPE(CustomizationWindow);

}  // namespace tresses
