#pragma once

#include "hair/bezier/bezier_mesh_attacher.hpp"
#include "minigames/styling/wig_master/pulling/pulled_strands.hpp"

namespace tresses {

class IHapticFeedbackService;
class ISfxService;
class IWigMasterService;
struct WigMasterBaseHairConfig;

/// Tubes of hair that share one length. Dragging the roller down lengthens them, and up shortens them, at a
/// pace of their own. The roller runs along the first tube.
class FollowPathGroup final : public PulledStrands {
 public:
  /// With the roller's place in the world.
  Event<Vec3> OnNodePositionChanged;

  /// The parent of the tubes.
  Ref<SceneObject> MovableStrands;
  Optional<Asset<WigMasterBezierMeshGeneratorConfig>> _bezierMeshGeneratorConfig;

  void Construct(IPlayerControlService& playerControl, IHapticFeedbackService& hapticFeedbackService,
                 ISfxService& sfxService, IWigMasterService& wigMasterService,
                 WigMasterBaseHairConfig& config);

  /// Lays the nodes, and takes pulls from now until the game ends. A second call does nothing.
  void Initialize();
  void HideAllNodes() { pullNode->SetActive(false); }
  /// The share of their paths that the tubes show.
  float ShownLength() const { return bezierMeshAttacher.front()->ReturnPercentageDrawn(); }

  void Check(const Checker& check) const override;

 private:
  void OnCreated() override;
  void OnLateFrame() override;
  void OnDestroyed() override;
  void OnDragStarted(Vec3 vector) override;
  void OnDrag(Vec3 delta) override;
  void OnDragEnd() override;
  void OnEnd();

  void Delay() { isReady = true; }
  void StopSound();
  void AddRollerRends();
  void AdjustNodePosition();
  /// `rate` is per second.
  void UpdatePercentageDrawn(float rate);
  void UpdatePercentageDrawnGroup();
  void UpdateWidthGroup(float target);
  void UpdateRollerVisual();
  void UpdateRoller(bool passed);

  IHapticFeedbackService* _hapticFeedbackService = nullptr;
  ISfxService* _sfxService = nullptr;
  IWigMasterService* _wigMasterService = nullptr;
  const WigMasterBaseHairConfig* _config = nullptr;

  std::vector<Asset<Material>> rollerMats;
  std::vector<Ref<BezierMeshAttacher>> bezierMeshAttacher;
  /// Between pulls it drifts away from what the tubes show; they catch up at the next touch.
  float currPercentDrawn = 0;
  bool isReady = false;
  bool isPlayingAudio = false;

 public:
  REFLECT_DERIVED(FollowPathGroup, PulledStrands, MovableStrands, _bezierMeshGeneratorConfig, Delay)
};

}  // namespace tresses
