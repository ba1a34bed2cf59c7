#include "flow/tools/tool_view.hpp"
#include "platform/animation/animator.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/tween/tween.hpp"

namespace tresses {

/// A tool that works in strokes, and falls back to rest soon after the last.
class StrokeToolAnimation : public Component, public IToolAnimation {
 public:
  Ref<Animator> _animator;

  void EndAnim() override { _animator->Play("Idle"); }
  void OnToolDestroy() override {}

  /// For authoring: finds the animator.
  void Reset() { _animator = Owner().GetInChildren<Animator>(); }

  REFLECT(StrokeToolAnimation, _animator, Reset)

 protected:
  /// A state that is playing plays on, so its clip must loop for quick strokes to show.
  void Stroke(std::string_view state) {
    _animator->Play(state);
    StopRoutine(_returnToIdle);
    _returnToIdle = StartRoutine(ReturnToIdle());
  }

 private:
  static constexpr float kStrokeSeconds = 0.35f;

  Routine ReturnToIdle() {
    co_await Wait{kStrokeSeconds};
    EndAnim();
  }

  RoutineId _returnToIdle{};
};

class KTipToolAnimation final : public StrokeToolAnimation {
 public:
  /// The clip starts over, so that each stroke calls back exactly once, however soon the next follows.
  void StartAnim() override {
    _animator->PlayFromStart("Active");
    Stroke("Active");
  }

  void EndAnim() override {
    Log::Info("play idle");
    StrokeToolAnimation::EndAnim();
  }

  /// For the clip to call, at the moment when the tip is pressed on.
  void CallBackEvent() { AnimCallback.Raise(); }

  REFLECT_DERIVED(KTipToolAnimation, StrokeToolAnimation, CallBackEvent)
};

class NeedleToolAnimation final : public StrokeToolAnimation {
 public:
  void StartAnim() override {
    Stroke("Knit");
    AnimCallback.Raise();
  }

  REFLECT_DERIVED(NeedleToolAnimation, StrokeToolAnimation)
};

/// Opens and closes its jaws, which are a blend shape, for as long as it works.
class PlierToolAnimation final : public Component, public IToolAnimation {
 public:
  Ref<SceneObject> transformCached;
  Ref<SkinnedMeshRenderer> rend;
  int blendKey = 0;
  /// The shape's weight at rest and when closed.
  float startKey = 0, endKey = 0;
  float time = 0;  ///< seconds from the one to the other

  void StartAnim() override { MoveJaws(endKey).Loop(ELoop::Yoyo); }
  void EndAnim() override { MoveJaws(startKey); }
  void OnToolDestroy() override { _tweener.Cancel(); }

  /// For authoring: fills the references.
  void Reset() {
    transformCached = Owner();
    rend = Owner().GetInChildren<SkinnedMeshRenderer>();
  }

  void Check(const Checker& check) const override {
    check.That(blendKey >= 0, "blendKey", "must not be negative");
  }

  REFLECT(PlierToolAnimation, transformCached, rend, blendKey, startKey, endKey, time, Reset)

 private:
  Tween MoveJaws(float goal) {
    _tweener.Cancel();
    _currentKeyValue = rend->BlendShapeWeight(blendKey);
    _tweener = TweenValue(*this, _currentKeyValue, goal, time, [this](float weight) {
      _currentKeyValue = weight;
      rend->SetBlendShapeWeight(blendKey, weight);
    });
    return _tweener.Ease(EEase::InOutQuad);
  }

  float _currentKeyValue = 0;
  Tween _tweener;
};

class HandToolAnimation final : public Component, public IToolAnimation {
 public:
  void StartAnim() override {}
  void EndAnim() override {}
  void OnToolDestroy() override {}

  REFLECT(HandToolAnimation)
};

REGISTER_TYPE(KTipToolAnimation);
REGISTER_TYPE(NeedleToolAnimation);
REGISTER_TYPE(PlierToolAnimation);
REGISTER_TYPE(HandToolAnimation);

}  // namespace tresses
