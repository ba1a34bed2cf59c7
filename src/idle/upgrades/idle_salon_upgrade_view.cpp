/*
 * Decides when a spot's marker can be seen and tapped, and swaps the decoration that the spot
 * shows. Normally EnableUpgrade picks the icon and ShowAfter reveals the marker after a wait; a
 * spot held back for onboarding is revealed by RevealAfterDialogue instead. Both end in SetShown,
 * which switches collider and marker together. A tap hands the spot to the upgrades service, and
 * AddUpgradable takes the decoration to show. The checks here tie the spots of a salon to its
 * completion threshold.
 */
#include "idle/upgrades/idle_salon_upgrade_view.hpp"

#include "flow/gold/gold_service.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "idle/narration/i_idle_narration_service.hpp"
#include "idle/salons/i_idle_salon_service.hpp"
#include "idle/salons/idle_salon_config.hpp"
#include "idle/upgrades/i_idle_salon_upgrades_service.hpp"
#include "idle/upgrades/idle_salon_upgrades_config.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {
namespace {

constexpr float kMarkerScale = 0.6f;
constexpr float kMarkerSeconds = 0.5f;

/// Swells its object for a moment when it appears.
class IdleSalonBounceEffect final : public Component {
 public:
  float defaultScale = 1;
  float expandScale = 1.1f;

  void ScaleDown() { TweenScale(Owner(), defaultScale, kLegSeconds); }

  REFLECT(IdleSalonBounceEffect, defaultScale, expandScale, ScaleDown)

 private:
  static constexpr float kLegSeconds = 0.15f;

  void OnFirstFrame() override {
    // With the default scales the object reaches 1.1 after 0.15 seconds and is back at 1 after
    // 0.3. The object may be destroyed in between, hence the check of `self`.
    TweenScale(Owner(), expandScale, kLegSeconds).OnComplete([self = Ref(this)] {
      if (self) self->ScaleDown();
    });
  }
};

REGISTER_TYPE(IdleSalonBounceEffect);

}  // namespace

REGISTER_TYPE(IdleSalonUpgradeIconView);
REGISTER_TYPE(IdleSalonUpgradeSpot);
REGISTER_TYPE(IdleSalonUpgradeView);

void IdleSalonUpgradeSpot::Construct(IIdleSalonUpgradesService& upgradesService,
                                     IStagesService& stagesService, IIdleNarrationService& narrationService,
                                     IGoldService& goldService, IIdleSalonService& salonService) {
  _upgradesService = &upgradesService;
  _salonService = &salonService;
  _stagesService = &stagesService;
  _narrationService = &narrationService;
  _goldService = &goldService;
}

void IdleSalonUpgradeSpot::Check(const Checker& check) const {
  check.That(!uniqueId.empty(), "uniqueId", "must be given");
  check.That(Owner().Get<Collider>(), "", "a spot needs a collider on its object");
  check.That(Owner().GetInChildren<SpriteRenderer>() && Owner().GetInChildren<IdleSalonUpgradeIconView>(), "",
             "a spot needs a marker with a SpriteRenderer and an IdleSalonUpgradeIconView");
}

// Construct must have run, because the current stage is read here.
void IdleSalonUpgradeSpot::OnCreated() {
  _colliderAttached = Owner().Get<Collider>();
  _spriteTransform = Owner().GetInChildren<SpriteRenderer>()->Owner();
  _iconAttached = Owner().GetInChildren<IdleSalonUpgradeIconView>();
  // The marker starts at nothing, so that SetShown has something to grow from.
  _spriteTransform->SetLocalScale(kZero);
  if (_stagesService->CurrentStageId() == onBoardStageID) {
    _narrationService->OnDialogueEnded.Add(this, &IdleSalonUpgradeSpot::RevealAfterDialogue);
  }
}

bool IdleSalonUpgradeSpot::IsHeldBack() const {
  // With onBoardStageID 3 the spot is held back in stages up to 3 and free from 4 on. Without
  // isOnboarded the stage does not matter.
  return isOnboarded && _stagesService->CurrentStageId() <= onBoardStageID;
}

bool IdleSalonUpgradeSpot::HasSomethingToBuy() const {
  for (const IdleSalonUpgradeData& upgrade : item->ForSale()) {
    if (!_upgradesService->IsSpotUpgradePurchased(uniqueId, upgrade.id) &&
        _goldService->HasGold(upgrade.cost))
      return true;
  }
  return false;
}

void IdleSalonUpgradeSpot::EnableUpgrade(float seconds) {
  // The icon is chosen now, not when the marker appears, and gold earned later does not change it
  // before the next call. With nothing left to buy or afford, it is `unlockedSprite`.
  _iconAttached->ChangeSprite(!HasSomethingToBuy());
  StartRoutine(ShowAfter(seconds));
}

Routine IdleSalonUpgradeSpot::ShowAfter(float seconds) {
  co_await Wait{seconds};
  // Asked after the wait, so the stage that counts is the one at the moment of showing.
  if (!IsHeldBack()) SetShown(true);
}

void IdleSalonUpgradeSpot::DisableUpgrade() {
  // A ShowAfter that is still waiting would bring the marker back after it was hidden.
  StopAllRoutines();
  SetShown(false);
}

void IdleSalonUpgradeSpot::SetShown(bool shown) {
  // The collider switches at once while the marker takes half a second, so a shrinking marker
  // takes no more taps. OutBack swells a little past 0.6 before it settles.
  _colliderAttached->SetEnabled(shown);
  TweenScale(*_spriteTransform, shown ? kMarkerScale : 0, kMarkerSeconds)
      .Ease(shown ? EEase::OutBack : EEase::OutCubic);
}

void IdleSalonUpgradeSpot::RevealAfterDialogue(int dialogueId) {
  if (dialogueId != onBoardDialogueID) return;
  // A neighbour's spot is out of sight, and a game whose save has moved on may be in any salon.
  const IdleSalonUpgradeView* set = Owner().GetInParents<IdleSalonUpgradeView>();
  if (!set || !_salonService->CurrentSalon() || set->salonId != _salonService->CurrentSalon()->salonId)
    return;
  _narrationService->HoldDialogueList();  // the window takes it on when it closes
  // Goes past ShowAfter, which would refuse an onboarded spot because IsHeldBack is still true in
  // this stage.
  SetShown(true);
  if (ftue) ftue->SetActive(true);
  // Without this the window's HidePanel would return before CheckForDialogue, and the dialogue
  // list held above would not be taken up there.
  _upgradesService->SetOnboarding(true);
}

void IdleSalonUpgradeSpot::OnTapped() {
  _upgradesService->UpgradeSpot(*this);
  if (ftue) ftue->SetActive(false);
}

void IdleSalonUpgradeSpot::AddUpgradable(SceneObject& decoration, bool withParticles) {
  // The spot destroys what it showed before, so `decoration` must be a new object and not the one
  // already shown.
  if (_upgradableView) Destroy(*_upgradableView);
  _upgradableView = decoration;
  const SceneObject& salon = _upgradesService->CurrentSalonTransform();
  decoration.SetPosition(salon.Position());
  decoration.SetRotation(salon.Rotation());
  if (withParticles && particle) particle->Play();
}

void IdleSalonUpgradeView::Reset() {
  // Emptied first, so that running it again lists no spot twice.
  spots.clear();
  for (const auto& child : Owner().Children()) {
    if (auto* spot = child->Get<IdleSalonUpgradeSpot>()) spots.emplace_back(spot);
  }
}

void IdleSalonUpgradeView::Check(const Checker& check) const {
  OfferId<IdleSalonUpgradeView>(salonId);
  check.Unique(spots, "spots", [](const auto& spot) { return spot->uniqueId; });
  ptrdiff_t forSale = 0;
  for (const Ref<IdleSalonUpgradeSpot>& spot : spots) forSale += std::ssize(spot->item->ForSale());
  // With two spots that sell 2 and 1 decorations, a threshold of 3 passes and 4 fails, since the
  // purchases could not reach it.
  check.That(salonUpgradeThreshold <= forSale, "salonUpgradeThreshold",
             "is more than the spots have for sale");
}

}  // namespace tresses
