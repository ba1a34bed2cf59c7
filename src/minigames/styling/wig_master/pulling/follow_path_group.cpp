/*
 * Turns drags on a roller into the length and thickness of a group of tubes, and moves the roller
 * along nodes laid on the first tube's path. Initialize lays the nodes and starts listening; a
 * drag then changes currPercentDrawn, which is sent to the tubes and gives the roller its node. A
 * pull counts once PullNode has set readyForDrag; while that flag is false, OnLateFrame lets the
 * tracked length and the width relax. The service's IsReadyForMove gates the drag handlers, and
 * its OnEnd takes them off again.
 */
#include "minigames/styling/wig_master/pulling/follow_path_group.hpp"

#include "minigames/styling/wig_master/i_wig_master_service.hpp"
#include "minigames/styling/wig_master/pulling/ray_caster.hpp"
#include "minigames/styling/wig_master/wig_master_config.hpp"
#include "services/audio/audio_installer.hpp"
#include "services/audio/i_sfx_service.hpp"
#include "services/haptics/i_haptic_feedback_service.hpp"

namespace tresses {
namespace {

const auto kPullSound = RequiredId<SfxClipConfig>("BangsPull");
const PropertyId kShouldBlink = "_ShouldBlink";
const PropertyId kBlinkingColor = "_BlinkingColorIndex";

}  // namespace

REGISTER_TYPE(FollowPathGroup);

void FollowPathGroup::Construct(IPlayerControlService& playerControl,
                                IHapticFeedbackService& hapticFeedbackService, ISfxService& sfxService,
                                IWigMasterService& wigMasterService, WigMasterBaseHairConfig& config) {
  playerControlService = &playerControl;
  _hapticFeedbackService = &hapticFeedbackService;
  _sfxService = &sfxService;
  _wigMasterService = &wigMasterService;
  _config = &config;
}

void FollowPathGroup::Check(const Checker& check) const {
  check.That(MovableStrands->GetInChildren<BezierMeshAttacher>() != nullptr, "MovableStrands",
             "holds no tube");
  check.That(Owner().Get<RayCaster>() != nullptr, "", "needs a RayCaster beside it");
}

void FollowPathGroup::OnCreated() {
  bezierMeshAttacher = MovableStrands->GetAllInChildren<BezierMeshAttacher>();
}

void FollowPathGroup::Initialize() {
  // Laid nodes mark a finished set-up; running on would add the drag handlers and the nodes twice.
  if (!list_nodes.empty()) return;
  _wigMasterService->OnEnd.Add(this, &FollowPathGroup::OnEnd);
  ListenToDrags();
  Log::Info("initialising path");

  const std::vector<PathPoint>& points = bezierMeshAttacher.front()->ReturnPathPoints();
  totalPoints = static_cast<int>(points.size());
  currPercentDrawn = ShownLength();
  for (const PathPoint& point : points) AddNode(point);
  AddRollerRends();
  // Called by name, which is why Delay is in the reflected list. Until it has run, OnLateFrame
  // leaves currPercentDrawn alone and relaxes just the width.
  Invoke("Delay", 0);
  AdjustNodePosition();
  UpdatePercentageDrawn(0);
}

void FollowPathGroup::OnDragStarted(Vec3 vector) {
  if (!_wigMasterService->IsReadyForMove()) return;
  prevPos = vector;
  // A rate of 0 adds no length, but clamps the tracked value and sends it to the tubes.
  UpdatePercentageDrawn(0);
  UpdateWidthGroup(Tuning().stretchWidth);
  _wigMasterService->RemoveFTUE();
}

void FollowPathGroup::OnDrag(Vec3 delta) {
  if (!_wigMasterService->IsReadyForMove() || !readyForDrag) return;
  if (!std::exchange(isPlayingAudio, true)) _sfxService->PlayContinuousSfx(kPullSound);
  UpdateWidthGroup(Tuning().stretchWidth);
  // prevPos keeps the value from the start of the drag, so direction is judged against that. The
  // roller moves before the length changes, and so uses the length of the previous step.
  if (delta.y != prevPos.y) {
    AdjustNodePosition();
    UpdatePercentageDrawn(delta.y > prevPos.y ? -Tuning().heightRevealAmt : Tuning().heightRevealAmt);
  }
  UpdateRollerVisual();
  _hapticFeedbackService->TriggerHairPulling();
}

void FollowPathGroup::OnDragEnd() {
  if (!_wigMasterService->IsReadyForMove()) return;
  StopSound();
  // A touch that missed the roller leaves the target as it was. With 0.7 drawn and 0.1 to give
  // back, the length relaxes towards 0.6.
  if (std::exchange(readyForDrag, false)) lastPercentDrawn = currPercentDrawn - Tuning().heightRetractAmount;
}

void FollowPathGroup::OnLateFrame() {
  if (readyForDrag) return;
  if (isReady)
    currPercentDrawn = Approach(currPercentDrawn, lastPercentDrawn, Tuning().heightRetractionSpeed);
  // Two steps: the strands relax twice as fast as they stretch.
  ApproachWidth(Tuning().restingWidth);
  UpdateWidthGroup(Tuning().restingWidth);
}

// Also settles a drag still held when IsReadyForMove turned false, since OnDragEnd then returns
// before it stops the sound or lets go of the roller.
void FollowPathGroup::OnEnd() {
  StopSound();
  IgnoreDrags();
  readyForDrag = false;
  _wigMasterService->OnEnd.Remove(this, &FollowPathGroup::OnEnd);
}

void FollowPathGroup::OnDestroyed() {
  if (isPlayingAudio) StopSound();
}

void FollowPathGroup::StopSound() {
  isPlayingAudio = false;
  _sfxService->StopContinuousSfx(kPullSound);
}

void FollowPathGroup::AddRollerRends() {
  pullNode->ForEachInChildren<MeshRenderer>(EInclude::ActiveOnly, [this](MeshRenderer& renderer) {
    if (!renderer.IsEnabled()) return;
    renderer.OwnMaterial();
    rollerMats.push_back(renderer.SharedMaterial());
  });
}

void FollowPathGroup::AdjustNodePosition() {
  // With 20 points and 0.5 drawn this gives 10, the tenth node.
  const float point = currPercentDrawn * static_cast<float>(totalPoints);
  if (point != currPoint && MoveRollerTo(point)) OnNodePositionChanged.Raise(pullNode->Position());
}

void FollowPathGroup::UpdatePercentageDrawn(float rate) {
  // At 0.79 drawn, a rate of 1 over 0.02 s wants 0.81; with maxHeight 0.8 the result is 0.8 and
  // the log says "max height".
  const float wanted = currPercentDrawn + Time::Delta() * rate;
  currPercentDrawn = std::clamp(wanted, Tuning().minHeight, Tuning().maxHeight);
  Log::Info("{}", wanted > currPercentDrawn   ? "max height"
                  : wanted < currPercentDrawn ? "min height"
                                              : "no min no max");
  UpdatePercentageDrawnGroup();
}

void FollowPathGroup::UpdatePercentageDrawnGroup() {
  for (const Ref<BezierMeshAttacher>& tube : bezierMeshAttacher)
    tube->UpdatePercentageDrawn(currPercentDrawn);
}

void FollowPathGroup::UpdateWidthGroup(float target) {
  ApproachWidth(target);
  for (const Ref<BezierMeshAttacher>& tube : bezierMeshAttacher) tube->UpdateThickness(currWidth);
}

void FollowPathGroup::UpdateRollerVisual() { UpdateRoller(currPercentDrawn >= _config->rollerPassThreshold); }

void FollowPathGroup::UpdateRoller(bool passed) {
  for (const Asset<Material>& material : rollerMats) {
    material->SetFloat(kShouldBlink, passed ? 0 : 1);
    material->SetFloat(kBlinkingColor, passed ? 1 : 0);
  }
}

}  // namespace tresses
