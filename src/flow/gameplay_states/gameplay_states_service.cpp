/*
 * Runs the states of a stage as a chain of waits and plays. A seated customer starts the chain:
 * `TransitionToNextState` picks the pending state and sets the timer, `HandleStateTransition`
 * counts it down each tick, and `StartCurrentState` begins the game. The game then calls
 * `WinCurrentState`, which finishes the play and schedules the next state, until the last win ends
 * the stage. A failure ends the stage at once and schedules nothing.
 */
#include "flow/gameplay_states/gameplay_states_service.hpp"

#include "core/timer/timer.hpp"
#include "flow/customers/i_customers_service.hpp"
#include "flow/gameplay_states/mini_games.hpp"
#include "flow/stages/i_stages_service.hpp"
#include "hair/tying/i_hair_tying_service.hpp"
#include "platform/render/residency.hpp"

namespace tresses {

void GameplayStatesInstaller::InstallBindings(Container& container) {
  // Fills the lookup maps before the service can ask for a delay.
  config->Initialize();
  container.BindInstance(*config);
  container.Bind<IGameplayStatesService, GameplayStatesService>(ECreation::NonLazy);
}

void GameplayStatesService::Construct(GameplayStatesConfig& config, IStagesService& stagesService,
                                      IPlayerLoop& playerLoop, ICustomersService& customersService,
                                      IHairTyingService& hairTyingService, Container& container) {
  _config = &config;
  _stagesService = &stagesService;
  for (const EGameplayState state : MiniGames::kOrder) RegisterMiniGame(state, container);

  customersService.OnCustomerSatDown.Add(this, &GameplayStatesService::StartGameplayPhases);
  playerLoop.OnUpdateTick.Add(this, &GameplayStatesService::HandleStateTransition);
  hairTyingService.OnHairTyingPlayed.Add(this, &GameplayStatesService::AddHairTieDelay);
}

void GameplayStatesService::RegisterMiniGame(EGameplayState state, Container& container) {
  // A state without a game gets no entry, so `CurrentGame` returns null for it and
  // `StartCurrentState` passes it over.
  if (IGameplayState* game = MiniGames::Resolve(state, container)) Register(state, *game);
}

void GameplayStatesService::StartGameplayPhases() {
  _statesInStage = static_cast<int>(_stagesService->CurrentStage()->states.size());
  _previousState = _currentState = EGameplayState::None;
  _currentStateId = -1;
  _play.reset();
  TransitionToNextState();
}

void GameplayStatesService::TransitionToNextState() {
  // After the last win nothing is left to schedule: with three states the index is 2, and 2 + 1
  // reaches the count.
  if (_currentStateId + 1 >= _statesInStage) return;
  _pendingState = _stagesService->CurrentStage()->states.at(_currentStateId + 1);
  Residency::Play(EnumName(_pendingState));
  // Set before the event is raised, so that a listener whose work leads to `AddHairTieDelay` has
  // its longer wait kept rather than overwritten.
  _nextStateTimer =
      _currentStateId == -1 ? _config->enterFirstStateDelay : _config->GetEnterDelayForState(_pendingState);
  OnStatePending.Raise(_pendingState);
}

void GameplayStatesService::HandleStateTransition() {
  if (_pendingState == EGameplayState::None) return;
  _nextStateTimer -= Time::Delta();
  if (_nextStateTimer > 0) return;
  // Cleared before the start, because `WinCurrentState` is ignored while a state is pending. A
  // state that is passed over schedules its successor within this call, and clearing afterwards
  // would wipe that out.
  _pendingState = EGameplayState::None;
  StartNextState();
}

void GameplayStatesService::StartNextState() {
  ++_currentStateId;
  StartCurrentState();
}

void GameplayStatesService::StartCurrentState() {
  _currentState = _stagesService->CurrentStage()->states.at(_currentStateId);
  // Must exist before `Begin`, so that the game can already use `DelayInState` there.
  _play.emplace();
  IGameplayState* game = CurrentGame();
  if (game) game->Begin();
  OnStateStarted.Raise(_currentState);
  if (game) return;

  // Nothing could ever end this state, and the player would be stuck in the stage for good.
  Log::Warning("{} has no mini-game, and is passed over", EnumName(_currentState));
  WinCurrentState();
}

IGameplayState* GameplayStatesService::CurrentGame() const {
  const auto found = _gameplayStates.find(_currentState);
  return found == _gameplayStates.end() ? nullptr : found->second;
}

bool GameplayStatesService::IsPlayingState() const {
  return _play.has_value() && _pendingState == EGameplayState::None;
}

void GameplayStatesService::WinCurrentState() {
  if (!IsPlayingState()) return;
  FinishCurrentState(true);
  TransitionToNextState();
}

void GameplayStatesService::FailCurrentState() {
  if (IsPlayingState()) FinishCurrentState(false);
}

void GameplayStatesService::FinishCurrentState(bool success) {
  // Goes first: it drops the delayed calls of this play, and a second win or failure raised from
  // `End` or from a listener finds no play and is ignored.
  _play.reset();
  if (IGameplayState* game = CurrentGame()) game->End();
  OnStateFinished.Raise(_currentState, success);
  Residency::Play("");
  // Done before the stage is finished, since the end delay is looked up by `_previousState`.
  // `CurrentGame` above still needed the old `_currentState`.
  _previousState = std::exchange(_currentState, EGameplayState::None);
  if (!success) {
    _stagesService->FinishStageFailure(0);
  } else if (_currentStateId == _statesInStage - 1) {
    FinishGameplayPhases();
  }
}

void GameplayStatesService::FinishGameplayPhases() {
  OnAllStatesFinished.Raise();
  _stagesService->FinishStageSuccess(GetEndGameDelayAfterLastState());
}

float GameplayStatesService::GetEndGameDelayAfterLastState() const {
  return _config->GetEndGameDelayForState(_previousState);
}

void GameplayStatesService::DelayInState(float delay, std::function<void()> callback) {
  // The call is tied to the `_play` object rather than to the service, so it ends with this play
  // and not with the stage.
  if (_play) Timer::Delay(delay, *_play, std::move(callback));
}

}  // namespace tresses
