/*
 * Runs a customer's visit as a set of reactions to events from the stages, the gameplay states,
 * the comparison and the idle game. A spawned stage brings her in on the path to the desk, a
 * started one seats her, and a finished one starts a countdown that the frame tick runs down to
 * her final reaction. Her path's end comes back through HandlePathEnded, which tells the listeners
 * where she has arrived. The handlers act on the current customer, so one must have been spawned
 * before a stage starts or finishes.
 */
#include "flow/customers/customers_service.hpp"

#include "flow/comparison/comparison_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "flow/stars/stars_service.hpp"
#include "idle/interlude/i_idle_service.hpp"
#include "platform/core/random.hpp"
#include "platform/tween/tween.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {
namespace {

const auto kSpawnToDesk = RequiredId<CustomersPath>("SpawnToDesk");
const auto kDeskToGameplay = RequiredId<CustomersPath>("DeskToGameplay");
const auto kGameplayToShowResult = RequiredId<CustomersPath>("GameplayToShowResult");
const auto kDeskToDespawn = RequiredId<CustomersPath>("DeskToDespawn");

/// The chair's turn back to rest, other than when she gets up.
constexpr float kChairReturnSeconds = 1;
/// Seconds from when she starts to get up until the fanfare.
constexpr float kFanfareDelay = 0.5f;

}  // namespace

void CustomersInstaller::InstallBindings(Container& container) {
  // Prepared before it is bound, so that whoever is handed the config gets it initialized.
  config->Initialize();
  container.BindInstance(*config);
  container.Bind<ICustomersService, CustomersService>(ECreation::NonLazy);
}

void CustomersService::Construct(CustomersConfig& config, IStagesService& stagesService,
                                 IPlayerLoop& playerLoop, IGameplayStatesService& gameplayStatesService,
                                 IComparisonService& comparisonService, IStarsService& starsService,
                                 ISfxService& sfxService, IIdleService& idleService) {
  _config = &config;
  _stagesService = &stagesService;
  _gameplayStatesService = &gameplayStatesService;
  _starsService = &starsService;
  _sfxService = &sfxService;
  // Must come after _config, which holds the prefabs, and before the subscriptions, whose handlers
  // use the chair and the paths.
  CreateFurnishings();

  stagesService.OnStageSpawned.Add(this,
                                   [this](int, const StageConfig& stage) { SpawnCustomer(stage.customer); });
  stagesService.OnStageStarted.Add(this, &CustomersService::SitCharacterOnChair);
  stagesService.OnStageFinished.Add(this, &CustomersService::PlayFinalAnimation);
  gameplayStatesService.OnStateStarted.Add(this, &CustomersService::ResetLoopedAnimations);
  gameplayStatesService.OnStateStarted.Add(this, &CustomersService::CheckChairRotation);
  playerLoop.OnUpdateTick.Add(this, &CustomersService::HandleTimers);
  playerLoop.OnUpdateTick.Add(this, &CustomersService::HandleStandUp);
  comparisonService.OnComparisonStarted.Add(this, &CustomersService::ResetLoopedAnimations);
  idleService.OnIdleStarted.Add(this, &CustomersService::HideCharacter);
  idleService.OnIdleEnded.Add(this, &CustomersService::ShowCharacter);
}

void CustomersService::CreateFurnishings() {
  _rootTransform = CreateObject("CustomersRoot");
  _chair = Instantiate(_config->chairPrefab);
  for (const Template<CustomersPath>& prefab : _config->pathPrefabs) {
    CustomersPath& path = Instantiate(prefab, _rootTransform.Get());
    // emplace refuses an id that is already taken, so a duplicate is reported here instead of
    // being dropped in silence.
    if (!_customersPaths.emplace(path.id, path).second) Fail("there are two paths \"{}\"", path.id);
  }
}

// The order matters: the old customer is sent off while _currentCustomer still points at her, the
// new one is built from the config just stored, and OnCustomerSpawned goes out last, when she has
// her path, her phone and her visibility.
void CustomersService::SpawnCustomer(Asset<CustomerConfig> config) {
  if (_currentCustomer) SendCustomerAway();
  _currentCustomerConfig = config ? config : _stagesService->CurrentStage()->customer;
  _currentCustomer = CreateCustomer();
  _currentCustomer->OnPathEndReached.Add(this, &CustomersService::HandlePathEnded);
  if (PhonePicture() && _currentCustomer->customerPhone) {
    _currentCustomer->customerPhone->ShowPhone(PhonePicture());
  }
  SetCustomersPath(kSpawnToDesk);
  // The chair may still be turned from the customer before. RotateChair takes a speed, so the
  // duration goes in as its reciprocal.
  ReturnChair(1 / kChairReturnSeconds);
  // She may arrive while the idle game runs; she then exists and has her path, but stays hidden
  // until ShowCharacter.
  if (_hideCharacter) _currentCustomer->Owner().SetActive(false);
  OnCustomerSpawned.Raise();
}

void CustomersService::SpawnFirstCustomer() {
  // The empty asset makes SpawnCustomer fall back on the current stage's customer.
  if (!_currentCustomer) SpawnCustomer(Asset<CustomerConfig>());
}

// Uses the config of the last spawn, so there must have been one. The copy gets no path, no phone
// and no listener, and SendCustomerAway destroys it.
CustomerView& CustomersService::SpawnCustomerCopy() {
  _currentCustomerCopy = CreateCustomer();
  return *_currentCustomerCopy;
}

CustomerView& CustomersService::CreateCustomer() {
  CustomerView& customer =
      Instantiate(_currentCustomerConfig->prefab, Pose{_config->spawnPosition}, _rootTransform.Get());
  customer.animationController->Initialize(*this);
  return customer;
}

// Needs a current customer. She is destroyed only after despawnDelay, so she can walk out while
// the next one comes in, whereas her copy goes at once. Her listener is removed so that the end of
// her walk is not taken for her successor's. _currentCustomer is left set, because listeners of
// OnCustomerWalkOut may still ask for her.
void CustomersService::SendCustomerAway() {
  SetCustomersPath(kDeskToDespawn);
  _currentCustomer->OnPathEndReached.Remove(this, &CustomersService::HandlePathEnded);
  Destroy(_currentCustomer->Owner(), _config->despawnDelay);
  if (_currentCustomerCopy) Destroy(_currentCustomerCopy->Owner());
  _currentCustomerCopy = nullptr;
  // A stage can be left before she has got up, and the next customer must not do that in her place.
  _standUpPending = false;
  OnCustomerWalkOut.Raise();
}

// _currentPath changes together with the customer's own path and is not cleared at its end, so
// CurrentPath() gives the last path set, whether or not she is still walking.
void CustomersService::SetCustomersPath(std::string_view pathId) {
  const auto found = _customersPaths.find(pathId);
  if (found == _customersPaths.end()) Fail("there is no path \"{}\"", pathId);
  _currentPath = found->second;
  _currentCustomer->SetPath(*_currentPath, _config->pathProgressSpeed);
}

// The resets end what HandlePathEnded started at the desk before she walks on. The chair's delay
// counts from the start of this walk, not from OnCustomerSatDown.
void CustomersService::SitCharacterOnChair() {
  ResetLoopedAnimations();
  SetCustomersPath(kDeskToGameplay);
  _chair->RotateChair(FromEuler(_config->chairRotationGameplay), _config->chairRotationSpeed,
                      _config->chairRotationDelaySitDown);
}

// Only the arrivals at the desk and in the chair matter here; the walk to the result ends without
// effect. At the desk, a phone picture replaces the stage's start animations and does not add to
// them.
void CustomersService::HandlePathEnded(const CustomersPath& path) {
  if (path.id == kDeskToGameplay) return OnCustomerSatDown.Raise();
  if (path.id != kSpawnToDesk) return;
  if (PhonePicture()) {
    Animation().FireCustomTrigger("Stand_Phone", 0);
  } else {
    for (const std::string& trigger : _stagesService->CurrentStage()->customerAnimationsStart) {
      Animation().FireCustomTrigger(trigger, 0);
    }
  }
  OnCustomerReachedStart.Raise();
}

void CustomersService::ResetLoopedAnimations() {
  Animation().FireCustomTrigger("Body_Normal", 0);
  Animation().FireCustomTrigger("Face_Normal", 0);
}

// In the states listed as skipped, the chair turns back now, with her still in it. HandleStandUp
// consults the same list, and then leaves both her path and the chair alone.
void CustomersService::CheckChairRotation(EGameplayState state) {
  if (!SkipsChairRotation(state)) return;
  ReturnChair(1 / kChairReturnSeconds);
  // The same blend as the chair's, so that she does not twist in her seat.
  SceneObject& customer = _currentCustomer->Owner();
  TweenValue(customer, customer.LocalRotation(), FromEuler(_config->chairRotationIdle), kChairReturnSeconds,
             [&customer](Quat rotation) { customer.SetLocalRotation(rotation); });
}

// Only starts the countdown that HandleStandUp finishes. The sound is given its full delay at
// once: if the end delay is 2 s, it is asked for at 2.5 s, half a second after she begins to get
// up.
void CustomersService::PlayFinalAnimation() {
  _standUpPending = true;
  _standUpDelay = _gameplayStatesService->GetEndGameDelayAfterLastState();
  _sfxService->PlayLevelFinished(true, _standUpDelay + kFanfareDelay);
}

// Runs on each update tick but reacts once per finished stage, since the flag is cleared as soon
// as the delay has run out.
void CustomersService::HandleStandUp() {
  if (!_standUpPending) return;
  _standUpDelay -= Time::Delta();
  if (_standUpDelay > 0) return;
  _standUpPending = false;

  // The state before the present one decides, as that is the one CheckChairRotation may have
  // turned the chair back for.
  const bool staysSeated = SkipsChairRotation(_gameplayStatesService->PreviousState());
  if (!staysSeated) {
    SetCustomersPath(kGameplayToShowResult);
    ReturnChair(_config->chairRotationSpeed);
  }
  const bool happy = _starsService->AmountCollectedOnStage() >= kMaxStars;
  const StageConfig& stage = *_stagesService->CurrentStage();
  for (const std::string& trigger : happy ? stage.customerAnimationsWin : stage.customerAnimationsFail) {
    Log::Info("custom trigger");
    // The triggers wait for levelEndAnimationDelay only if she has to get up first.
    Animation().FireCustomTrigger(trigger, staysSeated ? 0 : _config->levelEndAnimationDelay);
  }
  Animation().SetLookAtCamera(true);
  OnCustomerEndReaction.Raise(happy);
}

void CustomersService::ShowFaceAnimationSuccess() {
  if (!CanReact()) return;
  Log::Info("end level animation");
  React(_config->faceReactionsSuccess);
}

void CustomersService::ShowFaceAnimationFailure() {
  if (CanReact()) React(_config->faceReactionsFailure);
}

// Restarts the pause that CanReact checks. Success and failure share it: with a minimum of 2 s, a
// failure 0.5 s after a success is dropped.
void CustomersService::React(const std::vector<std::string>& triggers) {
  Animation().FireCustomTrigger(Random::Pick(triggers), 0);
  _faceAnimationDelay = _config->minimumFaceAnimationDelay;
}

// Restarts the countdown in HandleTimers, which keeps the random look away until it reaches 0.
void CustomersService::ChangeLookPosition(Vec2 direction) {
  _lookRandomDelay = _config->randomLookDirectionDelay;
  Animation().SetLookDirection(direction);
}

// Only the x and y of the way from her eyes to the target count, and x changes sign. A target 3 to
// the right and 4 up gives (0.6, 0.8), which is passed on as (-0.6, 0.8).
void CustomersService::ChangeLookPosition(Vec3 worldPosition) {
  const Vec2 towards = Normalized(Vec2(worldPosition - _currentCustomer->eyesCenterTransform->Position()));
  ChangeLookPosition(Vec2(-towards.x, towards.y));
}

// Both timers count on below 0, where they mean expired. The random look is therefore asked for on
// each tick until ChangeLookPosition sets its timer anew.
void CustomersService::HandleTimers() {
  if (!_currentCustomer) return;
  _faceAnimationDelay -= Time::Delta();
  _lookRandomDelay -= Time::Delta();
  if (_lookRandomDelay <= 0) Animation().SetEyesDirectionToRandom();
}

void CustomersService::HideCharacter() {
  SetCharacterShown(false);
  Log::Info("hide character");
}

// The flag is stored even without a customer, so that the next spawn can follow it. The chair
// exists from Construct on and needs no check.
void CustomersService::SetCharacterShown(bool shown) {
  _hideCharacter = !shown;
  if (_currentCustomer) _currentCustomer->Owner().SetActive(shown);
  _chair->Owner().SetActive(shown);
}

bool CustomersService::SkipsChairRotation(EGameplayState state) const {
  const std::vector<EGameplayState>& skipped = _config->chairRotationSkippedStates;
  return std::find(skipped.begin(), skipped.end(), state) != skipped.end();
}

// A stage without a request and a request without a picture both give an empty asset, so callers
// need to test only the result.
Asset<Texture> CustomersService::PhonePicture() const {
  const Asset<CustomerRequestConfig>& request = _stagesService->CurrentStage()->customerRequest;
  return request ? request->phoneSprite : Asset<Texture>();
}

}  // namespace tresses
