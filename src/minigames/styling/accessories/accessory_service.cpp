/*
 * Runs the accessory game: it puts the chosen item on the customer, sells locked ones and compares
 * the pick with her request. A customer must have spawned before anything is selected, because her
 * spawn point is the parent of the model. A purchase ends in the same selection as a free pick,
 * and that selection raises the event from which the buttons redraw. The pick stays open to change
 * until the selection is declared done, which settles the stars.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/customers/i_customers_service.hpp"
#include "flow/gameplay_states/mini_games.hpp"
#include "flow/requests/i_customer_requests_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "hair/model/hair_view.hpp"
#include "minigames/styling/accessories/i_accessory_service.hpp"
#include "services/announcements/i_announcements_service.hpp"

namespace tresses {
namespace {

const auto kAccessoryCamera = RequiredId<CameraStateConfig>("Accessory_front");

}  // namespace

class AccessoryService final : public IAccessoryService, public IGameplayState {
 public:
  void Construct(const AccessoriesConfig& config, ICameraService& camera, IStagesService& stages,
                 ICustomersService& customers, ICustomerRequestsService& requests, IStarsService& stars,
                 IGoldService& gold, IAnnouncementsService& announcements) {
    _cameraService = &camera;
    _stagesService = &stages;
    _requestsService = &requests;
    _starsService = &stars;
    _goldService = &gold;
    _announcementsService = &announcements;
    customers.OnCustomerSpawned.Add(this, [this, &customers] {
      // Looked up again for each customer, since the spawn point is among her own children.
      _hairSpawnPoint = customers.CurrentCustomer()->Owner().GetInChildren<HairSpawnPoint>();
      // She comes in wearing nothing of ours; the last one's pick leaves on her.
      _currentAccessory = nullptr;
      _spawnedAccessory = nullptr;
    });
    // Only the free ids are put in here. Purchases from earlier runs are not in this map, so
    // ownership has to be asked through OwnsItem, which also reads the store.
    for (const std::string& id : config.defaultUnlockedAccessories) _unlockedAccessories.emplace(id, true);
  }

  void Begin() override {
    // Comes before the category is selected: the window builds its tabs on this event, and a
    // category selected earlier would leave the new tabs all unlit.
    OnBegin.Raise();
    _cameraService->ChangeCameraState(kAccessoryCamera, false);
    // CheckStage demands a free accessory on offer, so a stage that passes it has at least one
    // category here.
    SelectAccessoryCategory(*_stagesService->CurrentStage()->accessoriesTypes.at(0));
  }

  void End() override { OnEnd.Raise(); }

  const AccessoryItemsCategoryConfig* CurrentCategory() const override { return _currentCategory; }
  /// What a button shows as chosen is what is on her head.
  const AccessoryItemsConfig* CurrentAccessory() const override {
    return _spawnedAccessory ? _currentAccessory : nullptr;
  }
  const UnlockedItemIds& UnlockedAccessories() const override { return _unlockedAccessories; }

  void SelectAccessoryCategory(const AccessoryItemsCategoryConfig& category) override {
    _currentCategory = &category;
    OnCategorySelected.Raise();
  }

  void SelectAccessory(const AccessoryItemsConfig& item) override {
    // She wears one accessory at a time. Picking the same one again replaces it with a new copy.
    if (_spawnedAccessory) Destroy(*_spawnedAccessory);
    _currentAccessory = &item;
    _spawnedAccessory = Instantiate(item.model, _hairSpawnPoint->transformCached.Get());
    // Raised after both fields are set, because listeners ask CurrentAccessory which button to
    // show as chosen.
    OnAccessorySelected.Raise();
    if (!IsRequested()) return;
    // The result is reported anew with each pick, so a wrong pick followed by the right one
    // reports success last.
    MeetsRequest() ? _requestsService->SetSuccess() : _requestsService->SetFailure();
  }

  void UnlockAccessory(const AccessoryItemsConfig& item, const std::function<void(bool)>& callback) override {
    // An item already owned counts as bought and costs nothing. With 50 gold and a cost of 80 this
    // is false: nothing is paid or put on, and the button stays locked.
    const bool bought = BuyItem(*_goldService, _unlockedAccessories, item.accesoryId, item.unlockCost);
    if (bought) SelectAccessory(item);
    callback(bought);
  }

  void OnAccessorySelectionDone() override {
    // Without a request for an accessory, any choice earns the announcement. With one, wearing
    // nothing counts as not meeting it.
    IsRequested() && !MeetsRequest() ? _starsService->MissStars(1)
                                     : _announcementsService->ShowSuccessAnnouncement();
  }

 private:
  bool IsRequested() const { return _requestsService->IsOnState(EGameplayState::Accessory); }
  bool MeetsRequest() const {
    return CurrentAccessory() && _requestsService->GetConditionId() == CurrentAccessory()->accesoryId;
  }

  ICameraService* _cameraService = nullptr;
  IStagesService* _stagesService = nullptr;
  ICustomerRequestsService* _requestsService = nullptr;
  IStarsService* _starsService = nullptr;
  IGoldService* _goldService = nullptr;
  IAnnouncementsService* _announcementsService = nullptr;
  const AccessoryItemsCategoryConfig* _currentCategory = nullptr;
  const AccessoryItemsConfig* _currentAccessory = nullptr;
  UnlockedItemIds _unlockedAccessories;
  Ref<HairSpawnPoint> _hairSpawnPoint;
  Ref<SceneObject> _spawnedAccessory;
};

REGISTER_MINI_GAME(Accessory, IAccessoryService);

void AccessoryInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  MiniGames::OwnContent(EGameplayState::Accessory, config.Path());
  container.Bind<IAccessoryService, AccessoryService>(ECreation::NonLazy);
}

}  // namespace tresses
