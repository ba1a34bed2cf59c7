/*
 * Declares a service that runs on events alone: Construct ties it to the game's begin and end, and
 * between those two it listens to the tool's segments and the player's drag.
 */
#pragma once

#include "flow/gameplay_states/i_gameplay_states_service.hpp"
#include "flow/player_control/player_control_service.hpp"
#include "flow/tools/i_tools_service.hpp"
#include "hair/model/i_hair_service.hpp"
#include "minigames/styling/braiding/afro/paintable.hpp"
#include "minigames/styling/braiding/i_braiding_services.hpp"

namespace tresses {

/// Lets the tool's brush melt the part of the afro that belongs to the segment being braided.
class HairBraidingPaintService final : public IHairBraidingPaintService {
 public:
  void Construct(IHairBraidingService& service, IHairService& hairService,
                 IHairBraidingToolMoveService& toolMoveService, IPlayerControlService& playerControlService,
                 IToolsService& toolsService, IGameplayStatesService& gameplayStatesService);

 private:
  void Begin();
  void End();
  void ShowBraidedHair();
  void StartSegment(int index);
  void EndSegment(int index);
  void SetHeld(bool held);

  // These pointers are null until Construct fills them from its references.
  IHairService* _hairService = nullptr;
  IHairBraidingToolMoveService* _toolMoveService = nullptr;
  PlayerControlDragModule* _drag = nullptr;
  IToolsService* _toolsService = nullptr;
  IGameplayStatesService* _gameplayStatesService = nullptr;

  Ref<HairBraidingAfro> _afroView;
  // Null before the first segment and after End; SetHeld then only records the state.
  Ref<Afro_PaintableObject> _currentPaintable;
  // Kept apart from the paintable so that ShowBraidedHair can restore it after switching all parts
  // off.
  bool _held = false;
};

}  // namespace tresses
