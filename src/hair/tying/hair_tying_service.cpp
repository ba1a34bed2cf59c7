/*
 * Switches the hair from its first style to the lifted one and on to the final one, when a state
 * is pending or all states have finished. Tie and Untie merely set the goal, the starting progress
 * and the flags; StepReveal then waits out the delay, moves the progress each tick and lets
 * ShowProgress pass it to the hair, the hands and the bun. A style without revealShow starts at
 * the end of its range, so it appears in one step and without the hands' animations.
 */
#include "hair/tying/hair_tying_service.hpp"

#include "flow/camera/i_camera_service.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "platform/render/particles/particle_system.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"

namespace tresses {
namespace {

const auto kRevealCamera = RequiredId<CameraStateConfig>("HairReveal");
const auto kRevealSound = RequiredId<SfxClipConfig>("HairReveal");

constexpr Vec3 kSeatedHead{0, 1.25f, 0};
/// Differs from every progress, so that the next one is shown.
constexpr float kNothingShown = -1;

}  // namespace

void HairTyingService::Construct(HairTyingConfig& config, IHairService& hairService,
                                 IGameplayStatesService& gameplayStatesService, ISfxService& sfxService,
                                 IPlayerLoop& playerLoop, ICameraService& cameraService) {
  _config = &config;
  _sfxService = &sfxService;
  _hairService = &hairService;
  _cameraService = &cameraService;
  _hands = Instantiate(config.handsPrefab);
  _switchParticles = Instantiate(config.switchHairParticles, Pose{kSeatedHead});
  _hands->Initialize(config);

  hairService.OnHairSpawned.Add(this, &HairTyingService::SetUpHair);
  gameplayStatesService.OnStatePending.Add(this, &HairTyingService::CheckState);
  gameplayStatesService.OnAllStatesFinished.Add(this, &HairTyingService::Untie);
  playerLoop.OnUpdateTick.Add(this, &HairTyingService::StepReveal);
}

void HairTyingService::SetUpHair() {
  // Neither Lifted nor Final, so the progress rests and both Tie and Untie are open to the new
  // hair.
  _hairState = EHairType::Initial;
  const SceneObject& lifted = _hairService->Hair()->GetHairView(EHairType::Lifted).Owner();
  // A lifted style may have no bun; its uses are guarded for that.
  _bun = lifted.GetInChildren<HairTyingBunView>(EInclude::InactiveToo);
  if (_bun) _bun->Initialize(_hairService->HairColorConfig()->material);
}

void HairTyingService::CheckState(EGameplayState state) {
  for (const HairTypeInState& entry : _config->hairTypesInStates) {
    if (entry.state != state) continue;
    if (entry.type == EHairType::Lifted) Tie();
    if (entry.type == EHairType::Final) Untie();
    // The first entry for a state decides, even if its type calls for no switch.
    return;
  }
}

void HairTyingService::Tie() {
  if (_hairState == EHairType::Lifted) return;
  const HairBaseConfig& style = *_hairService->HairLiftedConfig();
  BeginSwitch(EHairType::Lifted, style.revealShow ? 0 : 1);
  // Counting the bun as shown already keeps ShowProgress from playing the tie animation for a
  // switch that nobody is to see.
  _bunShown = !style.revealShow;
  if (style.revealShow) {
    _hands->SetHairLength(_hairService->HairStartingConfig()->hairLength);
    // They appear during the delay, and must not do so where the last customer's hair ended.
    _hands->SetPathProgress(_config->path.Evaluate(_tyingTimer));
    _hands->PlayShowAnimation();
    PresentSwitch(style);
    OnHairTyingPlayed.Raise();
  }
  OnHairStateChanged.Raise();
}

void HairTyingService::Untie() {
  // Untie is called for a state and again when all states have finished; the second call must not
  // replay the switch.
  if (_hairState == EHairType::Final) return;
  const HairBaseConfig& style = *_hairService->HairFinalConfig();
  BeginSwitch(EHairType::Final, style.revealShow ? 1 : 0);
  // Makes the first step after the delay play the untie animation, but just for a visible switch.
  _bunShown = style.revealShow;
  if (style.revealShow) {
    _hands->SetHairLength(style.hairLength);
    PresentSwitch(style);
    _hairService->Hair()->PushPhysics(_config->pushPhysicsForce, _config->pushPhysicsTime,
                                      _config->pushPhysicsDelay);
    // The hands stay until the progress is back at 0, where ShowProgress hides them.
    _hidePending = true;
    OnHairTyingPlayed.Raise();
  }
  OnHairStateChanged.Raise();
}

void HairTyingService::BeginSwitch(EHairType type, float progress) {
  _hairState = type;
  _delayTimer = _config->delay;
  _tyingTimerPrevious = kNothingShown;
  _tyingTimer = progress;
}

void HairTyingService::PresentSwitch(const HairBaseConfig& style) {
  // The sound gets the same delay as the hair, so that both start together.
  _sfxService->PlaySfx(kRevealSound, _config->delay, 1);
  _cameraService->ChangeCameraState(kRevealCamera, false);
  if (style.revealPlayParticles) _switchParticles->Play();
}

void HairTyingService::StepReveal() {
  if (_delayTimer > 0) {
    // The tick that uses up the delay moves nothing yet; the hair starts on the next one.
    _delayTimer -= Time::Delta();
    return;
  }
  // At the default speeds, tying takes 1 / 0.4 = 2.5 s and untying 1 / 0.6, about 1.7 s, after the
  // delay.
  if (_hairState == EHairType::Lifted) _tyingTimer += Time::Delta() * _config->moveSpeedTie;
  if (_hairState == EHairType::Final) _tyingTimer -= Time::Delta() * _config->moveSpeedUntie;
  _tyingTimer = Clamp01(_tyingTimer);
  // The clamp makes the ends exactly 0 and 1, so this stops the updates once a switch is done.
  // Before the first switch both values are 0, so the hair isn't asked for before there is any.
  if (_tyingTimer == _tyingTimerPrevious) return;
  _tyingTimerPrevious = _tyingTimer;
  ShowProgress();
}

void HairTyingService::ShowProgress() {
  const bool untying = _hairState == EHairType::Final;
  const float lifted = _config->path.Evaluate(_tyingTimer);
  // The lifted style shares the hair with one other. Where the path gives 0.3, tying passes 0.7,
  // 0.3, 0 and untying 0, 0.3, 0.7.
  _hairService->Hair()->UpdateHairRevealAmount(untying ? 0 : 1 - lifted, lifted, untying ? 1 - lifted : 0);
  _hands->SetPathProgress(lifted);
  if (_bun) _bun->UpdateScale(_config->bunScale.Evaluate(_tyingTimer));

  // The flag flips with each animation, so that it plays once a switch and not at every step.
  // Untying plays at the first step, tying when the path has reached 1.
  if (_bunShown && untying) {
    _hands->PlayUntieAnimation();
    _bunShown = false;
  } else if (!_bunShown && lifted >= 1 && _hairState == EHairType::Lifted) {
    _hands->PlayTieAnimation();
    _bunShown = true;
  }
  if (_hidePending && _tyingTimer <= 0) {
    _hands->PlayHideAnimation();
    _hidePending = false;
  }
}

}  // namespace tresses
