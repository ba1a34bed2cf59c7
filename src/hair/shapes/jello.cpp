#include "platform/host/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace tresses {

/// Makes the mesh beside it wobble when its object moves: each vertex hangs on a damped spring.
class JelloDeformer final : public Component {
 public:
  /// The velocity that a vertex gains for each metre moved. Below 0 the mesh trails behind.
  float pullForce = 0;
  float spring = 0;   ///< per second squared
  float damping = 0;  ///< per second

  void Check(const Checker& check) const override {
    check.That(Owner().Get<MeshRenderer>(), "", "needs a MeshRenderer beside it");
  }

  REFLECT(JelloDeformer, pullForce, spring, damping)

 private:
  void OnFirstFrame() override {
    _mesh = Owner().Require<MeshRenderer>().OwnMesh();
    if (_mesh->Data().normals.empty()) _mesh->Edit().RecalculateNormals();
    _rest = _mesh->Data().positions;
    _velocities.assign(_rest.size(), kZero);
    _lastPos = Owner().Position();
  }

  void OnFrame() override {
    const Vec3 deltaPos = Owner().Position() - _lastPos, direction = Normalized(deltaPos);
    const float seconds = Time::Delta();
    MeshData& data = _mesh->Edit();
    for (size_t i = 0; i < _rest.size(); ++i) {
      // The leading side is pulled three times as hard as the trailing one.
      const float share = (glm::dot(direction, data.normals[i]) + 1) * 0.5f + 0.5f;
      Vec3& velocity = _velocities[i];
      velocity += deltaPos * (share * pullForce) - (data.positions[i] - _rest[i]) * (spring * seconds);
      velocity *= 1 - damping * seconds;
      data.positions[i] += velocity * seconds;
    }
    data.RecalculateNormals();
    _lastPos = Owner().Position();
  }

  Ref<Mesh> _mesh;  ///< its positions are the displaced vertices
  std::vector<Vec3> _rest, _velocities;
  Vec3 _lastPos = kZero;
};

/// Lets a drag anywhere on the screen shake its object.
class JelloMover final : public Component {
 public:
  float sensitivity = 0;

  REFLECT(JelloMover, sensitivity)

 private:
  static constexpr float kPointerDepth = 10;  ///< metres

  void OnFrame() override {
    const Camera* camera = Camera::Main();
    if (!Input::PointerHeld() || !camera) return;
    const Vec3 point = camera->ScreenToWorldPoint(Vec3(Input::PointerPosition(), kPointerDepth));
    if (Input::PointerPressed() || !_lastPos) _lastPos = point;
    Owner().SetPosition(Owner().Position() + (point - *_lastPos) * (sensitivity * Time::Delta()));
    _lastPos = point;
  }

  std::optional<Vec3> _lastPos;
};

REGISTER_TYPE(JelloDeformer);
REGISTER_TYPE(JelloMover);

}  // namespace tresses
