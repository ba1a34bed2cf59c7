#include "minigames/styling/coloring/window/coloring_pointer.hpp"

#include "minigames/styling/coloring/window/coloring_buttons.hpp"

namespace tresses {
namespace {

/// Seconds. The style buttons must not come within reach any sooner, or the swatch that a tray starts on goes
/// uncounted and the first one dragged in selects nothing.
constexpr float kArmDelay = 1;

}  // namespace

REGISTER_TYPE(HairColoringTriggerPointer);

void HairColoringTriggerPointer::Construct(IHairColoringService& service,
                                           IGameplayStatesService& gameplayStatesService) {
  _service = &service;
  _gameplayStatesService = &gameplayStatesService;
  // For life, not while enabled: a pointer is hidden with its tray when a game begins, and may be when it
  // ends.
  service.OnBegin.Add(this, &HairColoringTriggerPointer::MyStart);
  service.OnEnd.Add(this, &HairColoringTriggerPointer::End);
}

void HairColoringTriggerPointer::MyStart() {
  _gameplayStatesService->DelayInState(kArmDelay, [this] { canCollide = true; });
}

void HairColoringTriggerPointer::End() {
  canCollide = false;
  collisionCount = 0;
}

void HairColoringTriggerPointer::OnTriggerEnter(Collider& other) {
  if (!canCollide || ++collisionCount < 2) return;
  OnSwatchEntered.Raise(other);
  other.Owner().Require<HairColoringButtonView>().ScaleIt = true;
  _service->PlayTriggerSound();
}

void HairColoringTriggerPointer::OnTriggerExit(Collider& other) {
  if (canCollide) other.Owner().Require<HairColoringButtonView>().ScaleIt = false;
}

}  // namespace tresses
