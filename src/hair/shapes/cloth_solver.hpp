#pragma once

#include "hair/physics/verlet.hpp"
#include "hair/shapes/grid_from_points.hpp"
#include "platform/editing/editable.hpp"

namespace tresses {

struct ClothParticle : VerletParticle {
  int index = 0;  ///< of its vertex
};

/// Holds two particles at the distance that they were made with.
struct ClothConstraint {
  enum class ConstraintType { Structure, Shear, Bend };

  ConstraintType type;
  ClothParticle *p1, *p2;
  float restDist;

  /// A pinned particle does not give way.
  void Satisfy(float stiffness) const;
};

/// A sheet that hangs between two rows of handles, and follows them.
class ClothSolver final : public Component, public IEditable {
 public:
  Ref<MeshRenderer> meshFilter;
  /// Rows of quads from the start points to the end points.
  int yRes = 0;
  std::vector<Ref<SceneObject>> startPoints, endPoints;
  /// Gravity is divided by it, so a heavier cloth falls more slowly.
  float particleMass = 1;
  float stiffness = 1;
  /// The share of its velocity that a particle loses in each frame.
  float damping = 0.5f;
  int constraintIterations = 10;
  /// How the editor draws the particles and constraints of a running cloth.
  bool showConstraint = false;
  float vertSize = 0.1f;
  Color bendColor, structColor, shearColor;

  std::span<const ClothParticle> Particles() const { return _particles; }
  std::span<const ClothConstraint> Constraints() const { return _constraints; }

  void Check(const Checker& check) const override;
  /// With `showConstraint`, once playing has made the particles.
  void OnDraw() const override;

  REFLECT(ClothSolver, meshFilter, yRes, startPoints, endPoints, particleMass, stiffness, damping,
          constraintIterations, showConstraint, vertSize, bendColor, structColor, shearColor)

 private:
  void OnCreated() override;
  void OnFrame() override;
  ClothParticle& At(glm::ivec2 cell) { return _particles.at(cell.x + cell.y * _xRes); }
  /// Does nothing when either is off the grid.
  void Join(ClothConstraint::ConstraintType type, glm::ivec2 from, glm::ivec2 to);
  void UpdateMesh();

  int _xRes = 0;
  GridFromPoints _grid;
  std::vector<ClothConstraint> _constraints;
  std::vector<ClothParticle> _particles;  ///< by vertex; constraints point into it
};

}  // namespace tresses
