#pragma once

#include <memory>
#include <vector>

#include "platform/core/ambient.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

/// The life of all components: it brings them in, runs their steps in the order of their creation, and ends
/// them.
class World : public Ambient<World> {
 public:
  World();
  /// Raised with each tree that is built from a file, and that file's path, before anything has touched it.
  static inline Event<SceneObject&, const std::string&> OnBuilt;

  /// Hangs a tree that has not run yet below `holder`, and admits it.
  SceneObject& Adopt(std::unique_ptr<SceneObject> tree, SceneObject& holder);
  /// Injects all components of `tree` that have not run yet, and only then runs their created and enabled
  /// steps. A failed injection is thrown, and none of them runs.
  void Admit(SceneObject& tree, Container& container);
  void Admit(Component& component, Container& container);
  /// Adds a component whose type is known only at run time.
  Component& Add(SceneObject& owner, const RegisteredType& type);
  /// Runs the steps that are due after `tree` was switched on or off.
  void Settle(SceneObject& tree);

  /// From now on only the components that `runs` accepts are injected and stepped; the rest just hold their
  /// fields.
  void BeginEditing(bool (*runs)(const Component&)) { _runsWhileEditing = runs; }
  bool IsEditing() const { return _runsWhileEditing != nullptr; }

  /// `target` is a scene object or a component.
  void Doom(Object& target, float delay);
  /// Runs the disabled and destroyed steps of all in `tree`, which the caller then frees.
  void End(SceneObject& tree);

  void RunFirstFrames();
  void RunFixedSteps();
  void RunFrameSteps();
  void RunLateSteps();
  void DestroyDoomed();

 private:
  using List = std::vector<Ref<Component>>;
  class Snapshot;

  struct Doomed {
    Ref<Object> target;
    double time;
  };

  bool MayRun(const Component& component) const { return !IsEditing() || _runsWhileEditing(component); }
  void Enlist(Component& component);
  void Run(List& list, void (Component::*step)(), bool Component::*hasStep);
  void DestroyNow(Object& target);

  List _unstarted, _fixed, _frame, _late;
  std::vector<Doomed> _doomed;
  std::vector<Component*> _snapshots;
  bool (*_runsWhileEditing)(const Component&) = nullptr;
};

}  // namespace tresses
