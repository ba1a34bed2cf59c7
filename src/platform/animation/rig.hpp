#pragma once

#include <span>
#include <vector>

#include "platform/animation/animator_controller.hpp"
#include "platform/animation/binding.hpp"

namespace tresses {

/// What one layer says about one property: a weighted sum of values, and the sum of the weights. Where that
/// is below 1, the layers beneath show through.
struct PoseEntry {
  Vec4 sum{0};
  float weight = 0;
};
/// One entry for each property of a rig.
using LayerPose = std::vector<PoseEntry>;

/// The properties of one tree of objects that a controller's clips move, and the mixing of their values.
/// The rest pose is the tree's pose when the rig is made.
class Rig {
 public:
  Rig(const AnimatorController& controller, SceneObject& root);

  /// Reports the curves that find nothing to move, and a model's clip that finds nothing at all.
  void Check(const Checker& check) const;

  LayerPose MakePose() const { return LayerPose(_slots.size()); }
  /// Adds `clip` at `phase` (0 to 1) to `pose`.
  void Accumulate(LayerPose& pose, const AnimationClip& clip, float phase, float weight) const;
  void Accumulate(LayerPose& pose, const LayerPose& other, float weight) const;

  /// Lays `pose` over those laid since the last `Apply`.
  void Lay(const LayerPose& pose, bool additive);
  /// Moves the objects. A property that no layer moves any more is put back to rest once and then left alone.
  void Apply();

 private:
  struct Slot {
    AnimatedProperty property;
    Binding binding;
    Vec4 rest, value;
    bool moved = false, wasMoved = false;

    bool IsRotation() const { return property.kind == EProperty::Rotation; }
  };
  struct BoundClip {
    Asset<AnimationClip> clip;
    float length;
    std::vector<int> slots;  ///< one for each curve; kUnbound where the tree lacks its property
  };
  static constexpr int kUnbound = -1;

  void Bind(const Asset<AnimationClip>& clip, SceneObject& root);
  int SlotOf(const AnimatedProperty& property, SceneObject& root);
  const BoundClip* Find(const AnimationClip& clip) const;
  void Add(LayerPose& pose, size_t slot, Vec4 sum, float weight) const;

  std::vector<Slot> _slots;
  std::vector<BoundClip> _clips;
};

}  // namespace tresses
