/*
 * Runs timed callbacks. Starting a tween appends a state to a list; `Step` advances the states in
 * that order, hands each one's eased progress to its step callback, then erases the finished ones.
 * Handles write settings straight into the state. Cancelling only marks it, so callbacks may start
 * or cancel tweens while the list is being walked.
 */
#include "platform/tween/tweens.hpp"

#include <utility>

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace tresses {

struct TweenState : Object {
  Handle target;
  float seconds = 0;  ///< of one leg
  std::function<void(float)> step;
  EEase ease = EEase::Linear;
  float delay = 0;
  ELoop loop = ELoop::Restart;
  int legs = 1;
  bool realTime = false;
  std::function<void()> onStart, onComplete;

  double elapsed = 0;
  bool over = false;

  bool IsRunning() const { return !over && target.IsAlive(); }

  void Advance() {
    elapsed += realTime ? Time::RealDelta() : Time::Delta();
    const double running = elapsed - delay;
    if (running + Time::kSlack < 0) return;
    // Emptied before it runs, so it runs once. It may itself cancel the tween, hence the check
    // that follows.
    if (onStart) std::exchange(onStart, nullptr)();
    if (!IsRunning()) return;

    const bool complete = legs != Tween::kEndless && running + Time::kSlack >= double{seconds} * legs;
    // A complete tween reports exactly its number of legs, whatever the overshoot. With no
    // duration the progress is a whole leg, which avoids dividing by zero.
    step(ProgressAt(complete || seconds <= 0 ? std::max(legs, 1) : running / seconds));
    if (!complete || over) return;
    // Set before the callback, which thus sees a tween that is no longer running.
    over = true;
    if (onComplete) onComplete();
  }

  /// The very end of a leg belongs to that leg, so that the last step lands on the goal.
  float ProgressAt(double legsDone) const {
    // 2.0 legs give leg 1 at 1, so a yoyo ends back at 0; 2.25 give leg 2 at 0.25, forwards again.
    const double leg = std::max(std::ceil(legsDone) - 1, 0.0);
    const auto t = static_cast<float>(legsDone - leg);
    const bool backwards = loop == ELoop::Yoyo && static_cast<int64_t>(leg) % 2 == 1;
    return Eased(ease, backwards ? 1 - t : t);
  }
};

Tween::Tween(TweenState& state) : _state(state) {}

template <class Field, class Value>
Tween Tween::With(Field TweenState::*field, Value value) const {
  if (_state) *_state.*field = std::move(value);
  return *this;
}

Tween Tween::Ease(EEase ease) const { return With(&TweenState::ease, ease); }
Tween Tween::Delay(float seconds) const { return With(&TweenState::delay, seconds); }
Tween Tween::Loop(ELoop loop, int legs) const {
  // Any negative count means endless, and 0 becomes 1.
  return With(&TweenState::loop, loop).With(&TweenState::legs, legs < 0 ? kEndless : std::max(legs, 1));
}
Tween Tween::RealTime() const { return With(&TweenState::realTime, true); }
Tween Tween::OnStart(std::function<void()> callback) const {
  return With(&TweenState::onStart, std::move(callback));
}
Tween Tween::OnComplete(std::function<void()> callback) const {
  return With(&TweenState::onComplete, std::move(callback));
}

bool Tween::IsRunning() const { return _state && _state->IsRunning(); }
void Tween::Cancel() const { With(&TweenState::over, true); }

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::Start(const Object& target, float seconds, std::function<void(float)> step) {
  TweenState& state = *Get()._states.emplace_back(std::make_unique<TweenState>());
  state.target = target.GetHandle();
  state.seconds = seconds;
  state.step = std::move(step);
  return Tween(state);
}

void Tweens::CancelAll(const Object& target) {
  for (const auto& state : Get()._states) state->over |= state->target == target.GetHandle();
}

void Tweens::Reserve(size_t count) { Get()._states.reserve(count); }

void Tweens::Step() {
  // Tweens that a callback starts begin with the next frame.
  for (size_t i = 0, count = _states.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert): it grows
    // The states live on the heap, so this reference survives a callback that makes the list grow.
    TweenState& state = *_states[i];
    if (!state.IsRunning()) continue;
    try {
      state.Advance();
    } catch (const std::exception& failure) {
      // An exception ends this tween alone; the others still advance in this frame.
      state.over = true;
      Log::Error("a tween: {}", failure.what());
    }
  }
  std::erase_if(_states, [](const auto& state) { return !state->IsRunning(); });
}

}  // namespace tresses
