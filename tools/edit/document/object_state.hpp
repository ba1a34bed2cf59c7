#pragma once

#include "platform/scene/component.hpp"

namespace tresses {

/// All that a file can say of an object and those below it, at one moment. A link names its object by
/// identity, so it compares equal wherever that object hangs and whatever it is called.
struct ObjectState {
  struct Part {
    Ref<Component> component;
    std::string key;  ///< as in `ObjectPlan`
    Json fields;
  };

  Ref<SceneObject> object;
  std::string name;
  Json placement;
  std::vector<Part> components;
  std::vector<ObjectState> children;

  static ObjectState Of(SceneObject& object);
};

/// The name, activity and local pose, as a file gives them.
Json PlacementOf(const SceneObject& object);
/// The fields of a component as a file gives them.
Json FieldsOf(const Component& component);

bool IsLink(const Json& stateValue);
/// `stateValue` with each link as the shortest path that leads to its object from `holder`.
Json SpellLinks(const Json& stateValue, SceneObject& holder);

}  // namespace tresses
