#include "platform/scene/component.hpp"

namespace tresses {

/// Presses the buttons of a sample's components, as an author would.
class SampleScript final : public Component {
 public:
  struct Cue {
    float at = 0;  ///< seconds from the start
    Ref<SceneObject> target;
    /// Of the first component of `target` that has it.
    std::string operation;

    REFLECT(Cue, at, target, operation)
  };

  std::vector<Cue> cues;

  void Check(const Checker& check) const override {
    for (const Cue& cue : cues)
      check.That(PerformerOf(cue), "cues", cue.target->name + " has no operation " + cue.operation);
  }

  REFLECT(SampleScript, cues)

 private:
  static Component* PerformerOf(const Cue& cue) {
    for (const auto& component : cue.target->Components()) {
      if (Registry::Of(*component).type.FindOperation(cue.operation)) return component.get();
    }
    return nullptr;
  }

  void OnFirstFrame() override {
    for (const Cue& cue : cues) PerformerOf(cue)->Invoke(cue.operation, cue.at);
  }
};

/// Swings its object to and fro about where it stands, to give a sample's physics something to answer.
class SampleSway final : public Component {
 public:
  Vec3 shift = kZero;  ///< metres each way
  Vec3 turn = kZero;   ///< degrees each way
  float period = 2;    ///< seconds

  void Check(const Checker& check) const override { check.That(period > 0, "period", "must be above 0"); }

  REFLECT(SampleSway, shift, turn, period)

 private:
  /// By steps, so that something else can move the object too.
  void OnFrame() override {
    const float before = std::sin(_phase);
    _phase = Repeat(_phase + Time::Delta() / period * glm::two_pi<float>(), glm::two_pi<float>());
    const float step = std::sin(_phase) - before;
    Owner().SetLocalPosition(Owner().LocalPosition() + shift * step);
    Owner().Rotate(turn * step);
  }

  float _phase = 0;  ///< radians
};

REGISTER_TYPE(SampleScript);
REGISTER_TYPE(SampleSway);

}  // namespace tresses
