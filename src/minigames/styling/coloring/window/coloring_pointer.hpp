#pragma once

#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "minigames/styling/coloring/i_coloring_services.hpp"

namespace tresses {

/// A small trigger that stands over a tray, and selects each swatch that is dragged into it.
class HairColoringTriggerPointer final : public Component {
 public:
  /// Carries the swatch's volume.
  Event<Collider&> OnSwatchEntered;

  bool canCollide = false;
  /// Contacts since it was armed. The first is the swatch that the tray starts on, and selects nothing.
  int collisionCount = 0;

  void Construct(IHairColoringService& service, IGameplayStatesService& gameplayStatesService);

  /// Arms it a second later.
  void MyStart();
  void End();

  REFLECT(HairColoringTriggerPointer, MyStart, End)

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  IHairColoringService* _service = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;
};

}  // namespace tresses
