#include "services/windows/window.hpp"

namespace tresses {

/// Slides its object up into place when the window opens, and back down when it closes.
class WindowPopUpAnimation final : public Component {
 public:
  REFLECT(WindowPopUpAnimation)

 private:
  static constexpr float kAnimationSpeed = 10;  // per second
  static constexpr float kPositionDisplacement = 30;

  void OnCreated() override {
    _startingPosition = Owner().LocalPosition() - AnchorPoint();
    Window& window = ParentWindowOf(*this);
    window.Opened.Add(this, [this] { Begin(true); });
    window.Closed.Add(this, [this] { Begin(false); });
  }

  void Begin(bool showing) {
    _animating = true;
    _showing = showing;
    _timer = showing ? 0 : 1;
  }

  void OnFrame() override {
    if (!_animating) return;
    _timer = Clamp01(_timer + Time::Delta() * (_showing ? kAnimationSpeed : -kAnimationSpeed));
    Owner().SetLocalPosition(AnchorPoint() + _startingPosition - kUp * kPositionDisplacement * (1 - _timer));
    _animating = _timer != (_showing ? 1 : 0);
  }

  Vec3 AnchorPoint() const {
    const auto* rect = Owner().Get<Rect>();
    return rect ? Vec3(rect->Slot(), 0) : kZero;
  }

  Vec3 _startingPosition = kZero;  ///< from the anchor, so that it outlasts a resize
  bool _animating = false;
  bool _showing = false;
  float _timer = 0;
};

/// Grows its object from nothing, some time after the window has opened.
class UIUtilityShowDelayed final : public Component {
 public:
  float delay = 0;  ///< seconds

  REFLECT(UIUtilityShowDelayed, delay)

 private:
  static constexpr float kShowSpeed = 5;

  void OnCreated() override {
    ParentWindowOf(*this).Opened.Add(this, [this] {
      Owner().SetLocalScale(kZero);
      _timer = delay;
    });
  }

  void OnFrame() override {
    _timer -= Time::Delta();
    Owner().SetLocalScale(Approach(Owner().LocalScale(), _timer < 0 ? kOne : kZero, kShowSpeed));
  }

  float _timer = 0;
};

REGISTER_TYPE(WindowPopUpAnimation);
REGISTER_TYPE(UIUtilityShowDelayed);

}  // namespace tresses
