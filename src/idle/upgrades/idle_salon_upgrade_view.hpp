#pragma once

#include "flow/camera/camera_config.hpp"
#include "platform/content/id.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/particles/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace tresses {

class IGoldService;
class IIdleNarrationService;
class IIdleSalonService;
class IIdleSalonUpgradesService;
class IStagesService;
struct IdleSalonData;
struct IdleSalonUpgradeConfig;

/// The marker over a spot.
class IdleSalonUpgradeIconView final : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  /// While there is something to buy, and otherwise.
  Asset<Texture> noUnlockSprite, unlockedSprite;

  void ChangeSprite(bool unlocked) { spriteRenderer->sprite = unlocked ? unlockedSprite : noUnlockSprite; }

  REFLECT(IdleSalonUpgradeIconView, spriteRenderer, noUnlockSprite, unlockedSprite)
};

/// A place in a salon that shows one of several decorations. A tap on its object's collider offers them.
class IdleSalonUpgradeSpot final : public Component {
 public:
  /// Plays for a purchase.
  Optional<Ref<ParticleSystem>> particle;
  /// The first-use hint.
  Optional<Ref<SceneObject>> ftue;
  /// Hides the spot up to and including the stage `onBoardStageID`.
  bool isOnboarded = false;
  /// In that stage the end of the dialogue `onBoardDialogueID`, counted from 1, reveals it, when its salon is
  /// the one looked at.
  int onBoardStageID = 0, onBoardDialogueID = 0;
  /// Its key in saves, within its salon.
  std::string uniqueId;
  Asset<IdleSalonUpgradeConfig> item;
  /// While its window is open.
  Asset<CameraStateConfig> cameraConfig;

  void Construct(IIdleSalonUpgradesService& upgradesService, IStagesService& stagesService,
                 IIdleNarrationService& narrationService, IGoldService& goldService,
                 IIdleSalonService& salonService);
  void Check(const Checker& check) const override;

  /// Shows the marker after that time, unless the spot is still held back.
  void EnableUpgrade(float seconds);
  void DisableUpgrade();
  /// Puts `decoration` in place of the last one.
  void AddUpgradable(SceneObject& decoration, bool withParticles);

  /// Whether a tap reaches it.
  bool IsShown() const { return _colliderAttached->IsEnabled(); }
  /// Whether only a dialogue can reveal it in this stage.
  bool IsHeldBack() const;
  /// Whether the player can afford a decoration that is not bought yet.
  bool HasSomethingToBuy() const;

  REFLECT(IdleSalonUpgradeSpot, particle, ftue, isOnboarded, onBoardStageID, onBoardDialogueID, uniqueId,
          item, cameraConfig)

 private:
  void OnCreated() override;
  void OnTapped() override;
  void RevealAfterDialogue(int dialogueId);
  Routine ShowAfter(float seconds);
  void SetShown(bool shown);

  IIdleSalonUpgradesService* _upgradesService = nullptr;
  IStagesService* _stagesService = nullptr;
  IIdleNarrationService* _narrationService = nullptr;
  IGoldService* _goldService = nullptr;
  IIdleSalonService* _salonService = nullptr;
  Ref<SceneObject> _upgradableView;
  Ref<Collider> _colliderAttached;
  Ref<SceneObject> _spriteTransform;
  Ref<IdleSalonUpgradeIconView> _iconAttached;
};

/// The spots of one salon, in that salon's space.
class IdleSalonUpgradeView final : public Component {
 public:
  Id<IdleSalonData> salonId;
  /// The purchases that complete the salon.
  int salonUpgradeThreshold = 3;
  std::vector<Ref<IdleSalonUpgradeSpot>> spots;

  /// For editing: lists the spots of the direct children.
  void Reset();
  void Check(const Checker& check) const override;

  REFLECT(IdleSalonUpgradeView, salonId, salonUpgradeThreshold, spots, Reset)
};

}  // namespace tresses
