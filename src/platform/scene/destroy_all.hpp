#pragma once

#include <vector>

#include "platform/scene/component.hpp"

namespace tresses {

/// Destroys the objects of a list of objects or components, and empties it. Those that are gone are passed
/// over.
template <class T>
void DestroyAll(std::vector<Ref<T>>& list) {
  for (const Ref<T>& entry : list) {
    if (!entry) continue;
    if constexpr (std::is_same_v<T, SceneObject>) {
      Destroy(*entry);
    } else {
      Destroy(entry->Owner());
    }
  }
  list.clear();
}

/// Destroys every child of `parent`, at the end of the frame as any destruction.
inline void DestroyChildren(const SceneObject& parent) {
  for (const auto& child : parent.Children()) Destroy(*child);
}

}  // namespace tresses
