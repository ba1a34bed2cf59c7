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

}  // namespace tresses
