#pragma once

#include "platform/ui/canvas_image.hpp"

namespace tresses {

struct StarsConfig;

/// A star that flies across the screen. One that was not earned only grows and shrinks where it starts.
class StarView final : public Component {
 public:
  Event<StarView&> OnStarAppeared;
  Event<StarView&> OnStarArrived;

  Ref<CanvasImage> _image;
  Asset<Texture> _starActive, _starInactive;

  /// `index` is the star's place in the row of three.
  void Initialize(const StarsConfig& config, int index, bool isPositive);
  bool IsPositive() const { return _isPositive; }

  REFLECT(StarView, _image, _starActive, _starInactive)

 private:
  void OnFrame() override;
  void Fly();

  const StarsConfig* _config = nullptr;
  bool _isPositive = false;
  Vec3 _startingPosition = kZero, _targetPosition = kZero;  ///< pixels
  float _flyTimer = 0;                                      ///< negative while it waits, 1 on arrival
  bool _appeared = false, _arrived = false;
};

}  // namespace tresses
