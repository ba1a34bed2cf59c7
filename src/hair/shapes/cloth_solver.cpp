/*
 * Simulates a cloth as a grid of Verlet particles whose first and last rows are pinned to handles.
 * OnCreated makes one particle for each grid vertex and joins neighbours with constraints. Each
 * frame then places the pinned rows, satisfies the constraints, steps the particles and writes
 * them to the mesh. A particle and its vertex share one index throughout.
 */
#include "hair/shapes/cloth_solver.hpp"

#include "hair/bezier/path_mesh.hpp"
#include "platform/physics/physics.hpp"

namespace tresses {

REGISTER_TYPE(ClothSolver);

void ClothConstraint::Satisfy(float stiffness) const {
  // Two free particles 3 apart with a rest distance of 2 each move 0.5 at stiffness 1, which
  // closes the gap. If one is pinned, the other still moves only its half, and later passes work
  // on the rest.
  const Vec3 correction = HalfCorrection(p1->pos, p2->pos, restDist) * stiffness;
  if (p1->movable) p1->pos += correction;
  if (p2->movable) p2->pos -= correction;
}

void ClothSolver::Check(const Checker& check) const {
  check.That(yRes >= 1, "yRes", "must be at least 1");
  check.That(endPoints.size() == startPoints.size(), "endPoints", "must be as many as the start points");
  check.That(particleMass > 0, "particleMass", "must be above 0");
}

void ClothSolver::OnCreated() {
  _xRes = static_cast<int>(startPoints.size());
  for (const Vec3 vertex : _grid.Generate(*meshFilter, Owner(), yRes, startPoints, endPoints)) {
    ClothParticle& particle = _particles.emplace_back();
    particle.index = static_cast<int>(_particles.size()) - 1;
    particle.mass = particleMass;
    particle.pos = particle.oldPos = Owner().TransformPoint(vertex);
    // With 3 columns and a yRes of 4, particles 3 to 11 of the 15 can move. At a yRes of 1 none
    // can.
    particle.movable = particle.index >= _xRes && particle.index < _xRes * yRes;
  }

  using Kind = ClothConstraint::ConstraintType;
  // Constraints keep pointers to particles, so joining must wait until the list has its full
  // length.
  for (int y = 0; y <= yRes; ++y) {
    for (int x = 0; x < _xRes; ++x) {
      Join(Kind::Structure, {x, y}, {x + 1, y});
      Join(Kind::Structure, {x, y}, {x, y + 1});
      Join(Kind::Shear, {x, y}, {x + 1, y + 1});
      Join(Kind::Shear, {x + 1, y}, {x, y + 1});
      Join(Kind::Bend, {x, y}, {x + 2, y});
      Join(Kind::Bend, {x, y}, {x, y + 2});
      Join(Kind::Bend, {x, y}, {x + 2, y + 2});
      Join(Kind::Bend, {x + 2, y}, {x, y + 2});
    }
  }
}

void ClothSolver::OnFrame() {
  for (int x = 0; x < _xRes; ++x) {
    At({x, 0}).pos = startPoints.at(x)->Position();
    At({x, yRes}).pos = endPoints.at(x)->Position();
  }
  for (int pass = 0; pass < constraintIterations; ++pass) {
    for (const ClothConstraint& constraint : _constraints) constraint.Satisfy(stiffness);
  }
  for (ClothParticle& particle : _particles) {
    particle.TimeStep(damping, Time::Delta() * Time::Delta());
    // For a pinned particle TimeStep returns before it clears the acceleration, so gravity would
    // pile up there.
    if (particle.movable) particle.AddForce(Physics::Gravity());
  }
  UpdateMesh();
}

void ClothSolver::OnDraw() const {
  if (!showConstraint) return;
  for (const ClothParticle& particle : _particles) DebugDraw::Sphere(particle.pos, vertSize);
  using Kind = ClothConstraint::ConstraintType;
  for (const ClothConstraint& constraint : _constraints) {
    const Color color = constraint.type == Kind::Bend    ? bendColor
                        : constraint.type == Kind::Shear ? shearColor
                                                         : structColor;
    DebugDraw::Line(constraint.p1->pos, constraint.p2->pos, color);
  }
}

void ClothSolver::Join(ClothConstraint::ConstraintType type, glm::ivec2 from, glm::ivec2 to) {
  // Both cells are tested before At is called, since a column past the edge could yield a particle
  // of the next row.
  const glm::ivec2 far = glm::max(from, to);
  if (far.x >= _xRes || far.y > yRes) return;
  _constraints.push_back({type, &At(from), &At(to), glm::distance(At(from).pos, At(to).pos)});
}

void ClothSolver::UpdateMesh() {
  const LocalSpace local(Owner());
  MeshData& data = _grid.GetMesh().Edit();
  for (const ClothParticle& particle : _particles)
    data.positions[particle.index] = local.Position(particle.pos);
  data.RecalculateNormals();
}

}  // namespace tresses
