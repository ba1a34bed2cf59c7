/*
 * Declares the sequencer that plays a stage's states in order, and the installer that binds it.
 * The fields fall into three situations: waiting, with `_pendingState` set and the timer running;
 * playing, with `_play` present; and idle, with neither. `_currentStateId` moves only when a state
 * starts, so it still names the finished state during the wait after it.
 */
#pragma once

#include <optional>

#include "core/frame_tick/player_loop.hpp"
#include "flow/gameplay_states/gameplay_states_config.hpp"
#include "flow/gameplay_states/i_gameplay_states_service.hpp"

namespace tresses {

class ICustomersService;
class IHairTyingService;
class IStagesService;

class GameplayStatesService final : public IGameplayStatesService {
 public:
  void Construct(GameplayStatesConfig& config, IStagesService& stagesService, IPlayerLoop& playerLoop,
                 ICustomersService& customersService, IHairTyingService& hairTyingService,
                 Container& container);

  /// Has `game`, which must outlive this, play `state` from now on.
  void Register(EGameplayState state, IGameplayState& game) { _gameplayStates[state] = &game; }

  int CurrentStateId() const override { return _currentStateId; }
  EGameplayState CurrentState() const override { return _currentState; }
  EGameplayState PreviousState() const override { return _previousState; }

  void WinCurrentState() override;
  void FailCurrentState() override;
  float GetEndGameDelayAfterLastState() const override;
  void DelayInState(float delay, std::function<void()> callback) override;

  /// Begins the next state without a wait.
  void StartNextState();

 private:
  void RegisterMiniGame(EGameplayState state, Container& container);
  void StartGameplayPhases();
  void TransitionToNextState();
  // Replaces the wait instead of adding to it: with 2 seconds set and a tying delay of 8, the
  // state begins 8 seconds from now. With no state pending it has no effect, as the next
  // transition sets the timer anew.
  void AddHairTieDelay() { _nextStateTimer = _config->tyingHairDelay; }
  void HandleStateTransition();
  void StartCurrentState();
  bool IsPlayingState() const;
  IGameplayState* CurrentGame() const;
  void FinishCurrentState(bool success);
  void FinishGameplayPhases();

  const GameplayStatesConfig* _config = nullptr;
  IStagesService* _stagesService = nullptr;
  // The games are not owned; a state missing here has no game.
  std::map<EGameplayState, IGameplayState*> _gameplayStates;

  int _currentStateId = -1;
  EGameplayState _currentState = EGameplayState::None;
  EGameplayState _previousState = EGameplayState::None;
  // `None` means that no wait is running, and the tick then leaves the timer alone.
  EGameplayState _pendingState = EGameplayState::None;
  // Taken from the stage when its phases start, and compared with the index to recognise the last
  // state.
  int _statesInStage = 0;
  float _nextStateTimer = 0;  ///< seconds until the pending state begins
  /// Exists from just before a game's `Begin` until just before its `End`, and owns its delayed calls.
  std::optional<Object> _play;
};

struct GameplayStatesInstaller : Installer {
  Asset<GameplayStatesConfig> config;

  void InstallBindings(Container& container) override;

  REFLECT(GameplayStatesInstaller, config)
};

}  // namespace tresses
