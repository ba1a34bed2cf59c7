/*
 * Runs the bangs step: Begin picks the styles for the stage's parting, a choice spawns that
 * style's groups on the hair, and pulls follow until FinishLevel or End. SelectBangStyle leads
 * through SpawnWig to StyleSelectionDone, which opens pulling through _isReadyForMove and settles
 * a customer's request. The groups read that flag before they act on a drag and report the
 * roller's position back, which steers the customer's look. End lets go of the groups but leaves
 * them on the hair, while the strand views stay listed until ClearStrands.
 */
#include "flow/camera/i_camera_service.hpp"
#include "flow/customers/i_customers_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/gameplay_states/mini_games.hpp"
#include "flow/requests/i_customer_requests_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/styling/wig_master/i_wig_master_service.hpp"
#include "minigames/styling/wig_master/pulling/follow_path_group.hpp"
#include "minigames/styling/wig_master/pulling/ray_caster.hpp"
#include "minigames/styling/wig_master/wig_master_installer.hpp"
#include "platform/scene/destroy_all.hpp"
#include "services/announcements/i_announcements_service.hpp"

namespace tresses {
namespace {

const auto kChoosingCamera = RequiredId<CameraStateConfig>("WigMasterZoomOut");
const auto kPullingCamera = RequiredId<CameraStateConfig>("WigMasterZoomIn");
constexpr int kCostOfUnknownStyle = 10;
/// Seconds from the bangs' appearing until their rollers work.
constexpr float kInitializeDelay = 0.2f;

class WigMasterService final : public IWigMasterService, public IGameplayState {
 public:
  void Construct(WigMasterBaseHairConfig& config, ICameraService& cameraService,
                 IGameplayStatesService& gameplayStatesService, IHairService& hairService,
                 IStagesService& stagesService, ICustomersService& customersService,
                 ICustomerRequestsService& requestsService, IStarsService& starsService,
                 IAnnouncementsService& announcementsService, IGoldService& goldService) {
    _baseConfig = &config;
    _cameraService = &cameraService;
    _gameplayStatesService = &gameplayStatesService;
    _hairService = &hairService;
    _stagesService = &stagesService;
    _customersService = &customersService;
    _requestsService = &requestsService;
    _starsService = &starsService;
    _announcementsService = &announcementsService;
    _goldService = &goldService;
    for (const std::string& id : config.defaultUnlockedBangs) _unlockedBangs.emplace(id, true);
    stagesService.OnStageFinished.Add(this, &WigMasterService::ClearStrands);
    // A stage that is restarted or skipped never finishes, and its strands go with its customer.
    stagesService.OnStageSpawned.Add(this, &WigMasterService::ClearStrands);
  }

  void Begin() override {
    // Set before OnBegin is raised, so that a listener asking for a cost gets this stage's styles.
    _config = &GetCurrentConfig();
    _isReadyForMove = false;
    OnBegin.Raise();
    _cameraService->ChangeCameraState(kChoosingCamera, false);
  }

  void End() override {
    _isReadyForMove = false;
    RemoveFTUE();
    // ClearWig empties the list but leaves the objects alive, so the groups still hear OnEnd and
    // drop their drag handlers.
    ClearWig();
    OnEnd.Raise();
  }

  void FinishLevel() override {
    _isReadyForMove = false;
    _customersService->ShowFaceAnimationSuccess();
    _gameplayStatesService->WinCurrentState();
  }

  void RemoveFTUE() override {
    // Groups call this at the start of a touch, so finding _ftue empty is normal. The field is
    // emptied before the object is destroyed.
    if (_ftue) Destroy(*std::exchange(_ftue, nullptr));
  }

  // The id is held by value, so it outlives a button whose string it came from. SpawnWig must run
  // before StyleSelectionDone, which fails when no style is current.
  void SelectBangStyle(std::string bangStyleId) override {
    selectedBangStyleId = std::move(bangStyleId);
    OnStyleSelected.Raise();
    SpawnWig(selectedBangStyleId);
    StyleSelectionDone();
    _cameraService->ChangeCameraState(kPullingCamera, false);
    if (!IsRequested() || MeetsRequest()) _announcementsService->ShowSuccessAnnouncement();
  }

  void StyleSelectionDone() override {
    if (!currWigMasterStyleConfig) Fail("no bangs have been chosen");
    // Pulling is open from here, but new groups begin to listen after kInitializeDelay.
    _isReadyForMove = true;
    OnStyleSelectionDone.Raise();
    RemoveFTUE();
    if (currWigMasterStyleConfig->isFTUE) _ftue = Instantiate(currWigMasterStyleConfig->ftue, &HairRoot());

    // Without a request, the choice costs no star. Otherwise the chosen id must equal the
    // condition's id; a mismatch marks failure and misses one star.
    if (!IsRequested()) return;
    if (MeetsRequest()) return _requestsService->SetSuccess();
    _requestsService->SetFailure();
    _starsService->MissStars(1);
  }

  int TotalNodesAmount() const override { return 0; }
  bool IsReadyForMove() const override { return _isReadyForMove; }
  const std::vector<Ref<Renderer>>& strandRenderers() const override { return _strandRenderers; }
  const std::vector<Ref<StrandView>>& strandViews() const override { return _strandViews; }
  const UnlockedItemIds& UnlockedBangs() const override { return _unlockedBangs; }

  const WigMasterConfig& GetCurrentConfig() const override {
    // The names stand in the order of EPartition, so Side, which is 1, picks the second. Below,
    // at() throws for a parting that has no config.
    constexpr std::string_view kNames[] = {"middle", "Side", "slick"};
    const auto partition = static_cast<size_t>(PartitionOf(*_stagesService->CurrentStage()->hairFinal));
    Log::Info("its a {} partition", kNames[partition]);
    return *_baseConfig->wigMasterConfig.at(partition);
  }

  int GetUnlockCost(std::string_view bangStyleId) const override {
    const WigMasterStyleConfig* style = Styles().FindStyle(bangStyleId);
    // An id the parting does not have costs 10 instead of failing, while GetWigMasterStyleById
    // falls back to the first style for it.
    return style ? style->unlockCost : kCostOfUnknownStyle;
  }

  void UnlockBangs(const std::string& styleId, const std::function<void(bool)>& callback) override {
    const bool bought = BuyItem(*_goldService, _unlockedBangs, styleId, GetUnlockCost(styleId));
    // The selection comes before the callback, so the caller's button may be gone by the time it
    // runs. A refused purchase still calls back, with false.
    if (bought) SelectBangStyle(styleId);
    callback(bought);
  }

  /// Gives the bangs the stage's hair colour.
  void ChangeMaterial() {
    for (const Ref<FollowPathGroup>& group : _spawnedFollowPathGroups) {
      group->Owner().ForEachInChildren<StrandView>(EInclude::ActiveOnly, [this](StrandView& strand) {
        strand.OverrideMaterial(_hairService->HairColorConfig()->material);
      });
    }
  }

 private:
  // Before the first Begin the current stage decides; afterwards the parting of the latest Begin
  // holds, even if the stage has changed.
  const WigMasterConfig& Styles() const { return _config ? *_config : GetCurrentConfig(); }
  SceneObject& HairRoot() const { return *_hairService->Hair()->transformCached; }
  bool IsRequested() const { return _requestsService->IsOnState(EGameplayState::WigMaster); }
  bool MeetsRequest() const { return _requestsService->GetConditionId() == selectedBangStyleId; }

  const WigMasterStyleConfig& GetWigMasterStyleById(std::string_view id) const {
    const WigMasterStyleConfig* style = Styles().FindStyle(id);
    return style ? *style : *Styles().wigMasterStyleConfig.front();
  }

  void SpawnWig(std::string_view styleId) {
    DestorytWig();
    currWigMasterStyleConfig = &GetWigMasterStyleById(styleId);
    for (const Template<FollowPathGroup>& source : currWigMasterStyleConfig->followPathGroup) {
      FollowPathGroup& group = Instantiate(source, &HairRoot());
      group.OnNodePositionChanged.Add(this, &WigMasterService::HandleLookAtNode);
      _spawnedFollowPathGroups.emplace_back(group);
      // Init subscribes now and Initialize after the delay, which gives the order that RayCaster
      // asks for.
      group.Owner().Require<RayCaster>().Init();
    }
    ListStrands();
    ChangeMaterial();
    // The hair shader places colours and highlights from the head's centre, which the sway keeps it told of.
    _hairService->Hair()->RefreshPhysicalMaterials();
    // The groups are looked up when the delay ends. With choices at 0 s and 0.1 s, a callback at
    // 0.2 s sets up the second choice's groups, and one at 0.3 s finds their nodes laid and does
    // nothing.
    _gameplayStatesService->DelayInState(kInitializeDelay, [this] {
      for (const Ref<FollowPathGroup>& group : _spawnedFollowPathGroups) group->Initialize();
    });
  }

  void ListStrands() {
    // Both lists are filled in one pass, so an index names the same strand in each.
    _strandRenderers.clear();
    _strandViews.clear();
    for (const Ref<FollowPathGroup>& group : _spawnedFollowPathGroups) {
      group->Owner().ForEachInChildren<StrandView>(EInclude::ActiveOnly, [this](StrandView& strand) {
        _strandRenderers.emplace_back(strand.meshRenderer);
        _strandViews.emplace_back(strand);
      });
    }
  }

  void DestorytWig() {
    DestroyAll(_spawnedFollowPathGroups);
    currWigMasterStyleConfig = nullptr;
  }

  /// The bangs stay on her hair, and go with it.
  void ClearWig() {
    for (const Ref<FollowPathGroup>& group : _spawnedFollowPathGroups) {
      if (!group) continue;
      group->HideAllNodes();
      group->Owner().Require<RayCaster>().UnSubscribe();
    }
    // _strandViews is kept, so the strands can still be reached after this step, until
    // ClearStrands runs.
    _strandRenderers.clear();
    _spawnedFollowPathGroups.clear();
    currWigMasterStyleConfig = nullptr;
  }

  void ClearStrands() {
    if (!_strandViews.empty()) Log::Info("clearing strands");
    _strandRenderers.clear();
    _strandViews.clear();
  }

  void HandleLookAtNode(Vec3 position) { _customersService->ChangeLookPosition(position); }

  const WigMasterBaseHairConfig* _baseConfig = nullptr;
  ICameraService* _cameraService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  IHairService* _hairService = nullptr;
  IStagesService* _stagesService = nullptr;
  ICustomersService* _customersService = nullptr;
  ICustomerRequestsService* _requestsService = nullptr;
  IStarsService* _starsService = nullptr;
  IAnnouncementsService* _announcementsService = nullptr;
  IGoldService* _goldService = nullptr;

  const WigMasterConfig* _config = nullptr;  ///< null until the first `Begin`
  std::vector<Ref<FollowPathGroup>> _spawnedFollowPathGroups;
  // True from a finished choice until FinishLevel, End or the next Begin.
  bool _isReadyForMove = false;
  std::vector<Ref<Renderer>> _strandRenderers;
  std::vector<Ref<StrandView>> _strandViews;
  Ref<SceneObject> _ftue;
  const WigMasterStyleConfig* currWigMasterStyleConfig = nullptr;
  std::string selectedBangStyleId;
  UnlockedItemIds _unlockedBangs;
};

}  // namespace

REGISTER_MINI_GAME(WigMaster, IWigMasterService);

void WigMasterInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  MiniGames::OwnContent(EGameplayState::WigMaster, config.Path());
  // NonLazy creates the service without waiting for someone to ask for it, so its stage handlers
  // do not depend on a first use.
  container.Bind<IWigMasterService, WigMasterService>(ECreation::NonLazy);
}

}  // namespace tresses
