#include "hair/bezier/bezier_mesh_attacher.hpp"

namespace tresses {

/// Previews a cross-section in the editor, turned from a normal towards an object.
class CreateCircleAroundNormal final : public Component {
 public:
  /// Both are points in the world.
  Vec3 center = kZero, normal = kZero;
  Quat rotation = kNoRotation;
  int pointsAmount = 0;
  std::vector<Vec3> points;
  Ref<SceneObject> aimObject;
  Asset<HairStrandGeometryConfig> _config;

  REFLECT(CreateCircleAroundNormal, center, normal, rotation, pointsAmount, points, aimObject, _config)

 private:
  Quat TurnToAim() const {
    const Vec3 from = Normalized(center - normal), to = Normalized(center - aimObject->Position());
    return from == kZero || to == kZero ? kNoRotation : Quat(from, to);
  }
};

/// Logs how far B faces away from A.
class AngleTest final : public Component {
 public:
  Ref<SceneObject> A, B;

  REFLECT(AngleTest, A, B)

 private:
  void OnFrame() override { Log::Info("Angle: {}", SignedAngle()); }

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
