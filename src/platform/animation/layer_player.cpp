/*
 * Plays one layer by cutting each frame at the moments when its state changes. Advance runs the
 * playheads up to the earliest open transition, enters the next state and goes on with the time
 * that is left, collecting events on the way. Fire either switches at once or leaves a transition
 * waiting for Advance. LayPose then mixes the current state with what is fading out and hands the
 * result to the rig.
 */
#include "platform/animation/layer_player.hpp"

#include "platform/core/time.hpp"

namespace tresses {
namespace {

/// Ends a circle of transitions that take no time; it goes on in the next frame.
constexpr int kMostChangesInAFrame = 32;

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, Rig& rig, const Parameters& parameters)
    : _layer(layer), _rig(rig), _parameters(parameters), _frozen(rig.MakePose()), _pose(rig.MakePose()) {
  Reset();
}

void LayerPlayer::Reset() { Enter(_layer.states.front(), 0); }

void LayerPlayer::Enter(const AnimatorState& state, float fade) {
  // This must come before _current and the fade times are replaced, as MixPose reads them. If a
  // fade of 0.2 s from A to B is cut short at 0.1 s, the half-way mix is frozen and fades out in
  // their place.
  if (_fadeElapsed >= _fadeSeconds) {
    _previous = _current;
  } else if (_fadeElapsed > 0) {  // otherwise the current state never showed, and the old one goes on fading
    MixPose();
    std::swap(_frozen, _pose);
    _previous = {};
  }
  _current = {&state, state.Length()};
  _eventsPassed = 0;
  _triggered = nullptr;
  _fadeSeconds = fade;
  _fadeElapsed = 0;
}

void LayerPlayer::Take(const AnimatorTransition& transition) {
  const AnimatorState& state = *_layer.Find(transition.to);
  Enter(state, transition.fade.value_or(state.fade));
}

/// In order of precedence, those whose conditions hold.
template <class Visit>
void LayerPlayer::ForEachOpenTransition(Visit visit) const {
  const auto offer = [&](const AnimatorTransition& transition) {
    const auto holds = [&](const AnimatorCondition& condition) { return condition.Holds(_parameters); };
    if (std::all_of(transition.when.begin(), transition.when.end(), holds)) visit(transition);
  };
  for (const AnimatorTransition& transition : _layer.anyState) offer(transition);
  for (const AnimatorTransition& transition : State().transitions) offer(transition);
}

void LayerPlayer::Fire(const ParameterId& trigger) {
  const AnimatorTransition* wanted = nullptr;
  ForEachOpenTransition([&](const AnimatorTransition& transition) {
    if (!wanted && transition.trigger == trigger) wanted = &transition;
  });
  if (!wanted) return;
  // The latest trigger wins, even one that only asks to stay.
  _triggered = IsIdle(*wanted) ? nullptr : wanted;
  // With an exit time the transition only waits in _triggered, and Advance tests its conditions
  // again before taking it.
  if (_triggered && !wanted->exitTime) Take(*wanted);
}

bool LayerPlayer::IsIdle(const AnimatorTransition& transition) const {
  const auto isThis = [&](const AnimatorTransition& other) { return &other == &transition; };
  // Compared by address, so only entries of anyState can be idle. A state's own transition to
  // itself does start it again.
  return !transition.restart && transition.to == State().name &&
         std::any_of(_layer.anyState.begin(), _layer.anyState.end(), isThis);
}

double LayerPlayer::SecondsUntil(const AnimatorTransition& transition) const {
  double ahead = transition.exitTime ? *transition.exitTime - _current.phase : 0;
  // A moment already passed comes again in the next lap of a loop: for exit time 0.75 at phase
  // 2.25, ahead is -1.5 and becomes 0.5 plays. Without a loop it is due now.
  if (ahead < 0) ahead = State().loop ? ahead - std::floor(ahead) : 0;
  return ahead / _current.Rate();
}

void LayerPlayer::Advance(double seconds, DueEvents& due) {
  for (int changes = 0; changes < kMostChangesInAFrame; ++changes) {
    const AnimatorTransition* next = nullptr;
    // The slack lets a transition due at the very end of the frame be taken despite rounding. On a
    // tie, the first one offered stays.
    double wait = seconds + Time::kSlack;
    ForEachOpenTransition([&](const AnimatorTransition& transition) {
      if ((transition.trigger && &transition != _triggered) || IsIdle(transition)) return;
      if (const double until = SecondsUntil(transition); until < wait) {
        next = &transition;
        wait = until;
      }
    });
    if (!next) break;
    // The old state runs first, so that its events up to this moment still come. In a frame of 0.1
    // s with a wait of 0.03 s, the new state gets 0.07 s.
    Run(wait, true, due);
    Take(*next);
    seconds = std::max(seconds - wait, 0.0);
  }
  Run(seconds, false, due);
}

void LayerPlayer::Run(double seconds, bool leaving, DueEvents& due) {
  _fadeElapsed += seconds;
  if (_previous.state) _previous.phase += seconds * _previous.Rate();
  _current.phase += seconds * _current.Rate();

  // Counting the events, rather than comparing with the last frame's time, is what makes each come just once.
  const std::vector<AnimationEvent>& events = State().events;
  const double slack = Time::kSlack * _current.Rate();
  for (; !events.empty(); ++_eventsPassed) {
    const size_t lap = _eventsPassed / events.size();
    const AnimationEvent& event = events[_eventsPassed % events.size()];
    // The end of one lap is also the start of the next. When a loop is left at phase 1, an event
    // at time 0 of lap 1 must not come, as that lap is not played.
    const bool lapNeverBegins = lap > 0 && (!State().loop || (leaving && lap > _current.phase - slack));
    if (lapNeverBegins || lap + event.time / _current.length > _current.phase + slack) break;
    due.push_back(&event);
  }
}

void LayerPlayer::LayPose() {
  MixPose();
  _rig.Lay(_pose, _layer.additive);
}

void LayerPlayer::MixPose() {
  std::fill(_pose.begin(), _pose.end(), PoseEntry{});
  // Also covers a fade of 0, where smoothstep would divide by zero.
  if (_fadeElapsed >= _fadeSeconds) return Accumulate(_current, 1);
  const auto shown = static_cast<float>(glm::smoothstep(0.0, _fadeSeconds, _fadeElapsed));
  if (_previous.state) {
    Accumulate(_previous, 1 - shown);
  } else {
    _rig.Accumulate(_pose, _frozen, 1 - shown);
  }
  Accumulate(_current, shown);
}

void LayerPlayer::Accumulate(const Playhead& playhead, float weight) {
  const AnimatorState& state = *playhead.state;
  const auto phase =
      static_cast<float>(state.loop ? glm::fract(playhead.phase) : std::min(playhead.phase, 1.0));
  // A missing clip adds no weight, so the layers beneath show through by its share.
  const auto add = [&](const Asset<AnimationClip>& clip, float share) {
    if (clip) _rig.Accumulate(_pose, *clip, phase, weight * share);
  };
  if (state.blend.empty()) return add(state.clip, 1);

  const float value = *_parameters.Find(state.blendBy, EParameter::Float);
  const auto above = std::find_if(state.blend.begin(), state.blend.end(),
                                  [&](const BlendPoint& point) { return point.at > value; });
  if (above == state.blend.begin()) return add(above->clip, 1);
  const BlendPoint& below = above[-1];
  if (above == state.blend.end()) return add(below.clip, 1);
  // Between points at 1 and 3, a value of 1.5 gives 0.25: the lower clip counts 0.75 and the upper
  // 0.25.
  const float share = (value - below.at) / (above->at - below.at);
  add(below.clip, 1 - share);
  add(above->clip, share);
}

}  // namespace tresses
