/*
 * Keeps a scene object's world pose cached and recomputes it on demand. `Current` walks up the
 * chain of parents first, then rebuilds this object's matrix and rotation if its own local values
 * or its parent's version changed. The world setters convert their argument into the parent's
 * space and go through the local setters, which mark the cache stale.
 */
#include "platform/scene/transform.hpp"

namespace tresses {
namespace {

// Works axis by axis: (6, 4, 5) by (2, 0, 5) gives (3, 0, 1).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
  return value;
}

}  // namespace

const Transform& Transform::Current() const {
  // This call also refreshes the parent, so its cached fields can be read directly below.
  const uint32_t spaceVersion = _space ? _space->Current()._version : 0;
  if (!_dirty && spaceVersion == _spaceVersion) return *this;

  Mat4 local = glm::mat4_cast(_localRotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
  local[3] = Vec4(_localPosition, 1);
  _localToWorld = _space ? _space->_localToWorld * local : local;
  _rotation = _space ? _space->_rotation * _localRotation : _localRotation;
  _spaceVersion = spaceVersion;
  _dirty = false;
  ++_version;
  return *this;
}

Vec3 Transform::WorldScale() const {
  const Mat4& matrix = LocalToWorld();
  return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_space ? _space->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's rotation, which holds for unit quaternions.
  SetLocalRotation(_space ? glm::normalize(glm::conjugate(_space->Rotation()) * rotation) : rotation);
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = target - Position();
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inSpace = _space ? _space->InverseTransformPoint(world) : world;
  // Undoes the local steps in reverse: position, rotation, then scale.
  return DivideOrZero(glm::conjugate(_localRotation) * (inSpace - _localPosition), _localScale);
}

void Transform::SetSpace(const Transform* space, bool keepWorldPose) {
  // Read before `_space` changes, as these getters work through the current parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 oldSpaceScale = _space ? _space->WorldScale() : kOne;
  _space = space;
  _dirty = true;
  if (!keepWorldPose) return;

  SetPosition(position);
  SetRotation(rotation);
  // Under a parent that is scaled to nothing there is no size to keep; the object keeps its own.
  const Vec3 ratio = DivideOrZero(oldSpaceScale, space->WorldScale());
  if (ratio.x * ratio.y * ratio.z != 0) SetLocalScale(_localScale * ratio);
}

}  // namespace tresses
