#pragma once

#include <functional>

#include "flow/gameplay_states/gameplay_state.hpp"
#include "platform/core/event.hpp"
#include "platform/inject/container.hpp"

namespace tresses {

/// Runs the mini-games of a stage one after the other, from when the customer has sat down.
class IGameplayStatesService : public Service {
 public:
  /// The state is scheduled, and its wait starts now.
  Event<EGameplayState> OnStatePending;
  /// After the game's `Begin`.
  Event<EGameplayState> OnStateStarted;
  /// After the game's `End`; true for a win.
  Event<EGameplayState, bool> OnStateFinished;
  /// The last state was won.
  Event<> OnAllStatesFinished;

  /// Where the state begun last stands in the stage's list; -1 before the first.
  virtual int CurrentStateId() const = 0;
  /// `None` between states.
  virtual EGameplayState CurrentState() const = 0;
  /// The state that ended last in this stage.
  virtual EGameplayState PreviousState() const = 0;

  /// These are ignored unless a state is being played.
  virtual void WinCurrentState() = 0;
  virtual void FailCurrentState() = 0;

  virtual float GetEndGameDelayAfterLastState() const = 0;

  /// Calls `callback` after `delay` seconds, unless the state being played now has ended by then. A later
  /// play of the same game does not revive it. Between states, and from `End`, it does nothing.
  virtual void DelayInState(float delay, std::function<void()> callback) = 0;
};

}  // namespace tresses
