#include "platform/render/material.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

struct HairScalpConfig : Config {
  Asset<Material> material;

  REFLECT(HairScalpConfig, material)
};

/// Unrolls a wig: its joints straighten one after the other.
class HairWigAttachment final : public Component {
 public:
  std::vector<Ref<SceneObject>> hairPos;
  /// Seconds for each joint, and how many of them the current one has had.
  float duration = 3, counter = 0;
  /// A note for authors.
  float durPerJoint = 0;
  int currentJoint = 0;

  void Check(const Checker& check) const override {
    check.That(duration > 0, "duration", "must be above 0");
    check.That(currentJoint >= 0, "currentJoint", "must not be negative");
  }

  REFLECT(HairWigAttachment, hairPos, duration, counter, durPerJoint, currentJoint)

 private:
  void OnFirstFrame() override {
    for (const Ref<SceneObject>& joint : hairPos) hairRotation.push_back(joint->LocalRotation());
  }

  void OnFrame() override {
    if (static_cast<size_t>(currentJoint) >= hairRotation.size()) return;
    if (counter > duration) {
      ++currentJoint;
      counter = 0;
      return;
    }
    counter += Time::Delta();
    hairPos.at(currentJoint)
        ->SetLocalRotation(glm::slerp(hairRotation[currentJoint], kNoRotation, Clamp01(counter / duration)));
  }

  std::vector<Quat> hairRotation;  ///< local, at the start
};

REGISTER_TYPE(HairScalpConfig);
REGISTER_TYPE(HairWigAttachment);

}  // namespace tresses
