#pragma once

#include <exception>
#include <string>

#include "platform/content/config.hpp"
#include "platform/core/event.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/link.hpp"
#include "platform/scene/routine.hpp"
#include "platform/scene/scene_object.hpp"

namespace tresses {

class Collider;

/// Behaviour on a scene object. A component first gets its fields from content, then its public
/// `Construct` (if it has one) from the container, and then the steps that it overrides.
///
/// Content also makes components that never run, to check them: a constructor must have no effects.
class Component : public Object {
 public:
  SceneObject& Owner() const { return *_owner; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Whether it is enabled on an active object: between `OnEnabled` and `OnDisabled`.
  bool IsLive() const { return _live; }

  /// Runs `routine` up to its first wait. It ends with the component, or when the object is switched off.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Calls the reflected operation of that name after `delay` seconds of game time, active or not.
  void Invoke(std::string_view operation, float delay);
  /// Cancels the pending invocations of `operation`, or all of them.
  void CancelInvoke(std::string_view operation = {});

  /// How many components have run `OnCreated` in this process. One on an object made inactive, as a window's
  /// panel often is, comes to life only when the object is first shown, frames after it was made.
  static uint64_t CreatedStepsRun() { return _createdStepsRun; }

  /// States the rules that the fields must keep. It runs when the file is first used, with links resolved.
  virtual void Check(const Checker&) const {}

  /// Runs `work`, and logs a failure in it as this component's error.
  template <class Work>
  void Guard(Work&& work) const {
    try {
      work();
    } catch (const std::exception& failure) {
      Report(failure);
    }
  }

 private:
  friend class Blueprint;
  friend class Physics;
  friend class Taps;
  friend class SceneObject;
  friend class World;

  /// Once, when the object is first active.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before any of the three recurring steps.
  virtual void OnFirstFrame() {}
  // A recurring step that is not overridden takes itself off its list.
  virtual void OnFixedStep() { _hasFixedStep = false; }
  virtual void OnFrame() { _hasFrameStep = false; }
  virtual void OnLateFrame() { _hasLateStep = false; }
  virtual void OnDisabled() {}
  /// Only after `OnCreated`. All that is destroyed together still exists.
  virtual void OnDestroyed() {}

  /// `other` began or ceased to overlap a collider on this object, and one of the two is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// The pointer went down on a collider of this object, where the interface does not cover it.
  virtual void OnTapped() {}

  /// Runs whichever of the created, enabled and disabled steps are due.
  void Settle();
  void End();
  void Report(const std::exception& failure) const;

  SceneObject* _owner = nullptr;
  void (*_inject)(Object&, Container&) = nullptr;
  bool _enabled = true;
  bool _admitted = false;  ///< injected, with all that came with it, and not yet being destroyed
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _hasRoutines = false;
  bool _hasFixedStep = true, _hasFrameStep = true, _hasLateStep = true;
  static inline uint64_t _createdStepsRun = 0;
};

/// Calls `visit`, guarded, for each live component of `object`. It may add components.
template <class Visit>
void ForEachLive(const SceneObject& object, Visit visit) {
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (component.IsLive()) component.Guard([&] { visit(component); });
  }
}

/// These take effect at the end of the frame in which `delay` seconds of game time have passed.
void Destroy(SceneObject& object, float delay = 0);
/// Removes the component only.
void Destroy(Component& component, float delay = 0);

/// A new, empty object: below `parent`, or a root object.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

}  // namespace tresses
