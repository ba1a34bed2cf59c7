#pragma once

#include <utility>

#include "platform/render/texture.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/layers.hpp"

namespace tresses {

/// Looks along its object's forward axis while it is enabled. Screen points are pixels of its target from
/// the lower left; their z is metres in front of the camera.
class Camera final : public Component {
 public:
  float fieldOfView = 60;  ///< degrees, vertical
  float nearClip = 0.1f;   ///< metres
  float farClip = 100;
  bool orthographic = false;
  float orthographicSize = 5;  ///< half the height that is seen, in metres
  /// Width : height below which the height seen grows, so that a narrower target sees as much across as this
  /// shape would and only gains room above and below. 0 holds the height on every shape.
  float narrowestAspect = 0;
  /// None draws to the screen.
  Optional<Asset<RenderTexture>> targetTexture;
  LayerMask cullingMask = LayerMask::All();
  Color clearColor{0.765f, 0.667f, 0.941f};

  /// While any cover of a camera is held, it draws nothing and taps pass it by. Holders come and go in any
  /// order, and the camera's own `cullingMask` is never touched.
  class Cover;

  /// The camera that the screen shows: of those without a target texture, the one enabled last. May be null.
  static Camera* Main();

  /// What it draws and taps hit: `cullingMask`, or nothing while it is covered.
  LayerMask SeenLayers() const { return _covers > 0 ? LayerMask{} : cullingMask; }

  /// Of its target.
  Vec2 PixelSize() const;
  Mat4 WorldToView() const;
  /// From view space to OpenGL's clip space.
  Mat4 Projection() const;

  /// It starts on the near plane.
  Ray ScreenPointToRay(Vec2 pixel) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// A point behind the camera has a negative z.
  Vec3 WorldToScreenPoint(Vec3 world) const;

  void Check(const Checker& check) const override;

  REFLECT(Camera, fieldOfView, nearClip, farClip, orthographic, orthographicSize, narrowestAspect,
          targetTexture, cullingMask, clearColor)

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  /// Half the width and height that are seen at `depth`.
  Vec2 HalfExtentsAt(float depth) const;

  int _covers = 0;  ///< held now
};

/// Move-only. It lets go when released or destroyed, and the camera may be gone by then.
class Camera::Cover {
 public:
  Cover() = default;
  explicit Cover(Camera& camera) : _camera(camera) { ++camera._covers; }
  Cover(Cover&& other) noexcept : _camera(std::exchange(other._camera, nullptr)) {}
  Cover& operator=(Cover&& other) noexcept {
    if (this != &other) {
      Release();
      _camera = std::exchange(other._camera, nullptr);
    }
    return *this;
  }
  ~Cover() { Release(); }

  bool IsHeld() const { return static_cast<bool>(_camera); }
  void Release() {
    if (Camera* camera = _camera.Get()) --camera->_covers;
    _camera = nullptr;
  }

 private:
  Ref<Camera> _camera;
};

}  // namespace tresses
