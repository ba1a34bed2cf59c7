/*
 * Runs the customization game: it gathers unlocks and attachment points, hangs the picked item's
 * pieces on the customer, sells locked items for gold and reports the win. Begin has to come
 * before SelectItem and UnlockItem, because both rely on the spawn points collected there. A
 * purchase goes through SelectItem too, so OnItemSelected is raised for free and bought items
 * alike.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/customers/i_customers_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/gameplay_states/mini_games.hpp"
#include "minigames/styling/customization/i_customization_service.hpp"
#include "platform/scene/destroy_all.hpp"

namespace tresses {

class CustomizationService final : public ICustomizationService, public IGameplayState {
 public:
  void Construct(const CustomizationConfig& config, ICameraService& camera, IGoldService& gold,
                 IGameplayStatesService& states, ICustomersService& customers) {
    _config = &config;
    _cameraService = &camera;
    _goldService = &gold;
    _statesService = &states;
    _customersService = &customers;
  }

  void Begin() override {
    _cameraService->ChangeCameraState(_config->cameraId, false);
    // Purchases of an earlier game are dropped here; just the items that the config lists start
    // out unlocked.
    _unlockedItems.clear();
    for (const auto& item : _config->unlockedItems) _unlockedItems.emplace(item->itemID, true);
    _spawnPoints.clear();
    for (const auto& point :
         _customersService->CurrentCustomer()->Owner().GetAllInChildren<CustomizationSpawnPoint>()) {
      // If two points name the same bone, emplace keeps the first one found.
      _spawnPoints.emplace(point->boneToAttach, point->transformCached);
    }
    OnBegin.Raise();
  }

  /// The pieces stay on the customer.
  void End() override {
    // Raised before the clearing, so listeners can still read the final choice from SelectedItem.
    OnEnd.Raise();
    _selectedItem = nullptr;
    _spawnPoints.clear();
    // With the references dropped, SelectItem in a later game cannot destroy what this customer
    // wears.
    _currentItem.clear();
  }

  const UnlockedItemIds& UnlockedItems() const override { return _unlockedItems; }
  const CustomizationItemConfig* SelectedItem() const override { return _selectedItem; }

  void SelectItem(const CustomizationItemConfig& item) override {
    DestroyAll(_currentItem);
    for (const CustomizationItemData& piece : item.itemDatas) {
      const auto point = _spawnPoints.find(piece.boneToAttach);
      if (point == _spawnPoints.end())
        Fail("the customer has no spawn point for {}", EnumName(piece.boneToAttach));
      _currentItem.emplace_back(Instantiate(piece.itemView, point->second.Get()));
    }
    // Only the address is kept, so the item must outlive the game. It is set before the event, so
    // listeners read the new pick.
    _selectedItem = &item;
    OnItemSelected.Raise();
  }

  // By the time `callback` hears true, the item is on the customer and OnItemSelected has been
  // raised. On false the previous pick stays.
  void UnlockItem(const CustomizationItemConfig& item, const std::function<void(bool)>& callback) override {
    const bool bought = BuyItem(*_goldService, _unlockedItems, item.itemID, item.unlockCost);
    if (bought) SelectItem(item);
    callback(bought);
  }

  void FinishState() override { _statesService->WinCurrentState(); }

 private:
  const CustomizationConfig* _config = nullptr;
  ICameraService* _cameraService = nullptr;
  IGoldService* _goldService = nullptr;
  IGameplayStatesService* _statesService = nullptr;
  ICustomersService* _customersService = nullptr;
  const CustomizationItemConfig* _selectedItem = nullptr;
  UnlockedItemIds _unlockedItems;
  std::map<ECustomizationBoneToAttach, Ref<SceneObject>> _spawnPoints;
  std::vector<Ref<CustomizationItemView>> _currentItem;
};

REGISTER_MINI_GAME(Customization, ICustomizationService);

void CustomizationInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  MiniGames::OwnContent(EGameplayState::Customization, config.Path());
  container.Bind<ICustomizationService, CustomizationService>(ECreation::NonLazy);
}

}  // namespace tresses
