#pragma once

#include "platform/scene/blueprint.hpp"

namespace tresses {

/// The component `T` of a tree's root object, or that object itself.
template <class T, class Root>
auto& RootAs(Root& root) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return root;
  } else {
    return root.template Require<T>();
  }
}

/// A file of objects to make copies of, whose root object has a component `T`. It loads on first use.
template <class T = SceneObject>
struct Template {
  Asset<Blueprint> blueprint;

  explicit operator bool() const { return static_cast<bool>(blueprint); }
  /// The root's fields as the file gives them.
  const T& operator*() const { return RootAs<T>(blueprint->Prototype()); }
  const T* operator->() const { return &**this; }
};

template <class T = SceneObject>
Template<T> LoadTemplate(std::string_view path) {
  return {LoadAsset<Blueprint>(path)};
}

struct Pose {
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
};

/// `worldPose` may be null.
SceneObject& Instantiate(const Blueprint& blueprint, SceneObject* parent, const Pose* worldPose);

/// A copy below `parent` (or a root object) with the template's local pose. It is injected, created and
/// enabled when the call returns.
template <class T>
T& Instantiate(const Template<T>& source, SceneObject* parent = nullptr) {
  return RootAs<T>(Instantiate(*source.blueprint, parent, nullptr));
}

/// The same at a place in the world, where it already is during its created step.
template <class T>
T& Instantiate(const Template<T>& source, const Pose& worldPose, SceneObject* parent = nullptr) {
  return RootAs<T>(Instantiate(*source.blueprint, parent, &worldPose));
}

template <class T>
inline constexpr bool kIsRequired<Template<T>> = true;

template <class T>
struct Codec<Template<T>> {
  static void Read(const Reader& reader, Template<T>& value) {
    reader.Into(value.blueprint);
    if constexpr (!std::is_same_v<T, SceneObject>) {
      if (!Content::Get().IsAuditing()) return;
      Content::Get().Audit([blueprint = value.blueprint, checker = reader.MakeChecker()] {
        checker.That(blueprint->Prototype().template Get<T>() != nullptr, "",
                     fmt::format("the root of {} has no {}", blueprint.Path(), NameOf(typeid(T))));
      });
    }
  }
  static Json Write(const Template<T>& value) { return Codec<Asset<Blueprint>>::Write(value.blueprint); }
};

}  // namespace tresses
