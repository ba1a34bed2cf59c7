#pragma once

#include <memory>

#include "platform/animation/animator_controller.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

/// Plays a controller on its object and those below it. See docs/animation.md.
///
/// Disabling the component holds it where it is. Switching its object off sends every layer back to its first
/// state. A name that the controller does not have is logged as an error.
class Animator final : public Component {
 public:
  /// Read once, on first use.
  Asset<AnimatorController> controller;
  /// Whether it goes on while game time is stopped.
  bool realTime = false;

  Animator();
  ~Animator() override;

  /// As its object joins the game, active or not, which is a frame that makes objects: its rig is built
  /// then, and the first play later takes no memory.
  void Construct();

  /// Every layer that has a transition for the trigger takes it. It is not kept for later states.
  void SetTrigger(const ParameterId& id);
  void SetBool(const ParameterId& id, bool value) { Parameter(id, EParameter::Bool) = value; }
  void SetFloat(const ParameterId& id, float value) { Parameter(id, EParameter::Float) = value; }
  bool GetBool(const ParameterId& id) { return Parameter(id, EParameter::Bool) != 0; }
  float GetFloat(const ParameterId& id) { return Parameter(id, EParameter::Float); }

  /// Switches the first layer that has `state` to it. One that is in it already plays on.
  void Play(std::string_view state);
  /// The same, but always from the state's beginning.
  void PlayFromStart(std::string_view state);
  /// Whether a layer is in `state`, or fading into it.
  bool IsInState(std::string_view state);

  /// Moves all animators on by the frame's time, poses their objects and calls their events.
  static void StepAll();

  void Check(const Checker& check) const override;
  REFLECT(Animator, controller, realTime)

 private:
  struct Playback;

  void OnEnabled() override;
  void OnDisabled() override;
  void Step();
  void Switch(std::string_view state, bool restart);
  Playback& Playing();
  float& Parameter(const ParameterId& id, EParameter kind);
  void ReportUnknown(std::string_view what, std::string_view name) const;

  std::unique_ptr<Playback> _playback;
  float _unknownParameter = 0;
};

}  // namespace tresses
