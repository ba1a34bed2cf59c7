#pragma once

#include "platform/scene/template.hpp"

namespace tresses {

struct TransformExtension {
  static void Reset(Transform& transform) {
    transform.SetLocalPosition(kZero);
    transform.SetLocalRotation(kNoRotation);
    transform.SetLocalScale(kOne);
  }
};

struct Utils {
  /// A copy that sits exactly on `parent`, whatever pose the template has.
  static SceneObject& Spawn(const Template<>& source, SceneObject& parent) {
    SceneObject& object = Instantiate(source, &parent);
    TransformExtension::Reset(object);
    return object;
  }
};

}  // namespace tresses
