#pragma once

#include "platform/physics/shapes.hpp"
#include "platform/scene/component.hpp"

namespace tresses {

struct CastHit {
  Ref<Collider> collider;
  float distance = 0;
  Vec3 point = kZero;
  Vec3 normal = kZero;
  Vec2 textureCoordinate{0};  ///< on a mesh collider; zero on any other
};

/// A shape that casts can hit while it is live. Nothing is pushed about: there are no bodies.
class Collider : public Component {
 public:
  /// A trigger reports the colliders that enter and leave it, and they report it.
  bool isTrigger = false;

  /// The shape in world space; for a mesh, its bounds.
  virtual Solid WorldSolid() const = 0;
  /// Leaves `collider` of the hit to the caller.
  virtual std::optional<CastHit> Cast(const Sweep& sweep) const;

  /// Colliders meet only those of their own kind, and a mesh meets none.
  enum class EKind { Solid, Flat, Mesh };
  virtual EKind Kind() const { return EKind::Solid; }
  /// Whether its triggers also count what lay on its way since the last fixed step.
  virtual bool Sweeps() const { return false; }

  REFLECT(Collider, isTrigger)

 private:
  friend class Physics;

  void OnEnabled() override;
  void OnDisabled() override;

  /// Where the last fixed step found one that sweeps; none until then.
  std::optional<Vec3> _sweptFrom;
};

/// Grows with the largest axis of its object's scale.
class SphereCollider final : public Collider {
 public:
  Vec3 center = kZero;
  float radius = 0.5f;
  /// For one that is moved a long way in a frame, as a tool is when frames are slow: it meets all that it
  /// passed over since the last fixed step, and not only what it touches where it stands.
  bool sweeps = false;

  Solid WorldSolid() const override;
  bool Sweeps() const override { return sweeps; }
  void Check(const Checker& check) const override;

  REFLECT_DERIVED(SphereCollider, Collider, center, radius, sweeps)
};

class BoxCollider final : public Collider {
 public:
  Vec3 center = kZero;
  Vec3 size = kOne;

  Solid WorldSolid() const override;
  void Check(const Checker& check) const override;

  REFLECT_DERIVED(BoxCollider, Collider, center, size)
};

/// A rectangle in the xy plane, for triggers in the interface. Depth does not matter, and casts pass through
/// it.
class BoxCollider2D final : public Collider {
 public:
  Vec2 center{0};
  Vec2 size{1};

  Solid WorldSolid() const override;
  std::optional<CastHit> Cast(const Sweep&) const override { return std::nullopt; }
  EKind Kind() const override { return EKind::Flat; }
  void Check(const Checker& check) const override;

  REFLECT_DERIVED(BoxCollider2D, Collider, center, size)
};

}  // namespace tresses
