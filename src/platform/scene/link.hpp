#pragma once

#include "platform/content/codec.hpp"
#include "platform/scene/scene_object.hpp"

namespace tresses {

/// The object that `reader`'s text names. "." is the object that holds the field. "A/B" is looked for
/// below that object, then below each object above it, and last from the top of the file.
SceneObject& ResolveLink(const Reader& reader);

template <class T>
inline constexpr bool kIsRequired<Ref<T>> = true;

/// A link to another object of the same scene or template, or to its first component of type `T`.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Reader& reader, Ref<T>& link) {
    SceneObject& object = ResolveLink(reader);
    if constexpr (std::is_same_v<T, SceneObject>) {
      link = object;
    } else {
      link = object.Get<T>();
      if (!link) reader.Fail(fmt::format("{} has no {}", object.name, NameOf(typeid(T))));
    }
  }

  static Json Write(const Ref<T>& link) {
    if (!link) return {};
    if constexpr (std::is_same_v<T, SceneObject>) {
      return link->Path();
    } else {
      return link->Owner().Path();
    }
  }
};

}  // namespace tresses
