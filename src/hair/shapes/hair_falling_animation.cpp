#include <numeric>

#include "platform/content/curve.hpp"
#include "platform/core/random.hpp"
#include "platform/render/renderer.hpp"

namespace tresses {
namespace {

const PropertyId kIsFalling = "_IsFalling";
const PropertyId kCutoffPointsAmount = "_cutoffPointsAmount";
const PropertyId kCutoffPoints = "_CutoffPoints";
const PropertyId kFallAmount = "_FallAmount";
constexpr size_t kCutoffPointCount = 50;
constexpr float kDelayPerFrame = 0.1f;

}  // namespace

/// Lets pieces of hair break off and fall one after the other, all but the last. Their shader moves them.
class HairFallingAnimation final : public Component {
 public:
  std::vector<Ref<Renderer>> _particles;
  /// The pause between two pieces, in tens of frames.
  float delayForRandom = 1;
  float fallingDuration = 5;  ///< seconds
  /// The order of falling, as indices into `_particles`.
  std::vector<int> _randomized;
  /// How far a piece has fallen, over its time from 0 to 1.
  Curve fallingCurve;
  /// Where the locks break, as shares of their length.
  std::vector<float> cutPosArray = std::vector<float>(kCutoffPointCount);

  /// For authoring: gathers the renderers below, and draws the order and the breaks.
  void Reset() {
    _particles = Owner().GetAllInChildren<Renderer>();
    std::vector<int> remaining(_particles.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    _randomized.clear();
    while (!remaining.empty()) {
      // The last renderer is drawn only when it is alone, so it is the one that stays.
      const auto drawn = remaining.begin() + Random::Range(0, static_cast<int>(remaining.size()) - 1);
      _randomized.push_back(*drawn);
      remaining.erase(drawn);
    }
    cutPosArray.resize(kCutoffPointCount);
    for (float& position : cutPosArray) position = Random::Range(0.0f, std::nextafter(0.5f, 0.0f));
  }

  void Check(const Checker& check) const override {
    std::vector<int> indices(_particles.size());
    std::iota(indices.begin(), indices.end(), 0);
    check.That(std::is_permutation(indices.begin(), indices.end(), _randomized.begin(), _randomized.end()),
               "_randomized", "must name each of the renderers once");
    check.That(cutPosArray.size() == kCutoffPointCount, "cutPosArray", "must have 50 values");
    check.That(fallingDuration > 0, "fallingDuration", "must be above 0");
  }

  REFLECT(HairFallingAnimation, _particles, delayForRandom, fallingDuration, _randomized, fallingCurve,
          cutPosArray, Reset)

 private:
  void OnFirstFrame() override { _fallingCounter.assign(_particles.size(), 0); }

  void OnFrame() override {
    _delayCounter += kDelayPerFrame;
    if (_delayCounter >= delayForRandom) {
      _delayCounter = 0;
      if (_fallingParticles + 1 < _fallingCounter.size()) ++_fallingParticles;
    }
    for (size_t i = 0; i < _fallingParticles; ++i)
      Fall(_particles.at(_randomized.at(i))->OwnMaterial(), _fallingCounter[i]);
  }

  void Fall(Material& material, float& counter) const {
    material.SetFloat(kIsFalling, 1);
    material.SetFloat(kCutoffPointsAmount, kCutoffPointCount);
    material.SetFloatArray(kCutoffPoints, cutPosArray);
    if (counter > fallingDuration) return;
    counter += Time::Delta();
    material.SetFloat(kFallAmount, fallingCurve.Evaluate(Clamp01(counter / fallingDuration)));
  }

  std::vector<float> _fallingCounter;  ///< seconds, in the order of falling
  float _delayCounter = 0;
  size_t _fallingParticles = 0;
};

REGISTER_TYPE(HairFallingAnimation);

}  // namespace tresses
