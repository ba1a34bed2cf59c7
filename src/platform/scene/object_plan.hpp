#pragma once

#include <string>
#include <vector>

#include "platform/content/registry.hpp"

namespace tresses {

/// A scene object as content describes it, with nested templates unfolded and overrides laid over them.
struct ObjectPlan {
  struct Part {
    std::string key;  ///< the type's name, or "Type#2" for another of the same type
    const RegisteredType* type;
    Json fields;
    bool enabled = true;
  };

  std::string name;
  std::string tag;
  int layer = 0;
  bool active = true;
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
  Vec3 scale = kOne;
  std::vector<Part> components;
  std::vector<ObjectPlan> children;
};

/// Lays an object's description over `plan`. Its members, all optional:
///   template    a template or model to start from
///   name, tag, active, position, rotation, scale
///   layer       also of all that is below it already, such as a model's nodes
///   components  by type: fields to set (and "enabled"), or null to take the component away
///   children    objects to add
///   overrides   descriptions to lay over objects below, by their path
void ReadObjectPlan(const Reader& reader, ObjectPlan& plan);

/// Adds the objects of the list `reader` to `plan`'s children.
void ReadChildren(const Reader& reader, ObjectPlan& plan);

}  // namespace tresses
