#pragma once

#include "platform/scene/component.hpp"

namespace tresses {

/// The root of a tool. art/models/tools/README.md says how one is oriented.
class ToolView final : public Component {
 public:
  Ref<SceneObject> transformCached;
  /// Where the strand that the tool carries hangs.
  Ref<SceneObject> hairStrandPivot;
  Ref<SceneObject> gameObjectCached;

  /// For authoring: fills the two cached references.
  void Reset() { transformCached = gameObjectCached = Owner(); }

  REFLECT(ToolView, transformCached, hairStrandPivot, gameObjectCached, Reset)
};

/// Lets a mini-game work a tool without knowing which it is. A component of the tool implements it.
class IToolAnimation {
 public:
  /// The moment of the motion at which the mini-game should act. Not every tool has one.
  Event<> AnimCallback;

  virtual ~IToolAnimation() = default;

  virtual void StartAnim() = 0;
  virtual void EndAnim() = 0;
  /// The tool is about to be destroyed.
  virtual void OnToolDestroy() = 0;
};

}  // namespace tresses
