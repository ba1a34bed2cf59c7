/*
 * Checks a controller's data and answers what is asked of it while it plays. Check fills one set
 * of parameters with their starting values, then goes from layer to state to transition to
 * condition, lengthening a path such as layers[0].states[2].speed so that a message names the
 * place. Holds reads its parameter without a test for null, so it relies on conditions that name a
 * declared parameter of the right kind, which these checks report.
 */
#include "platform/animation/animator_controller.hpp"

namespace tresses {
namespace {

/// The rules of one layer. `at` is where the checked thing stands in the file.
struct LayerCheck {
  const Checker& check;
  const Parameters& parameters;
  const AnimatorLayer& layer;

  void Parameter(const ParameterId& id, EParameter kind, std::string_view list, const std::string& at) const {
    check.That(parameters.Find(id, kind) != nullptr, at, fmt::format("\"{}\" is not in {}", id.Name(), list));
  }

  void Condition(const AnimatorCondition& condition, const std::string& at) const {
    // Both sides ask whether a value was given, not what it is, so an above of 0 counts. With is
    // and below, true meets true and is reported; with nothing given, false meets false and is
    // reported too.
    check.That(condition.is.has_value() != (condition.above || condition.below), at,
               "needs either is, or above or below");
    if (condition.is) return Parameter(condition.parameter, EParameter::Bool, "bools", at + ".parameter");
    Parameter(condition.parameter, EParameter::Float, "floats", at + ".parameter");
  }

  void Transition(const AnimatorTransition& transition, const std::string& at) const {
    check.That(layer.Find(transition.to) != nullptr, at + ".to",
               fmt::format("the layer has no state \"{}\"", transition.to));
    check.That(transition.trigger || transition.exitTime || !transition.when.empty(), at,
               "needs a trigger, a condition or an exit time");
    // restart lets a transition enter the state that is already playing. With only a condition it
    // would be taken over and over while that holds, whereas a trigger is used up on entry.
    check.That(transition.trigger || !transition.restart, at + ".restart", "needs a trigger");
    check.That(transition.exitTime.value_or(1) > 0, at + ".exitTime", "must be above 0");
    check.That(transition.fade.value_or(0) >= 0, at + ".fade", "must not be negative");
    if (transition.trigger) Parameter(transition.trigger, EParameter::Trigger, "triggers", at + ".trigger");
    Each(transition.when, at + ".when", &LayerCheck::Condition);
  }

  void Blend(const AnimatorState& state, const std::string& at) const {
    check.That(!state.clip, at + ".clip", "cannot stand beside a blend");
    check.That(!state.blend.empty(), at + ".blend", "must not be empty");
    Parameter(state.blendBy, EParameter::Float, "floats", at + ".blendBy");
    // The player takes the first point above the value and the one before it as neighbours, which
    // needs rising order. Equal points are reported too.
    for (size_t i = 1; i < state.blend.size(); ++i)
      check.That(state.blend[i - 1].at < state.blend[i].at, at + ".blend", "the points must rise");
  }

  void State(const AnimatorState& state, const std::string& at) const {
    check.That(state.speed > 0, at + ".speed", "must be above 0");
    check.That(state.fade >= 0, at + ".fade", "must not be negative");
    if (state.blendBy || !state.blend.empty()) Blend(state, at);
    float earliest = 0;
    // The player stops at the first event that is not due, so one out of order would hold back
    // those after it. Equal times pass.
    for (const AnimationEvent& event : state.events) {
      check.That(event.time >= earliest && event.time <= state.Length(), at + ".events",
                 fmt::format("the times must rise from 0 to the clip's length of {} s", state.Length()));
      earliest = event.time;
    }
    Each(state.transitions, at + ".transitions", &LayerCheck::Transition);
  }

  void Layer(const std::string& at) const {
    check.That(!layer.states.empty(), at + ".states", "must not be empty");
    check.Unique(layer.states, at + ".states", [](const AnimatorState& state) { return state.name; });
    Each(layer.states, at + ".states", &LayerCheck::State);
    Each(layer.anyState, at + ".anyState", &LayerCheck::Transition);
  }

  template <class Item, class Rule>
  void Each(const std::vector<Item>& items, const std::string& at, Rule rule) const {
    for (size_t i = 0; i < items.size(); ++i) (this->*rule)(items[i], fmt::format("{}[{}]", at, i));
  }
};

}  // namespace

void Codec<ParameterId>::Read(const Reader& reader, ParameterId& value) { value = reader.Text(); }
Json Codec<ParameterId>::Write(const ParameterId& value) { return std::string(value.Name()); }

bool AnimatorCondition::Holds(const Parameters& parameters) const {
  if (is) return (*parameters.Find(parameter, EParameter::Bool) != 0) == *is;
  const float value = *parameters.Find(parameter, EParameter::Float);
  // Both bounds are exclusive, and one that is left out lets any value pass: with above 0.5 and
  // below 2, 1 holds but 0.5 and 2 do not.
  return (!above || value > *above) && (!below || value < *below);
}

float AnimatorState::Length() const {
  float longest = clip ? clip->Length() : 0;
  for (const BlendPoint& point : blend) longest = std::max(longest, point.clip ? point.clip->Length() : 0);
  // Clips of 0.8 s and 1.2 s give 1.2; a blend samples both at one phase, so the shorter is
  // stretched. The fallback of 1 keeps divisions by the length finite.
  return longest > 0 ? longest : 1;
}

const AnimatorState* AnimatorLayer::Find(std::string_view stateName) const {
  for (const AnimatorState& state : states) {
    if (state.name == stateName) return &state;
  }
  return nullptr;
}

Parameters AnimatorController::MakeParameters() const {
  Parameters parameters;
  for (const std::string& name : triggers) parameters.Declare(name, EParameter::Trigger, 0);
  for (const auto& [name, value] : bools) parameters.Declare(name, EParameter::Bool, value);
  for (const auto& [name, value] : floats) parameters.Declare(name, EParameter::Float, value);
  return parameters;
}

void AnimatorController::Check(const Checker& check) const {
  const Parameters parameters = MakeParameters();
  for (size_t i = 0; i < layers.size(); ++i)
    LayerCheck{check, parameters, layers[i]}.Layer(fmt::format("layers[{}]", i));
}

REGISTER_TYPE(AnimatorController);

}  // namespace tresses
