#pragma once

#include <vector>

#include "platform/animation/track.hpp"
#include "platform/content/config.hpp"

namespace tresses {

/// A motion of objects that it knows only by their paths, so any tree with the same names can play it.
struct AnimationClip : Config {
  std::vector<Track> curves;
  /// A model's clip is shared by trees that lack some of its parts; their curves are then left out.
  bool fromModel = false;
  float leastLength = 0;  ///< seconds; keeps a model's clip whole when its longest curve is left out

  /// The time of the last key, in seconds.
  float Length() const;

  void Check(const Checker& check) const override;

  REFLECT(AnimationClip, curves)
};

/// Content gives a model's clip as "models/file.glb#Name", and curves like any config.
DECLARE_CODEC(Asset<AnimationClip>);

}  // namespace tresses
