/*
 * Builds the accessory screen from the service's events and passes the player's clicks back to it.
 * When the game begins the tabs are made afresh, and the category event that follows fills the
 * item panel. A pick raises a further event, which reveals the finish button and draws the items
 * again. Finishing lets the service judge the pick and then wins the state.
 */
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "minigames/styling/accessories/accessory_buttons.hpp"
#include "platform/scene/destroy_all.hpp"
#include "platform/store/saved_keys.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/controls/scroll_area.hpp"

namespace tresses {

/// A tab for each of the stage's categories, and a button for each item of the selected one.
class AccessoryWindow final : public Component {
 public:
  Ref<SceneObject> _accessoryTabsPanel, _accessoryItemsPanel;
  Ref<ScrollArea> _accessoryScrollRect;
  Ref<Button> _finishStepButton;
  Ref<SceneObject> _ftue;

  void Construct(const AccessoriesConfig& config, IAccessoryService& service, IStagesService& stages,
                 IGameplayStatesService& states, IGoldService& gold) {
    _config = &config;
    _service = &service;
    _stagesService = &stages;
    _statesService = &states;
    _goldService = &gold;
    _finishStepButton->OnClick.Add(this, &AccessoryWindow::OnFinish);
    service.OnBegin.Add(this, &AccessoryWindow::SpawnTabsButtons);
    // The service stores the category before it raises this event, so the pointer is set by the
    // time it is read.
    service.OnCategorySelected.Add(this, [this] { DisplayCategory(*_service->CurrentCategory()); });
  }

  REFLECT(AccessoryWindow, _accessoryTabsPanel, _accessoryItemsPanel, _accessoryScrollRect, _finishStepButton,
          _ftue)

 private:
  static constexpr std::string_view kTutorialKey = "AccessoryTut";
  static inline const SavedKeys::Known known{SavedKeys::Kind::Flag(), {kTutorialKey}};

  void SpawnTabsButtons() {
    _accessoryScrollRect->SetPosition(0);
    // A game that was ended from outside has left its subscription behind.
    _service->OnAccessorySelected.Remove(this, &AccessoryWindow::OnAccessorySelected);
    _service->OnAccessorySelected.Add(this, &AccessoryWindow::OnAccessorySelected);
    DestroyAll(_spawnedTabsButtons);
    for (const auto& category : _stagesService->CurrentStage()->accessoriesTypes) {
      auto& tab =
          *_spawnedTabsButtons.emplace_back(Instantiate(_config->tabButtonPrefab, _accessoryTabsPanel.Get()));
      tab.Initialize(*category, *_service);
      // Must follow Initialize, which sets the category's plain icon and would overwrite this
      // picture.
      tab._icon->picture = PictureOnCustomer(*_stagesService->CurrentStage(), category->icon);
    }
    // Stays hidden until a pick in this game, so that the player cannot finish before choosing
    // something.
    _finishStepButton->Owner().SetActive(false);
    // The hint shows while the saved value is 0. The first pick stores 1, so later games start
    // without it.
    _ftue->SetActive(Store::GetInt(kTutorialKey) == 0);
  }

  void DisplayCategory(const AccessoryItemsCategoryConfig& category) {
    // Relies on the tabs having been built already, and lights the one that holds this very
    // category object.
    for (const auto& tab : _spawnedTabsButtons) tab->SetSelected(tab->Category() == &category);
    DestroyAll(_spawnedItemButtons);
    for (const auto& item : category.items) {
      auto& button = *_spawnedItemButtons.emplace_back(
          Instantiate(_config->accessoryButtonView, _accessoryItemsPanel.Get()));
      // Ownership is read afresh for each new button. BuyItem records a purchase before the
      // selection event brings us here, so an item just bought comes up unlocked.
      button.SetUp(*_goldService, *item, *_service, IsAccessoryUnlocked(*item));
      button.ShowIcon(PictureOnCustomer(*_stagesService->CurrentStage(), item->icon));
    }
  }

  bool IsAccessoryUnlocked(const AccessoryItemsConfig& item) const {
    return OwnsItem(_service->UnlockedAccessories(), item.accesoryId);
  }

  void OnAccessorySelected() {
    Store::SetInt(kTutorialKey, 1);
    _ftue->SetActive(false);
    _finishStepButton->Owner().SetActive(true);
    DisplayCategory(*_service->CurrentCategory());
  }

  void OnFinish() {
    _service->OnAccessorySelected.Remove(this, &AccessoryWindow::OnAccessorySelected);
    // The pick is judged before the state is won, so a missed star is already reported when the
    // win is declared.
    _service->OnAccessorySelectionDone();
    _statesService->WinCurrentState();
  }

  const AccessoriesConfig* _config = nullptr;
  IAccessoryService* _service = nullptr;
  IStagesService* _stagesService = nullptr;
  IGameplayStatesService* _statesService = nullptr;
  IGoldService* _goldService = nullptr;
  std::vector<Ref<AccessoryTabButtonView>> _spawnedTabsButtons;
  std::vector<Ref<AccessoryButtonView>> _spawnedItemButtons;
};
REGISTER_TYPE(AccessoryWindow);

}  // namespace tresses
