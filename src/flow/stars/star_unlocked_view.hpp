#pragma once

#include "platform/animation/animator.hpp"

namespace tresses {

/// One star of the result screen.
class StarUnlockedView final : public Component {
 public:
  /// The filled star, which lies over the empty one.
  Ref<SceneObject> _activeStarTransform;
  /// Has the trigger "Sparkle".
  Ref<Animator> _animatorCached;

  void Hide();
  void PopIn(float delay);

  REFLECT(StarUnlockedView, _activeStarTransform, _animatorCached)
};

}  // namespace tresses
