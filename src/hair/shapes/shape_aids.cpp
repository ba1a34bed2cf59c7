#include "hair/bezier/bezier_mesh_attacher.hpp"
#include "platform/editing/editable.hpp"

namespace tresses {
namespace {

constexpr float kPointRadius = 0.01f;  ///< metres
constexpr float kAxisLength = 0.1f;    ///< metres: about a head's width

}  // namespace

/// Previews a cross-section in the editor, turned from a normal towards an object.
class CreateCircleAroundNormal final : public Component, public IEditable {
 public:
  /// Both are points in the world.
  Vec3 center = kZero, normal = kZero;
  Quat rotation = kNoRotation;
  int pointsAmount = 0;
  std::vector<Vec3> points;
  Ref<SceneObject> aimObject;
  Asset<HairStrandGeometryConfig> _config;

  REFLECT(CreateCircleAroundNormal, center, normal, rotation, pointsAmount, points, aimObject, _config)

  /// The normal, the normal turned to the aim, and the section's points turned with it.
  void OnDraw() const override {
    DebugDraw::Line(center, normal, DebugDraw::kBlue);
    if (!aimObject) return;
    const Quat turn = TurnToAim();
    DebugDraw::Line(center, center + turn * (normal - center), kBlack);
    if (!_config) return;
    for (const Vec3 point : _config->vertices)
      DebugDraw::Sphere(center + turn * -point, kPointRadius, DebugDraw::kRed);
  }

 private:
  Quat TurnToAim() const {
    const Vec3 from = Normalized(center - normal), to = Normalized(center - aimObject->Position());
    return from == kZero || to == kZero ? kNoRotation : Quat(from, to);
  }
};

/// Logs how far B faces away from A.
class AngleTest final : public Component, public IEditable {
 public:
  Ref<SceneObject> A, B;

  REFLECT(AngleTest, A, B)

  bool RunsWhileEditing() const override { return true; }
  void OnDraw() const override {
    for (const Ref<SceneObject>& end : {A, B}) {
      if (!end) continue;
      DebugDraw::Ray(end->Position(), end->Forward() * kAxisLength, DebugDraw::kCyan);
      DebugDraw::Ray(end->Position(), end->Right() * kAxisLength, DebugDraw::kRed);
      DebugDraw::Ray(end->Position(), end->Up() * kAxisLength, DebugDraw::kGreen);
    }
    if (A && B) DebugDraw::Line(A->Position(), B->Position());
  }

 private:
  void OnFrame() override {
    if (A && B) Log::Info("Angle: {}", SignedAngle());
  }

  /// The whole angle in space, in degrees. B's up axis gives only its sign.
  float SignedAngle() const {
    const Vec3 from = Normalized(A->Position() - B->Position()), to = B->Forward();
    if (from == kZero) return 0;
    const Vec3 axis = glm::cross(from, to);
    const float angle = glm::degrees(std::atan2(glm::length(axis), glm::dot(from, to)));
    return glm::dot(axis, B->Up()) < 0 ? -angle : angle;
  }
};

REGISTER_TYPE(CreateCircleAroundNormal);
REGISTER_TYPE(AngleTest);

}  // namespace tresses
