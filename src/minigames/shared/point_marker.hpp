#pragma once

#include "platform/render/sprite_renderer.hpp"

namespace tresses {

/// Marks a point that takes a strand. It is small while the point is open, and grows into a tick or a cross.
/// It alone sets its sprite's colour, every frame, so that every fade goes through it.
class PointMarker : public Component {
 public:
  bool isFinished = false;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<SceneObject> _spriteTransform;
  Asset<Texture> finishedSuccessSprite, finishedFailureSprite;

  REFLECT(PointMarker, isFinished, _spriteRenderer, _spriteTransform, finishedSuccessSprite,
          finishedFailureSprite)

  /// Fades it out for good, whatever it shows, as the path that it lies on goes.
  void FadeAway(float seconds);

 protected:
  void OnCreated() override;
  /// False, and nothing changes, when it is finished already.
  bool Finish(bool success);
  void Reopen();

 private:
  void OnFrame() override;
  /// Whether a finished marker goes after a moment.
  virtual bool Fades() const { return true; }

  Asset<Texture> _defaultSprite;
  float _fadeTimer = 0;  ///< seconds left at full opacity
  float _opacity = 1;    ///< of the fade after finishing, before the fade of a marker seen edge-on
  float _leaving = 1;    ///< of the fade as its path goes, 1 until then
  Vec3 _startingScale = kOne, _finishedScale = kOne;
};

}  // namespace tresses
