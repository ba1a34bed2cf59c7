/*
 * Draws a hand picture at the pointer. The first frame finds the parts it needs and applies the
 * config. Each frame then fades the group, scales the object by how far the press has gone, and
 * moves the hand. `Ramp` drives both the fade and the press.
 */
#include "platform/host/input.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_image.hpp"

namespace tresses {

struct CTRHandConfig : Config {
  Asset<Texture> hand;
  float scale = 1;
  float angle = 30;     ///< degrees
  float fadeSpeed = 5;  ///< per second
  /// The share of its size that a pressing hand shrinks to.
  float scaleAmount = 0.8f;
  float scaleSpeed = 3;  ///< per second
  bool showHand = false;
  bool alwaysVisible = false;
  bool playTapAnimation = true;

  REFLECT(CTRHandConfig, hand, scale, angle, fadeSpeed, scaleAmount, scaleSpeed, showHand, alwaysVisible,
          playTapAnimation)
};

/// A hand that follows the finger and presses with it, for recordings of the game.
class CTRHandView final : public Component {
 public:
  Asset<CTRHandConfig> config;

  void Check(const Checker& check) const override {
    check.That(Owner().Get<Rect>() && Owner().Get<CanvasGroup>() && Owner().GetInChildren<CanvasImage>(), "",
               "needs a Rect and a CanvasGroup beside it, and a CanvasImage below");
  }

  REFLECT(CTRHandView, config)

 private:
  void OnFirstFrame() override {
    _canvas = Owner().GetInParents<Canvas>();
    _rect = Owner().Require<Rect>();
    _group = Owner().Require<CanvasGroup>();
    const Ref<CanvasImage> image = Owner().GetInChildren<CanvasImage>();
    // This hides the picture alone; the fade, the press and the movement run on regardless.
    image->SetEnabled(config->showHand);
    image->picture = config->hand;
    // With both anchors at zero, the position set each frame is an offset from that corner of the
    // parent.
    _rect->SetAnchor({Vec2(0), Vec2(0)});
    Owner().SetLocalEuler({0, 0, config->angle});
    Owner().SetLocalScale(config->scale);
    _group->alpha = config->alwaysVisible ? 1 : 0;
    // Keeps the hand from catching the taps it is drawn over.
    _group->SetInput(false);
  }

  void OnFrame() override {
    const bool held = Input::PointerHeld();
    _group->alpha = Ramp(_group->alpha, held || config->alwaysVisible, config->fadeSpeed);
    if (config->playTapAnimation) {
      _pressTimer = Ramp(_pressTimer, held, config->scaleSpeed);
      // With a scale of 2 and a `scaleAmount` of 0.8, half a press gives 2 * 0.9 = 1.8.
      Owner().SetLocalScale(config->scale * Lerp(1.0f, config->scaleAmount, _pressTimer));
    }
    // The canvas scale is divided out because the position is in canvas units: 300 at a scale of 2
    // becomes 150.
    _rect->SetAnchoredPosition(Input::PointerPosition() / _canvas->Scale());
  }

  // Moves the value up or down at `speed` per second and stops at 0 and 1. At a speed of 5 the
  // full way takes 0.2 seconds.
  static float Ramp(float value, bool rising, float speed) {
    return Clamp01(value + Time::Delta() * (rising ? speed : -speed));
  }

  Ref<Canvas> _canvas;
  Ref<Rect> _rect;
  Ref<CanvasGroup> _group;
  float _pressTimer = 0;  ///< 1 is fully pressed
};

REGISTER_TYPE(CTRHandConfig);
REGISTER_TYPE(CTRHandView);

}  // namespace tresses
