#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animation_clip.hpp"
#include "platform/animation/parameters.hpp"

namespace tresses {

DECLARE_CODEC(ParameterId);

/// Tests a bool with `is`, or a float with `above`, `below` or both.
struct AnimatorCondition {
  ParameterId parameter;
  std::optional<bool> is;
  std::optional<float> above, below;

  bool Holds(const Parameters& parameters) const;
  REFLECT(AnimatorCondition, parameter, is, above, below)
};

/// Taken when all that it gives holds: the trigger was fired, the conditions are true, the exit time has
/// come.
struct AnimatorTransition {
  std::string to;
  ParameterId trigger;
  std::vector<AnimatorCondition> when;
  /// In plays of the state: 1 is its end. In a looping state the moment comes again with every lap.
  std::optional<float> exitTime;
  std::optional<float> fade;  ///< seconds; the next state's own when left out
  bool restart = false;       ///< from any state: also when the layer is in the next state already

  REFLECT(AnimatorTransition, to, trigger, when, exitTime, fade, restart)
};

struct AnimationEvent {
  float time = 0;    ///< seconds into the clip
  std::string call;  ///< a reflected operation of a component on, above or below the animator's object

  REFLECT(AnimationEvent, time, call)
};

struct BlendPoint {
  float at = 0;
  Optional<Asset<AnimationClip>> clip;  ///< without one, the layers beneath show

  REFLECT(BlendPoint, at, clip)
};

/// Plays a clip, or mixes the two clips of `blend` on either side of the float `blendBy`, or moves nothing.
struct AnimatorState {
  std::string name;
  Optional<Asset<AnimationClip>> clip;
  ParameterId blendBy;
  std::vector<BlendPoint> blend;  ///< in rising order
  bool loop = false;
  float speed = 1;
  float fade = 0;                      ///< seconds of cross-fade into this state
  std::vector<AnimationEvent> events;  ///< in rising order
  std::vector<AnimatorTransition> transitions;

  /// Seconds at speed 1: the longest clip's length, or 1 for a still pose.
  float Length() const;
  REFLECT(AnimatorState, name, clip, blendBy, blend, loop, speed, fade, events, transitions)
};

/// One state machine. It moves only the properties that its clips have.
struct AnimatorLayer {
  std::string name;
  /// Adds the clips' difference from the rest pose to the layers beneath, instead of replacing them.
  bool additive = false;
  std::vector<AnimatorState> states;         ///< it starts in the first
  std::vector<AnimatorTransition> anyState;  ///< tried before the state's own

  /// Null when there is none.
  const AnimatorState* Find(std::string_view stateName) const;
  REFLECT(AnimatorLayer, name, additive, states, anyState)
};

/// What an `Animator` plays, and when. See docs/animation.md.
struct AnimatorController : Config {
  std::vector<std::string> triggers;
  NameMap<bool> bools;
  NameMap<float> floats;
  std::vector<AnimatorLayer> layers;  ///< each lies over those before it

  /// With their starting values.
  Parameters MakeParameters() const;

  void Check(const Checker& check) const override;
  REFLECT(AnimatorController, triggers, bools, floats, layers)
};

}  // namespace tresses
