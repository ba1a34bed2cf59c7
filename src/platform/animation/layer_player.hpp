#pragma once

#include <vector>

#include "platform/animation/rig.hpp"

namespace tresses {

/// Runs one layer's state machine for one animator. States change at the exact moment within a frame, so the
/// poses and the events are the same at any frame rate.
class LayerPlayer {
 public:
  using DueEvents = std::vector<const AnimationEvent*>;

  /// All three outlive the player.
  LayerPlayer(const AnimatorLayer& layer, Rig& rig, const Parameters& parameters);

  const AnimatorLayer& Layer() const { return _layer; }
  const AnimatorState& State() const { return *_current.state; }

  /// Back to the start of the first state.
  void Reset();
  /// Starts `state` from its beginning, fading for `fade` seconds from whatever shows now.
  void Enter(const AnimatorState& state, float fade);
  /// Takes the first transition that wants `trigger` now. One with an exit time waits for that.
  void Fire(const ParameterId& trigger);

  /// Adds the events that it passes to `due`. A state that is fading out has no more events.
  void Advance(double seconds, DueEvents& due);
  void LayPose();

 private:
  struct Playhead {
    const AnimatorState* state = nullptr;
    double length = 1;  ///< of the state's clip, in seconds
    double phase = 0;   ///< in plays of the clip since the state began

    double Rate() const { return state->speed / length; }
  };

  template <class Visit>
  void ForEachOpenTransition(Visit visit) const;
  void Take(const AnimatorTransition& transition);
  /// Whether it leads from any state to where the layer is already.
  bool IsIdle(const AnimatorTransition& transition) const;
  double SecondsUntil(const AnimatorTransition& transition) const;
  void Run(double seconds, bool leaving, DueEvents& due);
  void MixPose();
  void Accumulate(const Playhead& playhead, float weight);

  const AnimatorLayer& _layer;
  Rig& _rig;
  const Parameters& _parameters;

  Playhead _current;
  size_t _eventsPassed = 0;                        ///< counted over all laps
  const AnimatorTransition* _triggered = nullptr;  ///< waiting for its exit time

  /// What is fading out: a state that plays on or, after an interrupted fade, the still pose of that moment.
  Playhead _previous;
  LayerPose _frozen;
  double _fadeSeconds = 0, _fadeElapsed = 0;

  LayerPose _pose;
};

}  // namespace tresses
