/*
 * Stages the before-and-after comparison that follows a won stage. A spawned stage leaves its
 * winning triggers here, and a successful finish starts a countdown that the update tick runs
 * down; when it is due, both cameras begin to film and listeners are told. While the comparison is
 * up, a second tick handler fires those triggers on the customer and her copy at random intervals.
 * It lasts until one of the two closing calls raises the outcome and switches the cameras off. Two
 * flags hold the phase: one for the countdown, one for the comparison itself.
 */
#include "flow/comparison/comparison_service.hpp"

#include "core/frame_tick/player_loop.hpp"
#include "flow/comparison/comparison_config.hpp"
#include "flow/customers/i_customers_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "platform/core/random.hpp"
#include "services/ads/ads_service.hpp"

namespace tresses {
namespace {

ComparisonCamera& CreateCamera(const Template<ComparisonCamera>& source, Vec3 position,
                               const Asset<RenderTexture>& texture) {
  ComparisonCamera& camera = Instantiate(source, Pose{position});
  camera.Initialize(texture);
  return camera;
}

class ComparisonService final : public IComparisonService {
 public:
  void Construct(ComparisonConfig& config, IStagesService& stagesService, IPlayerLoop& playerLoop,
                 ICustomersService& customersService, IHairService& hairService,
                 IGameplayStatesService& gameplayStatesService, IAdsService& adsService) {
    _config = &config;
    _stagesService = &stagesService;
    _customersService = &customersService;
    _hairService = &hairService;
    _gameplayStatesService = &gameplayStatesService;
    _adsService = &adsService;
    // Both cameras are made once and serve each comparison; between comparisons their filming is
    // merely switched off.
    _comparisonCameraBefore =
        CreateCamera(config.comparisonCameraBefore, config.beforeSpawnPoint, config.beforeTexture);
    _comparisonCameraAfter =
        CreateCamera(config.comparisonCameraAfter, config.afterSpawnPoint, config.afterTexture);
    stagesService.OnStageFinished.Add(this, &ComparisonService::Arm);
    stagesService.OnStageSpawned.Add(this, &ComparisonService::Prepare);
    playerLoop.OnUpdateTick.Add(this, &ComparisonService::StartWhenDue);
    playerLoop.OnUpdateTick.Add(this, &ComparisonService::PlayVictoryAnimations);
  }

  void StartRenderBeforePicture() override {
    CustomerView& copy = _customersService->SpawnCustomerCopy();
    copy.Owner().SetPosition(_config->beforeSpawnPoint);
    copy.Owner().SetEuler(_config->beforeSpawnRotation);
    // This goes to the live customer, not to the copy that was just placed.
    _customersService->CurrentCustomer()->animationController->SetLookAtCamera(false);
    _hairService->SpawnHairCopyForCustomer(copy);
    StartFilming(*_comparisonCameraBefore);
  }
  void StartRenderAfterPicture() override { StartFilming(*_comparisonCameraAfter); }
  void EndRenderBeforePicture() override { _comparisonCameraBefore->SetFilming(false); }
  void EndRenderAfterPicture() override { _comparisonCameraAfter->SetFilming(false); }

  void EndRenderingAndProgress() override {
    if (_rendering) {
      OnComparisonEnded.Raise(true);
      // If an advertisement is shown, OnComparisonFinished is not raised here;
      // TriggerOnComparisonFinished lets another caller raise it later.
      if (!_adsService->TryShowInterstitial(AdLocations::INTER_STAGE_FINISHED)) OnComparisonFinished.Raise();
    }
    // Comes after the events, and clears the flag, so that a second call raises nothing more.
    StopRendering();
  }

  void EndRenderingAndRestart() override {
    if (_rendering) {
      OnComparisonEnded.Raise(false);
      if (!_adsService->TryShowInterstitial(AdLocations::INTER_STAGE_FAILED))
        _stagesService->RestartPreviousStage();
    }
    StopRendering();
  }

 private:
  void Prepare(int /*stageId*/, const StageConfig& stage) {
    _animationTriggers = stage.customerAnimationsWin;
  }

  // A failed stage arms nothing. With a showComparisonDelay of 1 and an end delay of 0.5, the
  // countdown starts at 1.5 seconds.
  void Arm(int /*stageId*/, bool success) {
    if (!success) return;
    _renderPending = true;
    _renderingStartTimer =
        _config->showComparisonDelay + _gameplayStatesService->GetEndGameDelayAfterLastState();
  }

  void StartWhenDue() {
    if (!_renderPending) return;
    _renderingStartTimer -= Time::Delta();
    if (_renderingStartTimer > 0) return;
    // Cleared first, so that a failure below is not repeated in every frame.
    _renderPending = false;
    StartRenderAfterPicture();
    StartRenderBeforePicture();
    // Set only once the copy has been spawned, because PlayVictoryAnimations uses the copy as soon
    // as this is true.
    _rendering = true;
    // Must follow StartRenderBeforePicture: PortraitFraming asks for the customer's copy in its
    // handler for this event.
    OnComparisonStarted.Raise();
    Log::Info("OnComparison Started");
  }

  void PlayVictoryAnimations() {
    if (!_rendering || !_config->showAnimations) return;
    _animationsTriggerTimer -= Time::Delta();
    if (_animationsTriggerTimer > 0) return;
    // Added rather than assigned, so that a late frame shortens the next wait: at -0.02, a draw of
    // 3 leaves 2.98 seconds.
    _animationsTriggerTimer += Random::Range(_config->showAnimationDelayMin, _config->showAnimationDelayMax);
    for (const std::string& trigger : _animationTriggers) {
      // The whole list is fired, not one pick from it, and a delay of 0 reaches both animators in
      // the same frame, which keeps the two pictures in step.
      _customersService->CurrentCustomer()->animationController->FireCustomTrigger(trigger, 0);
      _customersService->CurrentCustomerCopy()->animationController->FireCustomTrigger(trigger, 0);
    }
  }

  void StartFilming(ComparisonCamera& camera) const {
    camera.SetFilming(true);
    camera.StartCameraRotation(_config->cameraRotationSpeed);
  }

  void StopRendering() {
    EndRenderBeforePicture();
    EndRenderAfterPicture();
    _rendering = false;
  }

  // Borrowed, like the services below, so they must outlive this object.
  const ComparisonConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  ICustomersService* _customersService = nullptr;
  IHairService* _hairService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
  IAdsService* _adsService = nullptr;
  Ref<ComparisonCamera> _comparisonCameraBefore, _comparisonCameraAfter;
  bool _rendering = false;      ///< the screen is up
  bool _renderPending = false;  ///< it will be when the timer runs out
  float _renderingStartTimer = 0;
  std::vector<std::string> _animationTriggers;
  float _animationsTriggerTimer = 0;  ///< carries over from one screen to the next
};

}  // namespace

REGISTER_TYPE(CoinEarnedAnimationConfig);
REGISTER_TYPE(ComparisonConfig);

void ComparisonInstaller::InstallBindings(Container& container) {
  container.BindInstance(*config);
  // Created without waiting for a first request, since the service works through the subscriptions
  // that Construct makes.
  container.Bind<IComparisonService, ComparisonService>(ECreation::NonLazy);
}

}  // namespace tresses
