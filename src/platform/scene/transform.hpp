#pragma once

#include <cstdint>

#include "platform/core/math.hpp"

namespace tresses {

/// Where a scene object is: a pose relative to its parent, and the world pose that follows from it.
/// Whatever is not called local is in world space.
class Transform {
 public:
  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  Vec3 LocalEuler() const { return ToEuler(_localRotation); }
  void SetLocalPosition(Vec3 position) { Change(_localPosition, position); }
  void SetLocalRotation(Quat rotation) { Change(_localRotation, rotation); }
  void SetLocalScale(Vec3 scale) { Change(_localScale, scale); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const { return Current()._rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The lengths of the local axes in the world.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Points the forward axis at `target`; nothing happens when that is the object's own position.
  void LookAt(Vec3 target, Vec3 up = kUp);
  /// Turns about the object's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees))); }

  const Mat4& LocalToWorld() const { return Current()._localToWorld; }
  Vec3 TransformPoint(Vec3 local) const { return tresses::TransformPoint(LocalToWorld(), local); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  /// Whether the object or one above it was moved since `ClearMoved`.
  bool HasMoved() const { return Current()._version != _versionWhenCleared; }
  void ClearMoved() { _versionWhenCleared = Current()._version; }

 protected:
  void SetSpace(const Transform* space, bool keepWorldPose);

 private:
  template <class T>
  void Change(T& part, const T& value) {
    _dirty |= part != value;
    part = value;
  }

  /// This, with the world pose brought up to date.
  const Transform& Current() const;

  Vec3 _localPosition = kZero;
  Quat _localRotation = kNoRotation;
  Vec3 _localScale = kOne;
  const Transform* _space = nullptr;

  // The world pose is worked out when asked for. Versions tell whether the parent's has changed since,
  // so moving an object costs the same however many hang below it.
  mutable Mat4 _localToWorld{1};
  mutable Quat _rotation = kNoRotation;
  mutable uint32_t _version = 0;
  mutable uint32_t _spaceVersion = 0;
  mutable bool _dirty = true;
  uint32_t _versionWhenCleared = 0;
};

}  // namespace tresses
