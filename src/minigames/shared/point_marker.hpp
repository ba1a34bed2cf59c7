#pragma once

#include "platform/render/sprite_renderer.hpp"

namespace tresses {

/// Marks a point that takes a strand. It is small while the point is open, and grows into a tick or a cross.
class PointMarker : public Component {
 public:
  bool isFinished = false;
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<SceneObject> _spriteTransform;
  Asset<Texture> finishedSuccessSprite, finishedFailureSprite;

  REFLECT(PointMarker, isFinished, _spriteRenderer, _spriteTransform, finishedSuccessSprite,
          finishedFailureSprite)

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
  Vec3 _startingScale = kOne, _finishedScale = kOne;
};

}  // namespace tresses
