/*
 * Gives each distinct property one slot and mixes what the layers say about it. Accumulate gathers
 * weighted samples in a layer's pose, Lay puts that pose over the slot values, and Apply writes
 * them to the objects and sets the slots back to rest. Lay has to be called from the lowest layer
 * up, since each call builds on the values left by the last.
 */
#include "platform/animation/rig.hpp"

namespace tresses {
namespace {

Vec4 Over(Vec4 beneath, const PoseEntry& entry, bool isRotation) {
  // The sum is weighted already, so only beneath is scaled: 10 under a value of 20 at weight 0.25
  // gives 7.5 + 5. A weighted sum of quaternions loses its unit length, hence the normalize.
  const Vec4 rest = beneath * (1 - entry.weight);
  return isRotation ? glm::normalize(rest + AlignedWith(beneath, entry.sum)) : rest + entry.sum;
}

}  // namespace

Rig::Rig(const AnimatorController& controller, SceneObject& root) {
  for (const AnimatorLayer& layer : controller.layers) {
    for (const AnimatorState& state : layer.states) {
      Bind(state.clip, root);
      for (const BlendPoint& point : state.blend) Bind(point.clip, root);
    }
  }
}

void Rig::Bind(const Asset<AnimationClip>& clip, SceneObject& root) {
  if (!clip || Find(*clip)) return;
  BoundClip& bound = _clips.emplace_back(BoundClip{clip, clip->Length()});
  // Unbound curves get an entry too, which keeps slots[i] in step with curves[i].
  for (const Track& track : clip->curves) bound.slots.push_back(SlotOf(track.property, root));
}

int Rig::SlotOf(const AnimatedProperty& property, SceneObject& root) {
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (_slots[i].property == property) return static_cast<int>(i);
  }
  const std::optional<Binding> binding = Binding::Find(root, property);
  if (!binding) return kUnbound;
  // The rest value is whatever the object has at this moment, so the tree must not be posed yet.
  _slots.push_back({property, *binding, binding->Read(), binding->Read()});
  return static_cast<int>(_slots.size()) - 1;
}

const Rig::BoundClip* Rig::Find(const AnimationClip& clip) const {
  for (const BoundClip& bound : _clips) {
    if (bound.clip.Get() == &clip) return &bound;
  }
  return nullptr;
}

void Rig::Check(const Checker& check) const {
  for (const BoundClip& bound : _clips) {
    const auto missing = std::count(bound.slots.begin(), bound.slots.end(), kUnbound);
    // A model's clip may lack some of its targets, but not all; any other clip is reported for a
    // single one.
    if (missing == 0 || (bound.clip->fromModel && missing < std::ssize(bound.slots))) continue;
    const size_t first = std::find(bound.slots.begin(), bound.slots.end(), kUnbound) - bound.slots.begin();
    const AnimatedProperty& property = bound.clip->curves[first].property;
    check.That(false, "controller",
               fmt::format("{} moves {} of \"{}\", which is not here or cannot be animated",
                           bound.clip.Path().empty() ? "a clip" : bound.clip.Path(), property.Spelling(),
                           property.path));
  }
}

void Rig::Add(LayerPose& pose, size_t slot, Vec4 sum, float weight) const {
  PoseEntry& entry = pose[slot];
  entry.sum += _slots[slot].IsRotation() ? AlignedWith(entry.sum, sum) : sum;
  entry.weight += weight;
}

void Rig::Accumulate(LayerPose& pose, const AnimationClip& clip, float phase, float weight) const {
  if (weight <= 0) return;
  // Only clips bound by the constructor are found here; the result is not tested for null.
  const BoundClip& bound = *Find(clip);
  for (size_t i = 0; i < bound.slots.size(); ++i) {
    if (bound.slots[i] != kUnbound)
      Add(pose, bound.slots[i], clip.curves[i].Sample(phase * bound.length) * weight, weight);
  }
}

void Rig::Accumulate(LayerPose& pose, const LayerPose& other, float weight) const {
  for (size_t i = 0; i < other.size(); ++i) Add(pose, i, other[i].sum * weight, other[i].weight * weight);
}

void Rig::Lay(const LayerPose& pose, bool additive) {
  for (size_t i = 0; i < _slots.size(); ++i) {
    if (pose[i].weight <= 0) continue;
    Slot& slot = _slots[i];
    slot.moved = true;
    // An additive pose is laid over rest to get its difference: with rest 10 and a clip value of
    // 14 at weight 0.5 this is 12, so 2 is added below.
    const Vec4 value = Over(additive ? slot.rest : slot.value, pose[i], slot.IsRotation());
    if (!additive) {
      slot.value = value;
    } else if (slot.IsRotation()) {
      slot.value =
          ToValue(ToRotation(slot.value) * glm::conjugate(ToRotation(slot.rest)) * ToRotation(value));
    } else {
      slot.value += value - slot.rest;
    }
  }
}

void Rig::Apply() {
  for (Slot& slot : _slots) {
    const Vec4 value = std::exchange(slot.value, slot.rest);
    const bool moved = std::exchange(slot.moved, false);
    // The exchange stands first so that it runs whatever moved is. In the first frame without
    // movement wasMoved is still true, and value is the rest pose, which is written once.
    if (std::exchange(slot.wasMoved, moved) || moved) slot.binding.Write(value);
  }
}

}  // namespace tresses
